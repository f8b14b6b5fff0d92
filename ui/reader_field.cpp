#include "ui/reader_field.h"

#include <QEvent>
#include <QInputMethodQueryEvent>
#include <QWidget>

namespace cardcode {
namespace {

class TInputMethodRefusal : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::InputMethodQuery) return false;
        // The field answers first; only its yes to taking part is turned round.
        watched->event(event);
        auto* query = static_cast<QInputMethodQueryEvent*>(event);
        if (query->queries() & Qt::ImEnabled) query->setValue(Qt::ImEnabled, false);
        return true;
    }
};

} // namespace

void MakeReaderField(QWidget& field)
{
    field.installEventFilter(new TInputMethodRefusal(&field));
}

} // namespace cardcode
