#include "files/history_file.h"

#include "files/platform/disk_sync.h"
#include "files/saved_file.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace cardcode {
namespace {

const QString FileNameFilter = QStringLiteral("*.txt");

} // namespace

THistoryFile::THistoryFile(QString folder, QDateTime started)
    : m_path(QDir(folder).filePath(started.toString(QStringLiteral("yyyy-MM-dd_HHmmss")) + QStringLiteral(".txt"))),
      m_started(std::move(started)), m_file(m_path)
{
}

void THistoryFile::Append(const QStringList& lines)
{
    if (lines.isEmpty()) return;
    QByteArray bytes;
    if (!m_file.isOpen()) {
        if (!QDir().mkpath(QFileInfo(m_path).path()) || !m_file.open(QIODevice::Append | QIODevice::Text)) {
            throw TFileError(m_path, m_file.errorString());
        }
        // Not a card: the first line of a list read back is taken as its header.
        bytes = QStringLiteral("cardcode 記錄 %1\n").arg(m_started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))).toUtf8();
    }
    for (const QString& line : lines) bytes += line.toUtf8() + '\n';
    if (m_file.write(bytes) != bytes.size() || !SyncToDisk(m_file)) throw TFileError(m_path, m_file.errorString());
}

QString HistoryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/history");
}

QStringList HistoryFiles(const QString& folder)
{
    QStringList paths;
    const QFileInfoList files = QDir(folder).entryInfoList({FileNameFilter}, QDir::Files, QDir::Name | QDir::Reversed);
    for (const QFileInfo& file : files) paths << file.filePath();
    return paths;
}

void PruneHistory(const QString& folder, int days, const QDateTime& now)
{
    for (const QFileInfo& file : QDir(folder).entryInfoList({FileNameFilter}, QDir::Files)) {
        if (file.lastModified().daysTo(now) > days) QFile::remove(file.filePath());
    }
}

int EmptyHistory(const QString& folder, const QString& keep)
{
    int removed = 0;
    for (const QString& path : HistoryFiles(folder)) {
        if (QFileInfo(path) != QFileInfo(keep) && QFile::remove(path)) ++removed;
    }
    return removed;
}

} // namespace cardcode
