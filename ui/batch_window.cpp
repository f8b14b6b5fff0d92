/*
 * Gathers cards from the reader field, the clipboard, a file or the log into one table, and gives
 * the shown part back as clipboard text, CSV or XLSX. A scan is converted at once on the window's
 * thread; a list goes through Load, which runs a TLoad on a worker and hands the result to
 * FinishLoad once the thread has ended. Both paths meet in AddRows, where rows enter the model.
 * Copy and export start from ShownTable, which takes its columns from the header and its rows from
 * the filter or the selection.
 */
#include "ui/batch_window.h"

#include "batch/batch_export.h"
#include "batch/text_lines.h"
#include "files/saved_file.h"
#include "files/xlsx_file.h"
#include "ui/batch_table_model.h"
#include "ui/reader_field.h"
#include "ui/utf8_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QStatusBar>
#include <QStringList>
#include <QStyle>
#include <QTableView>
#include <QThread>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <new>

namespace cardcode {
namespace {

// Reading a list is quick; only one that takes longer shows its progress.
constexpr int ProgressDelayMilliseconds = 1000;
constexpr int ProgressTickMilliseconds = 100;

// Shown by default: where each row came from, what the operator checks and
// the device formats. The card as a number and the facility code and card
// number apart are a click away in the column menu.
bool ShownAtFirst(TBatchColumn column)
{
    // Format indices 0 to 11 start visible; from 12 on they start hidden.
    if (column.IsFormat()) return column.FormatIndex() < 12;
    return !(column == TBatchColumn::Of(TRowColumn::Card));
}

// Qt reports the main key as Key_Return and the number pad's as Key_Enter, so both have to be
// tested.
bool IsEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

// An HTML table for spreadsheets, every cell marked as text so that its
// leading zeros survive the paste: Excel reads its own style for that
// (mso-number-format), LibreOffice Calc its own attribute (sdnum), and
// each ignores the other's.
QString HtmlTable(const QString& tsv)
{
    QString html = QStringLiteral("<table>");
    // Every line is a row, an empty one too (a single empty cell); the final
    // line end starts none.
    QStringList lines = tsv.split(QLatin1Char('\n'));
    // Splitting "a\tb\n" gives "a\tb" and an empty string; dropping that leaves one row of two
    // cells. Just one is dropped, so "a\n\n" still makes two rows.
    if (lines.last().isEmpty()) lines.removeLast();
    for (const QString& line : lines) {
        html += QStringLiteral("<tr>");
        for (const QString& cell : line.split(QLatin1Char('\t'))) {
            // Cell text may hold < or &, which must be escaped to arrive as characters and not as
            // markup.
            html += QStringLiteral("<td sdnum=\"1033;0;@\" style=\"mso-number-format:'\\@'\">") + cell.toHtmlEscaped() +
                    QStringLiteral("</td>");
        }
        html += QStringLiteral("</tr>");
    }
    return html + QStringLiteral("</table>");
}

} // namespace

// One input read off the window's thread: what the worker is given, and
// what it leaves for the window.
struct TBatchWindow::TLoad {
    QString SourceName;
    // Called on the worker's thread, so it must own what it reads and keep away from the widgets.
    std::function<QByteArray()> ReadBytes;
    bool OnlyLogLines = false;
    // Given out by the model before the worker starts, because the model belongs to the window's
    // thread.
    std::size_t Source = 0;
    int Generation = 0;
    // Both counters are atomic because the progress timer reads them while the worker runs. The
    // results below are plain members, and the window reads them after the thread has finished.
    std::atomic<std::size_t> Total{0};
    std::atomic<std::size_t> Done{0};

    TReadLines Read;
    std::size_t SkippedLogLines = 0;
    std::optional<TFileError> Failure;

    // Body of the worker thread. File errors and lack of memory become Failure, since an exception
    // leaving the thread's function would end the program. Read is assigned once ReadList has
    // succeeded, so a failed load leaves it empty.
    void Run()
    {
        try {
            Read = ReadList();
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
        const std::string text = DecodeListText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        // The raw bytes are let go as soon as they are decoded, so that a large file need not sit
        // in memory beside its text during the conversion.
        bytes.clear();
        // The lines are views into text, which must stay alive and unchanged until ReadLines has
        // returned.
        const std::vector<std::string_view> lines = SplitLines(text);
        // Set before the conversion starts, so that the bar knows its full length by the time Done
        // moves.
        Total = lines.size();
        TReadLines read = ReadLines(lines, Source, !OnlyLogLines, &Done);
        if (OnlyLogLines) {
            // The log's header and its repeat reports are not cards.
            const auto notCard = [](const TBatchRow& row) { return !IsLogConversionLine(row.Input); };
            const auto kept = std::remove_if(read.Rows.begin(), read.Rows.end(), notCard);
            // Counted between remove_if and erase, while the tail is still there: of 10 rows with
            // 3 that are not cards, 7 move to the front and 3 are left to count and cut off.
            SkippedLogLines = static_cast<std::size_t>(read.Rows.end() - kept);
            read.Rows.erase(kept, read.Rows.end());
        }
        return read;
    }
};

TBatchWindow::TBatchWindow(TSoundCues& sounds, TErrorBox& errors, TLogLines logLines, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_sounds(sounds), m_errors(errors), m_logLines(std::move(logLines)),
      m_model(new TBatchTableModel(this)), m_filter(new TFlaggedRowsFilter(this))
{
    setObjectName(QStringLiteral("BatchWindow"));
    setWindowTitle(QStringLiteral("批次轉換 - RFID 轉碼工具"));
    resize(1100, 640);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* scanRow = new QHBoxLayout;
    auto* scanLabel = new QLabel(QStringLiteral("刷卡或輸入卡號:"), central);
    m_scan = new QLineEdit(central);
    m_scan->setObjectName(QStringLiteral("ediScan"));
    m_scan->setPlaceholderText(QStringLiteral("讀卡機刷卡即加入一列;也可貼上整份清單 (Ctrl+V)"));
    scanLabel->setBuddy(m_scan);
    MakeReaderField(*m_scan);
    // Enter and paste here, and copy and paste on the table, reach this window's eventFilter
    // before the control itself.
    m_scan->installEventFilter(this);
    scanRow->addWidget(scanLabel);
    scanRow->addWidget(m_scan, 1);
    layout->addLayout(scanRow);

    m_filter->setSourceModel(m_model);
    m_table = new QTableView(central);
    m_table->setObjectName(QStringLiteral("tblCards"));
    m_table->setModel(m_filter);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setWordWrap(false);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setSectionsMovable(true);
    m_table->horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    m_table->installEventFilter(this);
    layout->addWidget(m_table, 1);
    setCentralWidget(central);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    statusBar()->addWidget(m_summary, 1);

    // The menu has to exist before the toolbar is built, because the column button there takes
    // m_columnMenu as its menu.
    BuildColumnMenu();
    BuildActions();
    connect(m_table->horizontalHeader(), &QHeaderView::customContextMenuRequested, this,
            [this](const QPoint& at) { m_columnMenu->exec(m_table->horizontalHeader()->mapToGlobal(at)); });
    // The same test set the ticks in the column menu, so ticks and visible columns agree from the
    // start.
    for (int column = 0; column < m_model->columnCount(); ++column) {
        m_table->setColumnHidden(column, !ShownAtFirst({static_cast<std::size_t>(column)}));
    }
    m_table->resizeColumnsToContents();
    ShowSummary();
    m_scan->setFocus();
}

TBatchWindow::~TBatchWindow() = default;

void TBatchWindow::BuildColumnMenu()
{
    m_columnMenu = new QMenu(QStringLiteral("欄位"), this);
    m_columnMenu->setObjectName(QStringLiteral("mnuColumns"));
    for (int column = 0; column < m_model->columnCount(); ++column) {
        const TBatchColumn batchColumn{static_cast<std::size_t>(column)};
        QAction* toggle = m_columnMenu->addAction(FromUtf8(ColumnTitle(batchColumn)));
        toggle->setCheckable(true);
        // Ticked before the signal is connected, so this changes no column; the constructor does
        // the first hiding.
        toggle->setChecked(ShownAtFirst(batchColumn));
        connect(toggle, &QAction::toggled, this, [this, column](bool shown) { m_table->setColumnHidden(column, !shown); });
    }
}

void TBatchWindow::BuildActions()
{
    QToolBar* tools = addToolBar(QStringLiteral("批次"));
    tools->setObjectName(QStringLiteral("tbrBatch"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Returns the action so that a caller can add to it, as actOpen does with its shortcut.
    const auto add = [&](const char* name, const QString& text, QStyle::StandardPixmap icon, auto slot) {
        QAction* action = tools->addAction(style()->standardIcon(icon), text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add("actOpen", QStringLiteral("開啟檔案…"), QStyle::SP_DialogOpenButton, [this] { ChooseAndOpen(); })
        ->setShortcut(QKeySequence::Open);
    add("actPaste", QStringLiteral("貼上清單"), QStyle::SP_FileDialogContentsView, [this] { PasteList(); });
    add("actTakeLog", QStringLiteral("取用主視窗記錄"), QStyle::SP_ArrowDown, [this] { TakeLog(); });
    tools->addSeparator();
    add("actCopy", QStringLiteral("複製"), QStyle::SP_FileDialogDetailedView, [this] { CopyRows(); });
    add("actExportCsv", QStringLiteral("匯出 CSV…"), QStyle::SP_DialogSaveButton, [this] {
        ChooseAndExport(QStringLiteral("匯出 CSV"), QStringLiteral("卡號.csv"), QStringLiteral("CSV (*.csv)"),
                        &TBatchWindow::ExportCsv);
    });
    add("actExportXlsx", QStringLiteral("匯出 Excel…"), QStyle::SP_DialogSaveButton, [this] {
        ChooseAndExport(QStringLiteral("匯出 Excel"), QStringLiteral("卡號.xlsx"),
                        QStringLiteral("Excel 活頁簿 (*.xlsx)"), &TBatchWindow::ExportXlsx);
    });
    tools->addSeparator();
    auto* columns = new QToolButton(tools);
    columns->setObjectName(QStringLiteral("btnColumns"));
    columns->setText(QStringLiteral("欄位"));
    columns->setMenu(m_columnMenu);
    columns->setPopupMode(QToolButton::InstantPopup);
    tools->addWidget(columns);
    m_onlyFlagged = tools->addAction(QStringLiteral("只顯示重覆與衝突"));
    m_onlyFlagged->setObjectName(QStringLiteral("actOnlyFlagged"));
    m_onlyFlagged->setCheckable(true);
    connect(m_onlyFlagged, &QAction::toggled, this, &TBatchWindow::SetOnlyFlagged);
    tools->addSeparator();
    // The scan source is forgotten with the rows, so the next scan registers it anew, and scans
    // and pastes count from 1 again. Raising the generation makes loads still running drop their
    // rows on arrival. m_pendingLoads is left alone, because those workers still finish and count
    // themselves off.
    add("actClear", QStringLiteral("清除"), QStyle::SP_DialogResetButton, [this] {
        m_model->Clear();
        m_hasScanSource = false;
        m_scanned = 0;
        m_pastes = 0;
        ++m_generation;
        ShowSummary();
    });
}

bool TBatchWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    // Enter is consumed even when the field is empty; AddScannedCard then adds nothing.
    if (watched == m_scan && IsEnter(key)) {
        AddScannedCard(m_scan->text());
        m_scan->clear();
        return true;
    }
    // A list pasted into the field or onto the table becomes rows; a single
    // number pasted into the field is typed there like any other.
    if (key.matches(QKeySequence::Paste)) {
        const QString text = QApplication::clipboard()->text();
        // On the table even a single number counts as a list, of one line. In the field a carriage
        // return alone is enough to make the text a list.
        if (watched == m_table || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
            PasteList();
            return true;
        }
    }
    // Taken here because the table view's own copy would put just the current cell on the
    // clipboard.
    if (watched == m_table && key.matches(QKeySequence::Copy)) {
        CopyRows();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Converts one card directly, without a worker, so that its row and tones follow the scan at once.
// An empty line is ignored before it can register a source or use up a number.
void TBatchWindow::AddScannedCard(const QString& line)
{
    if (line.isEmpty()) return;
    if (!m_hasScanSource) {
        m_scanSource = m_model->AddSource("掃描");
        m_hasScanSource = true;
    }
    const std::string text = line.toStdString();
    TReadLines read = ReadLines({text}, m_scanSource, false);
    // The input is a single line, so the row gets the running count of scans as its line number:
    // the third scan since the table was cleared gets 3.
    read.Rows.front().Line = ++m_scanned;
    // The reader's tones of the main window, and its double tone for a card
    // the operator may be looking away from.
    m_sounds.Tone(3184, 10);
    m_sounds.Tone(3784, 30);
    if (!AddRows(std::move(read.Rows))) return;
    // The new row is the last one in the model, whether or not the filter shows it, so the model
    // is asked and not the view.
    if (m_model->IsFlagged(m_model->rowCount() - 1)) {
        m_sounds.Tone(384, 80);
        m_sounds.Tone(584, 80);
    }
    ShowSummary();
}

void TBatchWindow::AddList(const QString& text, const QString& sourceName)
{
    const QByteArray bytes = text.toUtf8();
    // The bytes are captured by value, so the worker keeps them whatever later happens to the
    // clipboard or the caller's text.
    Load(sourceName, [bytes] { return bytes; }, false);
}

void TBatchWindow::PasteList()
{
    const QString text = QApplication::clipboard()->text();
    if (text.isEmpty()) return;
    // Pastes are numbered from 1, so that rows from different pastes can be told apart by their
    // source; an empty clipboard uses up no number.
    AddList(text, QStringLiteral("貼上%1").arg(++m_pastes));
}

void TBatchWindow::OpenFile(const QString& path)
{
    // The file is read on the worker, and a TFileError thrown there comes back through
    // TLoad::Failure.
    Load(QFileInfo(path).fileName(), [path] { return ReadWholeFile(path); }, false);
}

void TBatchWindow::ChooseAndOpen()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("開啟卡號清單"), QString(),
                                                      QStringLiteral("卡號清單 (*.txt *.csv);;所有檔案 (*)"));
    if (!path.isEmpty()) OpenFile(path);
}

void TBatchWindow::TakeLog()
{
    // The callback is run here, on the window's thread; the worker is given finished bytes.
    const QByteArray bytes = m_logLines().join(QLatin1Char('\n')).toUtf8();
    Load(QStringLiteral("記錄"), [bytes] { return bytes; }, true);
}

// Several loads may run at once, each with its own TLoad and progress bar. Their source numbers
// follow the order of starting, but their rows arrive in the order of finishing.
void TBatchWindow::Load(const QString& sourceName, std::function<QByteArray()> readBytes, bool onlyLogLines)
{
    auto load = std::make_shared<TLoad>();
    load->SourceName = sourceName;
    load->ReadBytes = std::move(readBytes);
    load->OnlyLogLines = onlyLogLines;
    load->Source = m_model->AddSource(sourceName.toStdString());
    load->Generation = m_generation;
    ++m_pendingLoads;

    auto* progress = new QProgressBar(this);
    progress->setObjectName(QStringLiteral("barLoading"));
    progress->setFormat(QStringLiteral("讀取 %1:%p%").arg(sourceName));
    progress->hide();
    statusBar()->addPermanentWidget(progress);
    // The timer is the bar's child, and the bar is the context of both callbacks, so deleting the
    // bar ends the updates. A load that is over within the delay never shows its bar.
    auto* tick = new QTimer(progress);
    connect(tick, &QTimer::timeout, progress, [progress, load] {
        // Total is 0 until the lines are split, and a QProgressBar with a range of 0 to 0 turns
        // into a busy indicator; the floor of 1 shows 0 of 1 instead.
        progress->setMaximum(static_cast<int>(std::max<std::size_t>(load->Total, 1)));
        progress->setValue(static_cast<int>(load->Done.load()));
    });
    QTimer::singleShot(ProgressDelayMilliseconds, progress, [progress, tick] {
        progress->show();
        tick->start(ProgressTickMilliseconds);
    });

    QThread* worker = QThread::create([load] { load->Run(); });
    // With the window as context, this handler runs on the window's thread after Run has returned,
    // so it may read the plain members of load and touch the widgets.
    connect(worker, &QThread::finished, this, [this, worker, progress, load] {
        worker->deleteLater();
        progress->deleteLater();
        --m_pendingLoads;
        // A load begun in generation 0 that ends after one Clear finds 1 here and is dropped.
        // Loaded() is emitted even then, and after a failure too, with the pending count already
        // lowered for receivers that ask IsLoading().
        if (load->Generation == m_generation) FinishLoad(*load);
        emit Loaded();
    });
    worker->start();
}

void TBatchWindow::FinishLoad(TLoad& load)
{
    if (load.Failure) {
        // The two-argument arg() fills both places in one pass, so a percent sign in the path is
        // not taken for a placeholder.
        m_errors.ShowError(ApplicationTitle(QCoreApplication::applicationFilePath()),
                           QStringLiteral("無法讀取「%1」:%2").arg(load.Failure->Path, load.Failure->Reason));
        return;
    }
    QString note;
    if (load.Read.Header) note = QStringLiteral("第一行「%1」是表頭,未轉換").arg(FromUtf8(*load.Read.Header));
    if (load.SkippedLogLines > 0) {
        note = QStringLiteral("記錄的表頭與重覆報告 %1 行不是卡號,未取用").arg(load.SkippedLogLines);
    }
    // On failure AddRows has already told the operator, and the unchanged table needs no new
    // summary.
    if (!AddRows(std::move(load.Read.Rows))) return;
    m_table->resizeColumnsToContents();
    ShowSummary(note);
}

bool TBatchWindow::AddRows(std::vector<TBatchRow> rows)
{
    // Read before the rows are moved away, since the message below still needs the source's name.
    // The rows of one call share one source, so the first speaks for all.
    const std::size_t source = rows.empty() ? 0 : rows.front().Source;
    try {
        m_model->AddRows(std::move(rows));
    } catch (const std::bad_alloc&) {
        // The table stays as it was, and so does everything else.
        const QString sourceName = FromUtf8(m_model->SourceNames()[source]);
        m_errors.ShowError(ApplicationTitle(QCoreApplication::applicationFilePath()),
                           QStringLiteral("記憶體不足,無法再加入「%1」的卡號").arg(sourceName));
        return false;
    }
    m_table->scrollToBottom();
    return true;
}

void TBatchWindow::SetOnlyFlagged(bool onlyFlagged)
{
    // setChecked emits toggled, which calls this method again; by then the button agrees, so the
    // nested call goes straight on to the filter.
    if (m_onlyFlagged->isChecked() != onlyFlagged) m_onlyFlagged->setChecked(onlyFlagged);
    m_filter->SetOnlyFlagged(onlyFlagged);
}

TBatchTable TBatchWindow::ShownTable(bool selectedOnly) const
{
    TBatchTable table{m_model->Batch(), m_model->SourceNames(), {}, {}};
    const QHeaderView* header = m_table->horizontalHeader();
    // Walks the positions on screen, so moved columns come out as the operator arranged them: with
    // logical columns 2, 0, 1 on screen and 0 hidden, Columns becomes {2, 1}.
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical)) table.Columns.push_back({static_cast<std::size_t>(logical)});
    }
    const QModelIndexList selected = selectedOnly ? m_table->selectionModel()->selectedRows() : QModelIndexList();
    // With nothing selected, the rows that pass the filter are taken, so copying without a
    // selection copies the whole view.
    if (selected.isEmpty()) {
        for (int row = 0; row < m_filter->rowCount(); ++row) {
            table.Rows.push_back(static_cast<std::size_t>(m_filter->mapToSource(m_filter->index(row, 0)).row()));
        }
    } else {
        for (const QModelIndex& index : selected) {
            table.Rows.push_back(static_cast<std::size_t>(m_filter->mapToSource(index).row()));
        }
        // selectedRows() need not follow the table's order, so the rows are sorted back into the
        // order of the batch.
        std::sort(table.Rows.begin(), table.Rows.end());
    }
    return table;
}

void TBatchWindow::CopyRows()
{
    const QString tsv = FromUtf8(TsvText(ShownTable(true), false));
    auto* mime = new QMimeData;
    // Both forms are offered: plain text with tabs for editors, and the marked cells for
    // spreadsheets. The clipboard takes ownership of mime.
    mime->setText(tsv);
    mime->setHtml(HtmlTable(tsv));
    QApplication::clipboard()->setMimeData(mime);
    statusBar()->showMessage(QStringLiteral("已複製 %1 列").arg(tsv.count(QLatin1Char('\n'))), 5000);
}

// Common frame of both exports. It takes the shown rows whatever is selected, and turns a
// TFileError from save into a message and false.
bool TBatchWindow::Export(const QString& path, const std::function<void(const TBatchTable&)>& save)
{
    try {
        save(ShownTable(false));
    } catch (const TFileError& error) {
        m_errors.ShowError(ApplicationTitle(QCoreApplication::applicationFilePath()),
                           QStringLiteral("無法寫入「%1」:%2").arg(error.Path, error.Reason));
        return false;
    }
    statusBar()->showMessage(QStringLiteral("已匯出到 %1").arg(QDir::toNativeSeparators(path)), 5000);
    return true;
}

bool TBatchWindow::ExportCsv(const QString& path)
{
    return Export(path, [&](const TBatchTable& table) { SaveWholeFile(path, QByteArray::fromStdString(CsvText(table))); });
}

bool TBatchWindow::ExportXlsx(const QString& path)
{
    return Export(path, [&](const TBatchTable& table) { SaveXlsxFile(path, table); });
}

void TBatchWindow::ChooseAndExport(const QString& title, const QString& fileName, const QString& filter,
                                   bool (TBatchWindow::*exporter)(const QString&))
{
    const QString path = QFileDialog::getSaveFileName(this, title, fileName, filter);
    // A cancelled dialog gives an empty path. The exporter's result is not needed, as Export has
    // already reported the outcome.
    if (!path.isEmpty()) (this->*exporter)(path);
}

void TBatchWindow::ShowSummary(const QString& note)
{
    std::size_t converted = 0, outOfRange = 0, notNumbers = 0, repeats = 0, clashes = 0;
    // Counts the whole batch, including rows the filter hides. A row can count as both a repeat
    // and a clash, but one with Clash32 and Clash24 both set is a single clash.
    for (const TBatchRow& row : m_model->Batch().Rows()) {
        converted += row.Reading.Status == TReadStatus::Converted;
        outOfRange += row.Reading.Status == TReadStatus::OutOfRange;
        notNumbers += row.Reading.Status == TReadStatus::NotANumber;
        repeats += row.RepeatOf.has_value();
        clashes += row.Clash32 || row.Clash24;
    }
    QString summary = QStringLiteral("共 %1 列:已轉換 %2、超出範圍 %3、不是數字 %4;重覆 %5、衝突 %6")
                          .arg(m_model->rowCount())
                          .arg(converted)
                          .arg(outOfRange)
                          .arg(notNumbers)
                          .arg(repeats)
                          .arg(clashes);
    // Added after the arg() calls, so a "%1" inside a quoted header line stays as it is.
    if (!note.isEmpty()) summary += QStringLiteral("。") + note;
    m_summary->setText(summary);
}

} // namespace cardcode
