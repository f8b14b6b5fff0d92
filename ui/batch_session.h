#pragma once

#include "batch/batch.h"
#include "ui/error_box.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <deque>
#include <functional>
#include <memory>
#include <utility>

namespace cardcode {

class TBatchTableModel;
class THistoryFile;

// The day's batch, owned by the running program rather than by a window:
// the batch window shows it, closing that window keeps it, and the program
// asks about rows not exported before it ends. Lists are read on a pool of
// threads but join the batch in the order they were asked for, scans
// included, whatever their size. Each row that joins is kept in the
// session's history file.
class TBatchSession : public QObject {
    Q_OBJECT

public:
    // history may be null: nothing is kept on disk.
    TBatchSession(TErrorBox& errors, THistoryFile* history, QObject* parent = nullptr);
    // Waits for the lists still being read.
    ~TBatchSession() override;

    TBatchTableModel& Model() { return *m_model; }
    const TBatchTableModel& Model() const { return *m_model; }
    THistoryFile* History() { return m_history; }

    // The ways in. Every one joins the batch after those asked for before it.
    void AddScannedCard(const QString& line);
    void AddList(const QString& text, const QString& sourceName);
    // A list from the clipboard, named 貼上1, 貼上2 and so on.
    void AddPastedList(const QString& text);
    void OpenFile(const QString& path);
    void TakeLog(const QStringList& logLines);

    // Empties the batch; lists still being read are dropped.
    void Clear();
    // Takes out the rows of the main window's sample card; returns how many.
    std::size_t RemoveSampleCards();

    bool IsLoading() const { return !m_queue.empty(); }
    // Lines read so far and lines in all, of the lists still being read.
    std::pair<std::size_t, std::size_t> Progress() const;

    // Whether rows joined since the batch was last exported or copied whole
    // or in part; an empty batch has nothing to lose.
    bool HasUnexportedRows() const { return m_unexported; }
    void MarkExported() { m_unexported = false; }

    // Keeps lines in the history file; a failure is told once a session.
    void KeepInHistory(const QStringList& lines);

signals:
    // Rows of one input joined the batch; note says what the operator should
    // know of how it was read (a header, lines that are no cards).
    void Landed(const QString& note);
    // A scanned card joined the batch, flagged or not.
    void ScanLanded(bool flagged);
    // An input was read and added nothing (it failed, or it was empty).
    void LoadEnded();

private:
    struct TLoad;

    void Load(const QString& sourceName, std::function<QByteArray()> readBytes, bool onlyLogLines);
    void Enqueue(std::shared_ptr<TLoad> load);
    void LandReadyLoads();
    void Land(TLoad& load);

    TErrorBox& m_errors;
    THistoryFile* m_history;
    TBatchTableModel* m_model;
    QThreadPool m_pool;
    std::deque<std::shared_ptr<TLoad>> m_queue;
    std::size_t m_scanSource = 0;
    bool m_hasScanSource = false;
    std::size_t m_scanned = 0;
    int m_pastes = 0;
    bool m_unexported = false;
    bool m_historyFailed = false;
};

} // namespace cardcode
