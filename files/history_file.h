#pragma once

#include <QDateTime>
#include <QFile>
#include <QString>
#include <QStringList>

namespace cardcode {

// One session's cards, kept on disk as they arrive: the main window's log
// lines and the batch's inputs, one a line, in a file of the session's own.
// Each addition is appended and flushed to the disk before it returns, so a
// crash or a power cut loses at most the card being written. The file is
// made with the first card, so a session without cards leaves none.
class THistoryFile {
public:
    THistoryFile(QString folder, QDateTime started);

    // Throws TFileError when the file cannot be made or written.
    void Append(const QStringList& lines);

    const QString& Path() const { return m_path; }

private:
    QString m_path;
    QDateTime m_started;
    QFile m_file;
};

// Where every session's history file is kept: the program's local data
// folder (~/.local/share/cardcode/cardcode, %LOCALAPPDATA%\cardcode\cardcode).
QString HistoryFolder();

// The history files, newest first.
QStringList HistoryFiles(const QString& folder);

// Removes the history files last written more than `days` ago.
void PruneHistory(const QString& folder, int days, const QDateTime& now);

// Removes every history file but `keep` (the running session's). Returns
// how many it removed.
int EmptyHistory(const QString& folder, const QString& keep);

} // namespace cardcode
