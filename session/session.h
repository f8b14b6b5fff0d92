#pragma once

#include "batch/batch.h"
#include "session/batch_table_model.h"
#include "session/saved_layouts.h"
#include "uhf/uhf_tag.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QThreadPool>

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace cardcode {

class THistoryFile;

// Everything the operator made while the program runs, owned by the program
// rather than by a window: the card batch, the UHF tags, the inputs on their
// way into them, the history file and which rows went out in an export or a
// copy. The windows only show it: closed and opened again, they show the
// same rows, and every way out of the program asks it what is not exported.
//
// Lists are read on a pool of threads but join their batch in the order
// they were asked for, scans included, whatever their size. A scan is kept
// in the history file the moment it is made, and counts as not exported
// from then on, even while it waits behind a list.
class TSession : public QObject {
    Q_OBJECT

public:
    enum class TKind { Cards, Tags };
    Q_ENUM(TKind)

    // history may be null: nothing is kept on disk.
    explicit TSession(THistoryFile* history, QObject* parent = nullptr);
    // Waits for the lists still being read.
    ~TSession() override;

    TBatchTableModel& Cards() { return *m_tables[0]; }
    const TBatchTableModel& Cards() const { return *m_tables[0]; }
    TBatchTableModel& Tags() { return *m_tables[1]; }
    const TBatchTableModel& Tags() const { return *m_tables[1]; }
    TBatchTableModel& Table(TKind kind) { return *m_tables[Index(kind)]; }
    const TBatchTableModel& Table(TKind kind) const { return *m_tables[Index(kind)]; }
    THistoryFile* History() { return m_history; }
    // The installer's layouts: the cards' table has a frame column for each.
    TSavedLayouts& Layouts() { return *m_layouts; }

    // The ways in. Each joins its batch after those asked for before it.
    // A file or a list may hold cards (or tags) one a line; a history file
    // gives back the cards (or the tags) it kept.
    void AddScanned(TKind kind, const QString& line);
    void AddList(TKind kind, const QString& text, const QString& sourceName);
    // A list from the clipboard, named 貼上1, 貼上2 and so on.
    void AddPastedList(TKind kind, const QString& text);
    // A table of cards may be read by a column the operator chose.
    void OpenFile(TKind kind, const QString& path, const std::optional<TColumnChoice>& column = std::nullopt);
    // The main window's log: its conversion lines, which are kept already.
    void TakeLog(const QStringList& logLines);
    // A card the main window converted, kept in the history as it was typed.
    void KeepConversion(const QString& input, std::int64_t card, const std::string& logLine);

    // How the UHF reader is set; tags are read again with new settings.
    const TUhfOptions& TagOptions() const { return m_tagOptions; }
    void SetTagOptions(const TUhfOptions& options);

    // Empties a batch; its inputs still on their way are dropped. Whatever
    // was scanned stays in the history.
    void Clear(TKind kind);
    // Takes out the rows of the main window's sample card; returns how many.
    std::size_t RemoveSampleCards();

    bool IsLoading(TKind kind) const { return !m_queues[Index(kind)].empty(); }
    // Stops the lists still being read or added: what is in of them comes
    // out again. Scans waiting behind them are kept.
    void CancelLoading(TKind kind);
    // Lines read so far and lines in all, of the lists still being read.
    std::pair<std::size_t, std::size_t> Progress(TKind kind) const;

    // Rows no export or copy has taken since they joined or last changed,
    // and scans still waiting to join.
    std::size_t Unexported(TKind kind) const;
    std::size_t Unexported() const { return Unexported(TKind::Cards) + Unexported(TKind::Tags); }

signals:
    // Rows of one input joined a batch; note says what the operator should
    // know of how it was read (a header, lines that are no cards).
    void Landed(cardcode::TSession::TKind kind, const QString& note);
    // A scan joined its batch, flagged or not.
    void ScanLanded(cardcode::TSession::TKind kind, bool flagged);
    // An input was read and added nothing (it failed, or it was empty).
    void LoadEnded(cardcode::TSession::TKind kind);
    // What went wrong, in the operator's words, for the error box.
    void Failed(const QString& message);

private:
    struct TLoad;

    static std::size_t Index(TKind kind) { return kind == TKind::Cards ? 0 : 1; }
    void Load(TKind kind, const QString& sourceName, std::function<QByteArray()> readBytes, bool keep,
              bool onlyLogLines, const std::optional<TColumnChoice>& column = std::nullopt);
    void Enqueue(std::shared_ptr<TLoad> load);
    void LandReadyLoads(TKind kind);
    void Land(TLoad& load);
    // Lands the next part of a large load; true when it is all in.
    bool LandAPart(TLoad& load);
    void PrepareLanding(TLoad& load);
    void EndLanding(TLoad& load);
    QStringList HistoryLines(const TLoad& load, std::size_t first, std::size_t end) const;
    std::vector<TBatchRow> TagsReadAgain(std::vector<TBatchRow> rows) const;
    void ReadTagsAgain();
    // Keeps lines in the history file; a failure is told once a session.
    void KeepInHistory(const QStringList& lines);

    THistoryFile* m_history;
    std::array<TBatchTableModel*, 2> m_tables;
    TSavedLayouts* m_layouts;
    std::array<std::deque<std::shared_ptr<TLoad>>, 2> m_queues;
    std::array<std::size_t, 2> m_scanSource{};
    std::array<bool, 2> m_hasScanSource{};
    std::array<std::size_t, 2> m_scanned{};
    std::array<int, 2> m_pastes{};
    TUhfOptions m_tagOptions;
    TUhfOptions m_tagsReadWith; // the options the tags in the table were read with
    bool m_historyFailed = false;
    QThreadPool m_pool;
};

} // namespace cardcode
