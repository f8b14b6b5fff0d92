/*
 * Shows errors in a modal box that a card reader can type into without losing the card.
 * TReaderKeys gathers the keys while the box is up, and Enter closes it and stores them in
 * m_typed. The caller fetches them with TakeTypedCard after ShowError returns.
 */
#include "ui/error_box.h"

#include <QApplication>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>

#include <utility>

namespace cardcode {

namespace {

// Takes the keys a reader types while the box is up: printable ones are
// gathered, and Enter after them closes the box and hands them on.
class TReaderKeys : public QObject {
public:
    TReaderKeys(QMessageBox& box, QString& typed) : QObject(&box), m_box(box), m_typed(typed) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress) return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (key.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return false;
        if (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter) {
            // With nothing gathered, Enter goes on to the box and works its button as usual.
            if (m_keys.isEmpty()) return false;
            m_typed = m_keys;
            m_box.done(QMessageBox::Ok);
            return true;
        }
        if (key.key() == Qt::Key_Backspace && !m_keys.isEmpty()) {
            m_keys.chop(1);
            return true;
        }
        const QString text = key.text();
        if (text.isEmpty() || !text.at(0).isPrint()) return false;
        m_keys += text;
        return true;
    }

private:
    QMessageBox& m_box;
    QString& m_typed;
    QString m_keys;
};

} // namespace

void TMessageErrorBox::ShowError(const QString& title, const QString& message)
{
    m_typed.clear();
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, QApplication::activeWindow());
    // The message quotes what the operator typed, which may look like markup.
    box.setTextFormat(Qt::PlainText);
    auto* keys = new TReaderKeys(box, m_typed);
    box.installEventFilter(keys);
    // The focus is on a control inside the box, so the filter must sit on the children too.
    for (QWidget* control : box.findChildren<QWidget*>()) control->installEventFilter(keys);
    box.exec();
}

QString TMessageErrorBox::TakeTypedCard()
{
    // Emptied as it is read, so one card is handed out once.
    return std::exchange(m_typed, QString());
}

QString ErrorBoxText(const QString& message)
{
    // Compares character codes: "3" lies above "." and gets a full stop, while "!" lies below and
    // does not.
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

QString ApplicationTitle(const QString& programFile)
{
    // Cut at the first dot: "TOOL.V2.exe" gives "Tool".
    const QString name = QFileInfo(programFile).fileName().section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

} // namespace cardcode
