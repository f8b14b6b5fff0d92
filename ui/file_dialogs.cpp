#include "ui/file_dialogs.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>

namespace cardcode {
namespace {

const QString LastFolderKey = QStringLiteral("dialogs/lastFolder");

// "CSV (匯入門禁軟體) (*.csv)" gives ".csv".
QString SuffixOf(const QString& filter)
{
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\(\\*(\\.\\w+)")).match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

QString StartFolder()
{
    const QString last = QSettings().value(LastFolderKey).toString();
    const bool usable = !last.isEmpty() && QFileInfo(last).isDir() &&
                        QFileInfo(last) != QFileInfo(QCoreApplication::applicationDirPath());
    return usable ? last : QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
}

void RememberFolder(const QString& path)
{
    QSettings().setValue(LastFolderKey, QFileInfo(path).absolutePath());
}

QString AskSavePath(QWidget* parent, const QString& title, const QString& fileName, const QString& filters,
                    QString* chosenFilter)
{
    QString filter;
    QString path = QFileDialog::getSaveFileName(parent, title, QDir(StartFolder()).filePath(fileName), filters, &filter);
    if (path.isEmpty()) return path;
    if (QFileInfo(path).suffix().isEmpty()) path += SuffixOf(filter.isEmpty() ? filters : filter);
    RememberFolder(path);
    if (chosenFilter) *chosenFilter = filter;
    return path;
}

QString AskOpenPath(QWidget* parent, const QString& title, const QString& filters)
{
    const QString path = QFileDialog::getOpenFileName(parent, title, StartFolder(), filters);
    if (!path.isEmpty()) RememberFolder(path);
    return path;
}

} // namespace cardcode
