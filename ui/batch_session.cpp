/*
 * Takes card lists and single scans into one batch, in the order they were asked for. Each input
 * becomes a TLoad in a queue; a scan is read on the spot, a list on a pool thread, which then
 * posts back to the session's thread. There LandReadyLoads adds finished loads from the front of
 * the queue and stops at the first one still being read. The model, the queue and the session's
 * flags are touched on the session's thread alone, so they need no lock.
 */
#include "ui/batch_session.h"

#include "batch/text_lines.h"
#include "files/history_file.h"
#include "files/saved_file.h"
#include "ui/batch_table_model.h"
#include "ui/utf8_text.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <new>
#include <optional>

namespace cardcode {

// One input on its way into the batch: what the reading thread is given,
// and what it leaves for the session to add when the input's turn comes.
struct TBatchSession::TLoad {
    QString SourceName;
    // Called on a pool thread, so it holds its own copy of the text or path and nothing of the
    // session.
    std::function<QByteArray()> ReadBytes;
    bool OnlyLogLines = false;
    bool Scanned = false;
    std::size_t Source = 0;
    // Atomic because Progress() reads both counters while the pool thread is still working.
    std::atomic<std::size_t> Total{0};
    std::atomic<std::size_t> Done{0};
    // Set and tested on the session's thread only, so a plain bool is enough.
    bool Read = false; // the reading is over: the fields below are final

    TReadLines Lines;
    std::size_t SkippedLogLines = 0;
    std::optional<TFileError> Failure;

    // Turns a failed read into Failure instead of letting it leave the pool thread. The call
    // posted after Run() is what marks the load as read; without it this load would hold up every
    // input behind it.
    void Run()
    {
        try {
            Lines = ReadList();
        } catch (const TFileError& error) {
            Failure = error;
        } catch (const std::bad_alloc&) {
            // A list larger than the memory this program can have: none of it
            // is added, and the operator is told why.
            Failure = TFileError(SourceName, QStringLiteral("記憶體不足,無法讀入整份清單"));
        }
    }

private:
    TReadLines ReadList()
    {
        QByteArray bytes = ReadBytes();
        ReadBytes = nullptr; // a pasted list's bytes are held by the function
        const std::string text = DecodeListText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        // The decoded text is a copy of its own, so the raw bytes are let go before the rows take
        // up memory.
        bytes = QByteArray();
        switch (CheckListText(text)) {
        case TListProblem::Empty: throw TFileError(SourceName, QStringLiteral("清單是空的,沒有卡號"));
        case TListProblem::NotText: throw TFileError(SourceName, QStringLiteral("不是文字清單 (含有二進位資料),未讀入"));
        case TListProblem::None: break;
        }
        const std::vector<std::string_view> lines = SplitLines(text);
        // Set before the rows are read, so that Done has a total to be measured against. Until
        // then the load counts as 0 of 0.
        Total = lines.size();
        TReadLines read = ReadLines(lines, Source, !OnlyLogLines, &Done);
        if (OnlyLogLines) {
            // The log's header and its repeat reports are not cards.
            const auto notCard = [](const TBatchRow& row) { return !IsLogConversionLine(row.Input); };
            // The kept rows stay in order: of 12 rows with 3 that are no conversions, 9 remain and
            // 3 are counted as skipped.
            const auto kept = std::remove_if(read.Rows.begin(), read.Rows.end(), notCard);
            SkippedLogLines = static_cast<std::size_t>(read.Rows.end() - kept);
            read.Rows.erase(kept, read.Rows.end());
        }
        return read;
    }
};

TBatchSession::TBatchSession(TErrorBox& errors, THistoryFile* history, QObject* parent)
    : QObject(parent), m_errors(errors), m_history(history), m_model(new TBatchTableModel(AllBatchColumns(), this))
{
}

TBatchSession::~TBatchSession()
{
    // The pool's jobs post their result to this object, so it must outlive them.
    m_pool.waitForDone();
}

void TBatchSession::AddScannedCard(const QString& line)
{
    if (line.isEmpty()) return;
    // All scans of a batch share one source, registered with the first of them.
    if (!m_hasScanSource) {
        m_scanSource = m_model->AddSource("掃描");
        m_hasScanSource = true;
    }
    auto load = std::make_shared<TLoad>();
    load->SourceName = QStringLiteral("掃描");
    load->Scanned = true;
    load->Source = m_scanSource;
    const std::string text = line.toStdString();
    load->Lines = ReadLines({text}, m_scanSource, false);
    load->Lines.Rows.front().Line = ++m_scanned;
    // Read already, yet it may still wait in the queue behind a list asked for earlier.
    load->Read = true;
    Enqueue(std::move(load));
}

void TBatchSession::AddList(const QString& text, const QString& sourceName)
{
    const QByteArray bytes = text.toUtf8();
    Load(sourceName, [bytes] { return bytes; }, false);
}

void TBatchSession::AddPastedList(const QString& text)
{
    AddList(text, QStringLiteral("貼上%1").arg(++m_pastes));
}

void TBatchSession::OpenFile(const QString& path)
{
    // The file is opened when the pool runs the job, so a failure to read it shows up in Land().
    Load(QFileInfo(path).fileName(), [path] { return ReadWholeFile(path); }, false);
}

void TBatchSession::TakeLog(const QStringList& logLines)
{
    const QByteArray bytes = logLines.join(QLatin1Char('\n')).toUtf8();
    Load(QStringLiteral("記錄"), [bytes] { return bytes; }, true);
}

void TBatchSession::Load(const QString& sourceName, std::function<QByteArray()> readBytes, bool onlyLogLines)
{
    auto load = std::make_shared<TLoad>();
    load->SourceName = sourceName;
    load->ReadBytes = std::move(readBytes);
    load->OnlyLogLines = onlyLogLines;
    load->Source = m_model->AddSource(sourceName.toStdString());
    // Queued before the reading starts: the place in the queue is fixed by the request, not by
    // which list is read first. The job shares ownership, so the load lives on even if Clear()
    // drops it from the queue.
    Enqueue(load);
    m_pool.start([this, load] {
        load->Run();
        // Back on the window's thread; a session gone by then takes nothing.
        QMetaObject::invokeMethod(this, [this, load] {
            load->Read = true;
            LandReadyLoads();
        }, Qt::QueuedConnection);
    });
}

void TBatchSession::Enqueue(std::shared_ptr<TLoad> load)
{
    m_queue.push_back(std::move(load));
    LandReadyLoads();
}

void TBatchSession::LandReadyLoads()
{
    // With a list still being read in front and a scan behind it, nothing lands; once the list is
    // read, both land in one pass, list first.
    while (!m_queue.empty() && m_queue.front()->Read) {
        const std::shared_ptr<TLoad> load = std::move(m_queue.front());
        // Taken off before it lands, so IsLoading() is already false for slots called by the last
        // load.
        m_queue.pop_front();
        Land(*load);
    }
}

// Ends in exactly one signal: LoadEnded after a failure, ScanLanded for a scan, Landed for a list.
void TBatchSession::Land(TLoad& load)
{
    const QString title = ApplicationTitle(QCoreApplication::applicationFilePath());
    if (load.Failure) {
        m_errors.ShowError(title, QStringLiteral("無法讀取「%1」:%2").arg(load.Failure->Path, load.Failure->Reason));
        emit LoadEnded();
        return;
    }
    QStringList inputs;
    try {
        // The inputs are copied out first, as the rows are moved into the model on the next line.
        // History is written only after the model has taken them.
        for (const TBatchRow& row : load.Lines.Rows) inputs << FromUtf8(row.Input);
        m_model->AddRows(std::move(load.Lines.Rows));
    } catch (const std::bad_alloc&) {
        // The table stays as it was, and so does everything else.
        m_errors.ShowError(title, QStringLiteral("記憶體不足,無法再加入「%1」的卡號").arg(load.SourceName));
        emit LoadEnded();
        return;
    }
    if (!inputs.isEmpty()) {
        m_unexported = true;
        KeepInHistory(inputs);
    }
    if (load.Scanned) {
        // The scan was added last, so it is the batch's last row: index 40 in a batch of 41. This
        // is a batch index, so sorting the table does not affect it.
        emit ScanLanded(m_model->IsFlagged(m_model->Batch().Rows().size() - 1));
        return;
    }
    QString note;
    if (load.Lines.Header) note = QStringLiteral("第一行「%1」是表頭,未轉換").arg(FromUtf8(*load.Lines.Header));
    if (load.SkippedLogLines > 0) {
        note = QStringLiteral("記錄的表頭與重覆報告 %1 行不是卡號,未取用").arg(load.SkippedLogLines);
    }
    emit Landed(note);
}

void TBatchSession::KeepInHistory(const QStringList& lines)
{
    if (!m_history) return;
    try {
        m_history->Append(lines);
    } catch (const TFileError& error) {
        // Later rows are still tried after a failure; only the message is held back, and Clear()
        // does not bring it back.
        if (m_historyFailed) return;
        m_historyFailed = true;
        m_errors.ShowError(ApplicationTitle(QCoreApplication::applicationFilePath()),
                           QStringLiteral("無法寫入記錄檔「%1」:%2。卡號仍在視窗中,請記得匯出或存檔")
                               .arg(error.Path, error.Reason));
    }
}

void TBatchSession::Clear()
{
    // Reading already under way is not stopped; its load is no longer in the queue, so its rows
    // never land.
    m_queue.clear();
    m_model->Clear();
    // The model has dropped its source names, so the old scan index no longer holds and the next
    // scan registers a new one.
    m_hasScanSource = false;
    m_scanned = 0;
    m_pastes = 0;
    m_unexported = false;
}

std::size_t TBatchSession::RemoveSampleCards()
{
    return m_model->RemoveSampleCards();
}

std::pair<std::size_t, std::size_t> TBatchSession::Progress() const
{
    std::size_t done = 0, total = 0;
    for (const auto& load : m_queue) {
        // Loads read but still waiting are left out, so the figures can drop: 300 of 1000 and 50
        // of 200 give 350 of 1200, then 50 of 200 once the first is read. The total can be 0 while
        // loads are queued.
        if (load->Read) continue;
        done += load->Done;
        total += load->Total;
    }
    return {done, total};
}

} // namespace cardcode
