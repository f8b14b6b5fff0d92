#pragma once

#include <QDateTime>
#include <QFile>
#include <QLockFile>
#include <QString>
#include <QStringList>

#include <memory>
#include <string_view>

namespace cardcode {

// One running program's cards, kept on disk as they arrive: the main
// window's log lines, the batch's inputs and the UHF window's tags, one a
// line, in a file of its own. Each addition is appended and flushed to the
// disk before it returns, so a crash or a power cut loses at most the card
// being written. The file is made with the first card, so a session without
// cards leaves none. Two programs started in the same second each get their
// own file ("…_080000.txt", "…_080000-2.txt"), and each holds a lock on its
// file while it runs, so that no other one removes it.
class THistoryFile {
public:
    THistoryFile(QString folder, QDateTime started);
    ~THistoryFile();

    // Throws TFileError when the file cannot be made or written; a folder
    // that cannot be made is named with why.
    void Append(const QStringList& lines);

    // Empty until the first card made the file.
    const QString& Path() const { return m_path; }

private:
    void Create();

    QString m_folder;
    QDateTime m_started;
    QString m_path;
    QFile m_file;
    std::unique_ptr<QLockFile> m_lock;
};

// Whether a text is a history file, by the line each begins with.
bool IsHistoryText(std::string_view text);

// Where every session's history file is kept: the program's local data
// folder (~/.local/share/cardcode/cardcode, %LOCALAPPDATA%\cardcode\cardcode).
QString HistoryFolder();

// The history files, newest first.
QStringList HistoryFiles(const QString& folder);

// Whether a running program is still writing the history file.
bool IsLiveHistory(const QString& path);

// Removes the history files last written more than `days` ago, but none
// that a running program holds.
void PruneHistory(const QString& folder, int days, const QDateTime& now);

// The history files no running program holds: those EmptyHistory removes.
QStringList PastHistoryFiles(const QString& folder);

// Removes every history file no running program holds (this one's among
// them). Returns how many it removed.
int EmptyHistory(const QString& folder);

} // namespace cardcode
