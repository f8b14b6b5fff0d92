#include "files/history_file.h"

#include "files/platform/disk_sync.h"
#include "files/saved_file.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace cardcode {
namespace {

// Lock names end in ".txt.lock" and do not match, so they are not listed as history.
const QString FileNameFilter = QStringLiteral("*.txt");
// Not a card: the first line of a list read back is taken as its header.
constexpr std::string_view HeaderMark = "cardcode 記錄 ";
// More programs than anyone starts in one second.
constexpr int MostFilesInOneSecond = 100;

QString LockPath(const QString& path) { return path + QStringLiteral(".lock"); }

} // namespace

THistoryFile::THistoryFile(QString folder, QDateTime started) : m_folder(std::move(folder)), m_started(std::move(started))
{
}

THistoryFile::~THistoryFile()
{
    // Closed before the members are destroyed: m_lock is declared last and goes first, and would
    // otherwise be released with the file still open.
    m_file.close();
}

// The first name of the second that no running program holds and no file
// has: the lock is taken first, then the file made only if it is new.
void THistoryFile::Create()
{
    if (!QDir().mkpath(m_folder)) {
        throw TFileError(QDir::toNativeSeparators(m_folder), QCoreApplication::translate("cardcode::THistoryFile", "無法建立這個資料夾 (沒有權限,或路徑不能用)"));
    }
    const QString stem = QDir(m_folder).filePath(m_started.toString(QStringLiteral("yyyy-MM-dd_HHmmss")));
    QString reason;
    for (int copy = 1; copy <= MostFilesInOneSecond; ++copy) {
        const QString path = copy == 1 ? stem + QStringLiteral(".txt") : QStringLiteral("%1-%2.txt").arg(stem).arg(copy);
        auto lock = std::make_unique<QLockFile>(LockPath(path));
        // Does not wait: a lock held elsewhere means the name is taken, and the next is tried. Any
        // other lock error ends the search.
        if (!lock->tryLock(0)) {
            if (lock->error() == QLockFile::LockFailedError) continue;
            throw TFileError(path, QCoreApplication::translate("cardcode::THistoryFile", "無法在這個資料夾寫入 (沒有權限)"));
        }
        m_file.setFileName(path);
        if (m_file.open(QIODevice::Append | QIODevice::Text | QIODevice::NewOnly)) {
            m_path = path;
            m_lock = std::move(lock);
            return;
        }
        reason = m_file.errorString();
        // An existing file explains the failed open, so the next number is tried and this name's
        // lock is released. With no file there, the reason is another one and is reported.
        if (!QFileInfo::exists(path)) throw TFileError(path, reason);
    }
    throw TFileError(stem + QStringLiteral(".txt"), reason);
}

void THistoryFile::Append(const QStringList& lines)
{
    if (lines.isEmpty()) return;
    QByteArray bytes;
    if (!m_file.isOpen()) {
        Create();
        bytes = QByteArray(HeaderMark.data(), static_cast<int>(HeaderMark.size())) +
                m_started.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8() + '\n';
    }
    // One line each: a table's record whose quoted field held line breaks
    // keeps them as spaces.
    for (const QString& line : lines) {
        QByteArray kept = line.toUtf8();
        kept.replace('\r', ' ').replace('\n', ' ');
        bytes += kept + '\n';
    }
    if (m_file.write(bytes) != bytes.size() || !SyncToDisk(m_file)) throw TFileError(m_path, m_file.errorString());
}

bool IsHistoryText(std::string_view text)
{
    // Steps over a UTF-8 byte order mark in front of the header.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
    return text.substr(0, HeaderMark.size()) == HeaderMark;
}

QString HistoryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) + QStringLiteral("/history");
}

QStringList HistoryFiles(const QString& folder)
{
    QStringList paths;
    // Names run from year down to second, so reversed name order puts later seconds first.
    const QFileInfoList files = QDir(folder).entryInfoList({FileNameFilter}, QDir::Files, QDir::Name | QDir::Reversed);
    for (const QFileInfo& file : files) paths << file.filePath();
    return paths;
}

// A lock whose program has ended is taken over, and its file let go with it.
bool IsLiveHistory(const QString& path)
{
    // tryLock would create a missing lock file, so a file without one is answered first.
    if (!QFileInfo::exists(LockPath(path))) return false;
    QLockFile lock(LockPath(path));
    // Failure for any reason counts as live, which keeps a doubtful file from being removed.
    if (!lock.tryLock(0)) return true;
    lock.unlock();
    return false;
}

void PruneHistory(const QString& folder, int days, const QDateTime& now)
{
    for (const QFileInfo& file : QDir(folder).entryInfoList({FileNameFilter}, QDir::Files)) {
        // daysTo counts midnights, not 24-hour spans: with days at 30, a file written on 1 May
        // stays through 31 May and goes on 1 June.
        if (file.lastModified().daysTo(now) > days && !IsLiveHistory(file.filePath())) QFile::remove(file.filePath());
    }
}

QStringList PastHistoryFiles(const QString& folder)
{
    QStringList past;
    for (const QString& path : HistoryFiles(folder)) {
        if (!IsLiveHistory(path)) past << path;
    }
    return past;
}

int EmptyHistory(const QString& folder)
{
    int removed = 0;
    // remove gives true, added as 1, only for a file that went.
    for (const QString& path : PastHistoryFiles(folder)) removed += QFile::remove(path);
    return removed;
}

} // namespace cardcode
