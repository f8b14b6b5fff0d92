#include "ui/error_box.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace cardcode {

void TMessageErrorBox::ShowError(const QString& title, const QString& message)
{
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, QApplication::activeWindow());
    // The message quotes what the operator typed, which may look like markup.
    box.setTextFormat(Qt::PlainText);
    box.exec();
}

QString ErrorBoxText(const QString& message)
{
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) return message + QLatin1Char('.');
    return message;
}

QString ApplicationTitle(const QString& programFile)
{
    const QString name = QFileInfo(programFile).fileName().section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

} // namespace cardcode
