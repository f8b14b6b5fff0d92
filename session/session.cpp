#include "session/session.h"

#include "batch/text_lines.h"
#include "files/history_file.h"
#include "files/saved_file.h"
#include "files/utf8_text.h"
#include "session/history_lines.h"
#include "uhf/tag_row.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <new>
#include <optional>

namespace cardcode {
namespace {

// A list of more rows than this lands a part at a time, each part flagged,
// shown and kept in a slice of the window's time, so that it answers
// between them.
constexpr std::size_t RowsLandedAtOnce = 20000;
constexpr std::size_t RowsPerStep = 256;
// The window paints and takes its events between parts, some 20 ms of its
// own with millions of rows: a part of 15 ms keeps each wait well under 50.
constexpr qint64 LandingSliceMilliseconds = 15;

} // namespace

// One input on its way into a batch: what the reading thread is given, and
// what it leaves for the session to add when the input's turn comes.
struct TSession::TLoad {
    TKind Kind = TKind::Cards;
    QString SourceName;
    std::function<QByteArray()> ReadBytes;
    TUhfOptions TagOptions; // as the tags were read
    bool Keep = true;       // its rows go into the history as they land
    bool OnlyLogLines = false;
    std::optional<TColumnChoice> Column;
    bool Scanned = false;
    std::size_t Source = 0;
    std::atomic<std::size_t> Total{0};
    std::atomic<std::size_t> Done{0};
    bool Read = false; // the reading is over: the fields below are final

    TReadLines Lines;
    // Landing a part at a time: how many rows, and how many are in.
    std::size_t Landing = 0;
    std::size_t Landed = 0;
    bool AllFlagged = false;
    std::size_t LinesLeftOut = 0;
    QString LeftOutNote; // what the lines left out were, "%1" their count
    std::optional<TFileError> Failure;

    void Run()
    {
        try {
            Lines = ReadList();
        } catch (const TFileError& error) {
            Failure = error;
        } catch (const std::bad_alloc&) {
            // A list larger than the memory this program can have: none of it
            // is added, and the operator is told why.
            Failure = TFileError(SourceName, QCoreApplication::translate("cardcode::TSession", "記憶體不足,無法讀入整份清單"));
        }
    }

private:
    TReadLines ReadList()
    {
        QByteArray bytes = ReadBytes();
        ReadBytes = nullptr; // a pasted list's bytes are held by the function
        const std::string text = DecodeListText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        bytes = QByteArray();
        switch (CheckListText(text)) {
        case TListProblem::Empty: throw TFileError(SourceName, QCoreApplication::translate("cardcode::TSession", "清單是空的,沒有卡號"));
        case TListProblem::NotText: throw TFileError(SourceName, QCoreApplication::translate("cardcode::TSession", "不是文字清單 (含有二進位資料),未讀入"));
        case TListProblem::None: break;
        }
        const std::vector<std::string_view> lines = SplitLines(text);
        Total = lines.size();
        // A history file's lines are kept already.
        const bool history = IsHistoryText(text);
        if (history) Keep = false;
        return Kind == TKind::Tags ? ReadTags(lines, history) : ReadCards(lines, history);
    }

    TReadLines ReadCards(const std::vector<std::string_view>& lines, bool history)
    {
        TReadLines read;
        try {
            read = ReadLines(lines, Source, !OnlyLogLines, &Done, Column);
        } catch (const TColumnNotFound& error) {
            throw TFileError(SourceName, QString::fromUtf8(error.what()));
        }
        const auto leaveOut = [&](auto notCard, const char* note) {
            const auto kept = std::remove_if(read.Rows.begin(), read.Rows.end(), notCard);
            LinesLeftOut = static_cast<std::size_t>(read.Rows.end() - kept);
            if (LinesLeftOut > 0) LeftOutNote = QCoreApplication::translate("cardcode::TSession", note);
            read.Rows.erase(kept, read.Rows.end());
        };
        if (OnlyLogLines) {
            // The log's header and its repeat reports are not cards.
            leaveOut([](const TBatchRow& row) { return !IsLogConversionLine(row.Input); },
                     QT_TRANSLATE_NOOP("cardcode::TSession", "記錄的表頭與重覆報告 %1 行不是卡號,未取用"));
        } else if (history) {
            leaveOut([](const TBatchRow& row) { return TagOfHistoryLine(row.Input).has_value(); },
                     QT_TRANSLATE_NOOP("cardcode::TSession", "記錄中的 UHF 標籤 %1 行未取用 (請在 UHF轉換 開啟)"));
        }
        return read;
    }

    // A history file gives only its tags, each on its line in the file.
    TReadLines ReadTags(const std::vector<std::string_view>& lines, bool history)
    {
        TReadLines read;
        if (!history) {
            read.Rows = ReadTagLines(lines, Source, TagOptions);
            return read;
        }
        for (std::size_t i = 0; i < lines.size(); ++i) {
            const auto tag = TagOfHistoryLine(lines[i]);
            if (!tag) continue;
            read.Rows.push_back(ReadTagLine(*tag, TagOptions));
            read.Rows.back().Source = static_cast<std::uint32_t>(Source);
            read.Rows.back().Line = static_cast<std::uint32_t>(i + 1);
        }
        if (read.Rows.empty()) throw TFileError(SourceName, QCoreApplication::translate("cardcode::TSession", "這份記錄中沒有 UHF 標籤"));
        return read;
    }
};

TSession::TSession(THistoryFile* history, QObject* parent)
    : QObject(parent), m_history(history),
      m_tables{new TBatchTableModel(AllBatchColumns(), MakeCardFlags, this),
               new TBatchTableModel(AllTagColumns(), MakeTagFlags, this)},
      m_layouts(new TSavedLayouts(this))
{
    Cards().SetFrameLayouts(m_layouts->Layouts());
    connect(m_layouts, &TSavedLayouts::Changed, this, [this] { Cards().SetFrameLayouts(m_layouts->Layouts()); });
    for (const TKind kind : {TKind::Cards, TKind::Tags}) {
        connect(m_tables[Index(kind)], &TBatchTableModel::ReadingEnded, this, [this, kind] {
            if (kind == TKind::Tags && !(m_tagsReadWith == m_tagOptions)) ReadTagsAgain();
            LandReadyLoads(kind);
        });
    }
}

TSession::~TSession()
{
    m_pool.waitForDone();
}

void TSession::AddScanned(TKind kind, const QString& line)
{
    if (line.trimmed().isEmpty()) return;
    const std::size_t k = Index(kind);
    if (!m_hasScanSource[k]) {
        m_scanSource[k] = m_tables[k]->AddSource(tr("掃描").toStdString());
        m_hasScanSource[k] = true;
    }
    auto load = std::make_shared<TLoad>();
    load->Kind = kind;
    load->SourceName = tr("掃描");
    load->Scanned = true;
    load->Source = m_scanSource[k];
    load->TagOptions = m_tagOptions;
    const std::string text = line.toStdString();
    if (kind == TKind::Tags) {
        load->Lines.Rows.push_back(ReadTagLine(text, m_tagOptions));
        load->Lines.Rows.front().Source = static_cast<std::uint32_t>(m_scanSource[k]);
    } else {
        load->Lines = ReadLines({text}, m_scanSource[k], false);
    }
    load->Lines.Rows.front().Line = static_cast<std::uint32_t>(++m_scanned[k]);
    load->Read = true;
    // Kept before it waits: a crash while a list loads loses no scan.
    load->Keep = false;
    KeepInHistory({kind == TKind::Tags ? TagHistoryLine(text, m_tagOptions) : line});
    Enqueue(std::move(load));
}

void TSession::AddList(TKind kind, const QString& text, const QString& sourceName)
{
    const QByteArray bytes = text.toUtf8();
    Load(kind, sourceName, [bytes] { return bytes; }, true, false);
}

void TSession::AddPastedList(TKind kind, const QString& text)
{
    AddList(kind, text, tr("貼上%1").arg(++m_pastes[Index(kind)]));
}

void TSession::OpenFile(TKind kind, const QString& path, const std::optional<TColumnChoice>& column)
{
    Load(kind, QFileInfo(path).fileName(), [path] { return ReadWholeFile(path); }, true, false, column);
}

void TSession::TakeLog(const QStringList& logLines)
{
    const QByteArray bytes = logLines.join(QLatin1Char('\n')).toUtf8();
    Load(TKind::Cards, tr("記錄"), [bytes] { return bytes; }, false, true);
}

void TSession::KeepConversion(const QString& input, std::int64_t card, const std::string& logLine)
{
    KeepInHistory({ConversionHistoryLine(input, card, logLine)});
}

void TSession::Load(TKind kind, const QString& sourceName, std::function<QByteArray()> readBytes, bool keep,
                    bool onlyLogLines, const std::optional<TColumnChoice>& column)
{
    auto load = std::make_shared<TLoad>();
    load->Kind = kind;
    load->SourceName = sourceName;
    load->ReadBytes = std::move(readBytes);
    load->Keep = keep;
    load->OnlyLogLines = onlyLogLines;
    load->Column = column;
    load->TagOptions = m_tagOptions;
    load->Source = m_tables[Index(kind)]->AddSource(sourceName.toStdString());
    m_queues[Index(kind)].push_back(load);
    m_pool.start([this, load] {
        load->Run();
        // Back on the window's thread; a session gone by then takes nothing.
        QMetaObject::invokeMethod(this, [this, load] {
            load->Read = true;
            LandReadyLoads(load->Kind);
        }, Qt::QueuedConnection);
    });
}

void TSession::Enqueue(std::shared_ptr<TLoad> load)
{
    const TKind kind = load->Kind;
    m_queues[Index(kind)].push_back(std::move(load));
    LandReadyLoads(kind);
}

void TSession::LandReadyLoads(TKind kind)
{
    if (Table(kind).IsBeingRead()) return;
    auto& queue = m_queues[Index(kind)];
    while (!queue.empty() && queue.front()->Read) {
        const std::shared_ptr<TLoad> load = queue.front();
        if (load->Landing > 0 || load->Lines.Rows.size() > RowsLandedAtOnce) {
            if (!LandAPart(*load)) {
                // The rest after the window has had its turn.
                QTimer::singleShot(0, this, [this, kind] { LandReadyLoads(kind); });
                return;
            }
            queue.pop_front();
            continue;
        }
        queue.pop_front();
        Land(*load);
    }
}

bool TSession::LandAPart(TLoad& load)
{
    TBatchTableModel& table = Table(load.Kind);
    QElapsedTimer clock;
    clock.start();
    try {
        if (load.Landing == 0) {
            // Joining takes a slice of its own: the first rows flagged
            // after it touch the indexes' memory for the first time.
            PrepareLanding(load);
            load.Landing = load.Lines.Rows.size();
            table.JoinRows(std::move(load.Lines.Rows));
            load.Lines.Rows = {};
            return false;
        }
        if (!load.AllFlagged) {
            // The part's lines go into the history together: it is written
            // through to the disk once a part.
            const std::size_t first = table.Batch().FlaggedRows();
            std::size_t left = load.Landing - load.Landed;
            while (left > 0 && clock.elapsed() < LandingSliceMilliseconds) left = table.ShowJoinedRows(RowsPerStep);
            const std::size_t flagged = table.Batch().FlaggedRows();
            load.Landed += flagged - first;
            if (load.Keep) KeepInHistory(HistoryLines(load, first, flagged));
            // The window's answer to the list landed (its columns fitted
            // to the newest rows, its summary) takes a turn of its own.
            load.AllFlagged = left == 0;
            return false;
        }
    } catch (const std::bad_alloc&) {
        load.Lines.Rows = {};
        emit Failed(tr("記憶體不足,無法再加入「%1」的卡號").arg(load.SourceName));
        emit LoadEnded(load.Kind);
        return true;
    }
    EndLanding(load);
    return true;
}

// Tags read while the reader's settings changed are read with the new ones.
void TSession::PrepareLanding(TLoad& load)
{
    if (load.Kind == TKind::Tags && !(load.TagOptions == m_tagOptions)) {
        load.Lines.Rows = TagsReadAgain(std::move(load.Lines.Rows));
    }
}

QStringList TSession::HistoryLines(const TLoad& load, std::size_t first, std::size_t end) const
{
    QStringList kept;
    const std::vector<TBatchRow>& rows = Table(load.Kind).Batch().Rows();
    for (std::size_t row = first; row < end; ++row) {
        kept << (load.Kind == TKind::Tags ? TagHistoryLine(rows[row].Input, m_tagOptions) : FromUtf8(rows[row].Input));
    }
    return kept;
}

void TSession::CancelLoading(TKind kind)
{
    // A list still being read leaves the queue at once: its thread finishes
    // reading and finds it gone. Rows of one landing come out again; its
    // lines already in the history stay there, as every scan's do.
    auto& queue = m_queues[Index(kind)];
    for (const std::shared_ptr<TLoad>& load : queue) {
        // One all flagged has landed, but for the summary's turn.
        if (!load->Scanned && load->Landing > 0 && !load->AllFlagged) Table(kind).ForgetJoinedRows();
    }
    queue.erase(std::remove_if(queue.begin(), queue.end(), [](const auto& load) { return !load->Scanned; }), queue.end());
    LandReadyLoads(kind);
    emit LoadEnded(kind);
}

void TSession::Land(TLoad& load)
{
    TBatchTableModel& table = Table(load.Kind);
    if (load.Failure) {
        emit Failed(tr("無法讀取「%1」:%2").arg(load.Failure->Path, load.Failure->Reason));
        emit LoadEnded(load.Kind);
        return;
    }
    PrepareLanding(load);
    QStringList kept;
    try {
        if (load.Keep) {
            for (const TBatchRow& row : load.Lines.Rows) {
                kept << (load.Kind == TKind::Tags ? TagHistoryLine(row.Input, m_tagOptions) : FromUtf8(row.Input));
            }
        }
        table.AddRows(std::move(load.Lines.Rows));
    } catch (const std::bad_alloc&) {
        // The table stays as it was, and so does everything else.
        emit Failed(tr("記憶體不足,無法再加入「%1」的卡號").arg(load.SourceName));
        emit LoadEnded(load.Kind);
        return;
    }
    KeepInHistory(kept);
    if (load.Scanned) {
        emit ScanLanded(load.Kind, table.IsFlagged(table.Batch().Rows().size() - 1));
        return;
    }
    EndLanding(load);
}

void TSession::EndLanding(TLoad& load)
{
    QString note;
    if (load.Lines.Header) {
        // A name of the header may hold a line break; the status is one line.
        const QString header = FromUtf8(*load.Lines.Header).replace(QLatin1Char('\n'), QLatin1Char(' '));
        note = load.Lines.HeaderLine > 1 ? tr("第 %1 行「%2」是表頭,未轉換").arg(load.Lines.HeaderLine).arg(header)
                                         : tr("第一行「%1」是表頭,未轉換").arg(header);
    }
    if (load.Lines.CardColumn) {
        note = tr("卡號取自第 %1 欄").arg(*load.Lines.CardColumn);
        if (!load.Lines.CardColumnName.empty()) note += QStringLiteral("「%1」").arg(FromUtf8(load.Lines.CardColumnName));
        if (load.Lines.CardsInHex) note += tr(",讀作16進位");
        if (const auto& facility = load.Lines.FacilityColumn) {
            note += tr(",場碼取自%1").arg(FromUtf8(ColumnsText({*facility})));
        }
        if (load.Lines.Header && load.Lines.HeaderLine > 1) {
            note += tr(",第 %1 行是表頭,未轉換").arg(load.Lines.HeaderLine);
        } else if (load.Lines.Header) {
            note += tr(",表頭未轉換");
        }
    }
    if (!load.Lines.CandidateColumns.empty()) {
        note = tr("卡號欄不明:%1都可能是卡號,未轉換;請用「依卡號欄開啟…」選擇")
                   .arg(FromUtf8(ColumnsText(load.Lines.CandidateColumns)));
    }
    if (load.LinesLeftOut > 0) note = load.LeftOutNote.arg(load.LinesLeftOut);
    emit Landed(load.Kind, note);
}

std::vector<TBatchRow> TSession::TagsReadAgain(std::vector<TBatchRow> rows) const
{
    for (TBatchRow& row : rows) {
        TBatchRow again = ReadTagLine(row.Input, m_tagOptions);
        again.Source = row.Source;
        again.Line = row.Line;
        row = std::move(again);
    }
    return rows;
}

void TSession::SetTagOptions(const TUhfOptions& options)
{
    if (options == m_tagOptions) return;
    m_tagOptions = options;
    ReadTagsAgain();
}

void TSession::ReadTagsAgain()
{
    // The rows an export is reading are read again when it ends.
    if (Tags().IsBeingRead()) return;
    m_tagsReadWith = m_tagOptions;
    try {
        Tags().ReplaceRows(TagsReadAgain(Tags().Batch().Rows()));
    } catch (const std::bad_alloc&) {
        emit Failed(tr("記憶體不足,無法以新的設定重讀標籤;標籤仍在記錄中"));
    }
}

void TSession::KeepInHistory(const QStringList& lines)
{
    if (!m_history || lines.isEmpty()) return;
    try {
        m_history->Append(lines);
    } catch (const TFileError& error) {
        if (m_historyFailed) return;
        m_historyFailed = true;
        emit Failed(tr("無法寫入記錄檔「%1」:%2。卡號仍在視窗中,請記得匯出或存檔").arg(error.Path, error.Reason));
    }
}

void TSession::Clear(TKind kind)
{
    const std::size_t k = Index(kind);
    m_queues[k].clear();
    m_tables[k]->Clear();
    m_hasScanSource[k] = false;
    m_scanned[k] = 0;
    m_pastes[k] = 0;
}

std::size_t TSession::RemoveSampleCards()
{
    return Cards().RemoveSampleCards();
}

std::pair<std::size_t, std::size_t> TSession::Progress(TKind kind) const
{
    // Reading a list is the first half of its way, landing it the second.
    std::size_t done = 0, total = 0;
    for (const auto& load : m_queues[Index(kind)]) {
        if (load->Scanned) continue;
        if (!load->Read) {
            done += load->Done;
            total += 2 * load->Total;
        } else if (load->Landing > 0) {
            done += load->Landing + load->Landed;
            total += 2 * load->Landing;
        }
    }
    return {done, total};
}

std::size_t TSession::Unexported(TKind kind) const
{
    const auto& queue = m_queues[Index(kind)];
    const auto waiting = std::count_if(queue.begin(), queue.end(), [](const auto& load) { return load->Scanned; });
    return m_tables[Index(kind)]->UnexportedRows() + static_cast<std::size_t>(waiting);
}

} // namespace cardcode
