/*
 * Runs the open and save dialogs, tied together by one stored setting, the folder of the last file
 * chosen. Both dialogs read it through StartFolder before they show and write it through
 * RememberFolder only once a path has come back, so cancelling leaves it unchanged.
 */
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
    // Only the first match counts: "文字檔 (*.txt);;所有檔案 (*)" gives ".txt", while "(*)" alone has no
    // dot after the star and gives an empty suffix.
    const QRegularExpressionMatch match = QRegularExpression(QStringLiteral("\\(\\*(\\.\\w+)")).match(filter);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace

QString StartFolder()
{
    const QString last = QSettings().value(LastFolderKey).toString();
    // The folder may have been deleted since it was stored, so it is checked at each use.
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
    // The dialog adds the suffix itself, before it asks whether to replace
    // a file: "cards" typed beside cards.csv is cards.csv, and asked about.
    QFileDialog dialog(parent, title, QDir(StartFolder()).filePath(fileName), filters);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // filterSelected reports only later changes, so the first filter's suffix is set here; mid(1)
    // drops the dot, ".csv" becoming "csv".
    dialog.setDefaultSuffix(SuffixOf(filters).mid(1));
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog](const QString& filter) { dialog.setDefaultSuffix(SuffixOf(filter).mid(1)); });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    const QString path = dialog.selectedFiles().constFirst();
    RememberFolder(path);
    // Written only on acceptance: after a cancel the caller's string keeps its old value.
    if (chosenFilter) *chosenFilter = dialog.selectedNameFilter();
    return path;
}

QString AskOpenPath(QWidget* parent, const QString& title, const QString& filters)
{
    const QString path = QFileDialog::getOpenFileName(parent, title, StartFolder(), filters);
    if (!path.isEmpty()) RememberFolder(path);
    return path;
}

} // namespace cardcode
