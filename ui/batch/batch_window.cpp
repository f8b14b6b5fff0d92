/*
 * Puts the session's card batch in a window and turns what the operator does into calls on
 * TSession. Scans, pasted lists, files and log lines are handed to the session, whose Landed,
 * ScanLanded and LoadEnded signals lead back to ShowLanded when they concern TKind::Cards. Loading
 * is followed by polling: ShowProgress starts a timer that calls it again until the session no
 * longer loads. Copies and exports go through the table view, which is given the error box for
 * failures. The constructor has to make the table before BuildActions, which takes the column menu
 * from it.
 */
#include "ui/batch/batch_window.h"

#include "files/history_file.h"
#include "files/utf8_text.h"
#include "session/batch_table_model.h"
#include "session/session.h"
#include "ui/batch/column_picker.h"
#include "ui/file_dialogs.h"
#include "ui/reader_field.h"
#include "ui/table/batch_table_view.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QSettings>
#include <QStatusBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace cardcode {
namespace {

// Reading a list is quick; only one that takes longer shows its progress.
constexpr int ProgressDelayMilliseconds = 1000;
// The session is asked for its progress this often, so about ten ticks pass before the bar may
// appear.
constexpr int ProgressTickMilliseconds = 100;

// Shown by default: where each row came from, what the operator checks and
// the device formats. The card as a number and the facility code and card
// number apart are a click away in the column menu.
bool ShownAtFirst(TBatchColumn column)
{
    // Formats 0 to 11 start visible and those from 12 on start hidden. The return also keeps
    // formats away from the test below, which is for the other columns.
    if (column.IsFormat()) return column.FormatIndex() < 12;
    return !(column == TBatchColumn::Of(TRowColumn::Card));
}

// Read in the constructor and written in the destructor; under another key the size already saved
// would no longer be found.
const QString SizeKey = QStringLiteral("batchWindow/size");

// Qt tells the main Return key from the keypad's Enter, and either one ends a card number.
bool IsEnter(const QKeyEvent& key) { return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter; }

} // namespace

// The session, sounds and error box are kept as references and have to outlive the window. The
// model is the session's own, which is why rows are still there when a new window is opened on the
// same session. Qt::Window keeps this a window of its own even when it has a parent.
TBatchWindow::TBatchWindow(TSession& session, TSoundCues& sounds, TErrorBox& errors, TLogLines logLines,
                           QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_session(session), m_sounds(sounds), m_errors(errors),
      m_logLines(std::move(logLines)), m_model(session.Cards())
{
    setObjectName(QStringLiteral("BatchWindow"));
    setWindowTitle(tr("批次轉換 - RFID 轉碼工具"));
    // Closing deletes the object, so it has to be made with new, and a plain pointer kept
    // elsewhere dangles after the close.
    setAttribute(Qt::WA_DeleteOnClose);
    resize(1100, 640);

    auto* central = new QWidget(this);
    auto* layout = new QVBoxLayout(central);
    auto* scanRow = new QHBoxLayout;
    auto* scanLabel = new QLabel(tr("刷卡或輸入卡號:"), central);
    m_scan = new QLineEdit(central);
    m_scan->setObjectName(QStringLiteral("ediScan"));
    m_scan->setPlaceholderText(tr("讀卡機刷卡即加入一列;也可貼上整份清單 (Ctrl+V)"));
    scanLabel->setBuddy(m_scan);
    MakeReaderField(*m_scan);
    // Lets eventFilter see Enter and paste before the field does. Qt asks the filter installed
    // last first, so this one also comes before any that was put on the field earlier.
    m_scan->installEventFilter(this);
    scanRow->addWidget(scanLabel);
    scanRow->addWidget(m_scan, 1);
    layout->addLayout(scanRow);

    m_table = new TBatchTableView(m_model, QStringLiteral("batchWindow"), ShownAtFirst, central);
    m_table->setObjectName(QStringLiteral("tblCards"));
    m_table->installEventFilter(this);
    layout->addWidget(m_table, 1);
    setCentralWidget(central);

    m_summary = new QLabel(this);
    m_summary->setObjectName(QStringLiteral("lblSummary"));
    statusBar()->addWidget(m_summary, 1);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("barLoading"));
    m_progress->setFormat(tr("讀取中:%p%"));
    m_progress->hide();
    statusBar()->addPermanentWidget(m_progress);
    m_cancelLoading = new QToolButton(this);
    m_cancelLoading->setObjectName(QStringLiteral("btnCancelLoading"));
    m_cancelLoading->setText(tr("取消"));
    m_cancelLoading->setToolTip(tr("停止讀入清單;已加入的這份清單的列會再移除,掃描的卡號都保留"));
    m_cancelLoading->hide();
    statusBar()->addPermanentWidget(m_cancelLoading);
    connect(m_cancelLoading, &QToolButton::clicked, this, [this] {
        m_session.CancelLoading(TSession::TKind::Cards);
        // Hides the bar and the button at once if the session has stopped loading; otherwise the
        // timer's next tick looks again.
        ShowProgress();
    });
    m_progressTick = new QTimer(this);
    // Only connected here: ShowProgress starts the timer when a load is under way and stops it
    // afterwards.
    connect(m_progressTick, &QTimer::timeout, this, &TBatchWindow::ShowProgress);

    BuildActions();
    const QSize size = QSettings().value(SizeKey).toSize();
    // With no size saved yet, toSize() gives an invalid QSize and the 1100 by 640 set above
    // stands.
    if (size.isValid()) resize(size);

    // The session signals for more than one kind of batch, so each handler passes over what is not
    // Cards. Giving this as the context ends the connection with the window, while the session
    // lives on.
    connect(&m_session, &TSession::Landed, this, [this](TSession::TKind kind, const QString& note) {
        if (kind == TSession::TKind::Cards) ShowLanded(note);
    });
    connect(&m_session, &TSession::ScanLanded, this, [this](TSession::TKind kind, bool flagged) {
        if (kind != TSession::TKind::Cards) return;
        // The double tone of the main window, for a card the operator may
        // be looking away from.
        if (flagged) {
            m_sounds.Tone(384, 80);
            m_sounds.Tone(584, 80);
        }
        ShowLanded(QString(), TBatchTableView::TNewest::Selected);
    });
    // Refreshes the table and the progress when a load ends, whether or not rows landed just
    // before.
    connect(&m_session, &TSession::LoadEnded, this, [this](TSession::TKind kind) {
        if (kind == TSession::TKind::Cards) ShowLanded(QString());
    });
    // The filter lives in the session's model and may still be on from an earlier window, so the
    // button takes its state from the model and not the other way round.
    m_onlyAttention->setChecked(m_model.OnlyAttention());
    ShowSummary();
    ShowProgress();
    m_scan->setFocus();
}

TBatchWindow::~TBatchWindow()
{
    // Runs on closing too, because WA_DeleteOnClose destroys the window then.
    QSettings().setValue(SizeKey, size());
}

void TBatchWindow::BuildActions()
{
    QToolBar* tools = addToolBar(tr("批次"));
    tools->setObjectName(QStringLiteral("tbrBatch"));
    tools->setMovable(false);
    tools->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // Makes a toolbar action with its icon, object name and slot. The slot is auto so that each
    // caller can pass its own lambda.
    const auto add = [&](const char* name, const QString& text, QStyle::StandardPixmap icon, auto slot) {
        QAction* action = tools->addAction(style()->standardIcon(icon), text);
        action->setObjectName(QLatin1String(name));
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // Opening a table by a column chosen is the open button's menu, as the
    // history's is: the toolbar fits a 1024-pixel screen.
    auto* openMenu = new QMenu(tr("開啟檔案"), this);
    QAction* open = openMenu->addAction(style()->standardIcon(QStyle::SP_DialogOpenButton), tr("開啟檔案…"),
                                        this, &TBatchWindow::ChooseAndOpen);
    open->setObjectName(QStringLiteral("actOpen"));
    open->setShortcut(QKeySequence::Open);
    QAction* openByColumn = openMenu->addAction(tr("依卡號欄開啟…"), this, &TBatchWindow::ChooseColumnAndOpen);
    openByColumn->setObjectName(QStringLiteral("actOpenByColumn"));
    openByColumn->setToolTip(tr("開啟一份表格,先選出卡號在哪一欄"));
    auto* openButton = new QToolButton(tools);
    openButton->setObjectName(QStringLiteral("btnOpen"));
    openButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    openButton->setMenu(openMenu);
    // A click on the button itself runs this action; the arrow beside it opens the menu.
    openButton->setDefaultAction(open);
    openButton->setPopupMode(QToolButton::MenuButtonPopup);
    tools->addWidget(openButton);
    add("actPaste", tr("貼上清單"), QStyle::SP_FileDialogContentsView, [this] { PasteList(); });
    add("actTakeLog", tr("取用主視窗記錄"), QStyle::SP_ArrowDown, [this] { TakeLog(); });

    auto* history = new QMenu(tr("最近的記錄"), this);
    QAction* openHistory = history->addAction(tr("開啟最近的記錄…"), this, &TBatchWindow::OpenHistory);
    openHistory->setObjectName(QStringLiteral("actOpenHistory"));
    QAction* emptyHistory = history->addAction(tr("清空記錄…"), this, &TBatchWindow::EmptyHistoryAsked);
    emptyHistory->setObjectName(QStringLiteral("actEmptyHistory"));
    auto* historyButton = new QToolButton(tools);
    historyButton->setObjectName(QStringLiteral("btnHistory"));
    historyButton->setText(tr("最近的記錄…"));
    historyButton->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    historyButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    historyButton->setMenu(history);
    historyButton->setDefaultAction(openHistory);
    // Set again because setDefaultAction has just replaced the button's text with the action's.
    historyButton->setText(tr("最近的記錄…"));
    historyButton->setPopupMode(QToolButton::MenuButtonPopup);
    tools->addWidget(historyButton);
    tools->addSeparator();
    add("actCopy", tr("複製"), QStyle::SP_FileDialogDetailedView, [this] { CopyRows(); });
    add("actExport", tr("匯出…"), QStyle::SP_DialogSaveButton, [this] { ChooseAndExport(); });
    tools->addSeparator();
    auto* columns = new QToolButton(tools);
    columns->setObjectName(QStringLiteral("btnColumns"));
    columns->setText(tr("欄位"));
    columns->setMenu(m_table->ColumnMenu());
    columns->setPopupMode(QToolButton::InstantPopup);
    tools->addWidget(columns);
    m_onlyAttention = tools->addAction(tr("只顯示需注意的列"));
    m_onlyAttention->setObjectName(QStringLiteral("actOnlyAttention"));
    m_onlyAttention->setToolTip(tr("重覆、衝突、有歧義、未轉換的列與樣本卡"));
    m_onlyAttention->setCheckable(true);
    // toggled, unlike triggered, also fires when code calls setChecked, so the model follows the
    // button either way.
    connect(m_onlyAttention, &QAction::toggled, this, &TBatchWindow::SetOnlyAttention);
    add("actRemoveSamples", tr("移除樣本卡"), QStyle::SP_TrashIcon, [this] {
        const std::size_t removed = m_session.RemoveSampleCards();
        ShowSummary(tr("已移除樣本卡 %n 列", nullptr, static_cast<int>(removed)));
    });
    tools->addSeparator();
    add("actClear", tr("清除"), QStyle::SP_DialogResetButton, [this] { ClearAsked(); });
}

bool TBatchWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Returning true swallows a key; whatever is not handled here goes on to the base class and
    // then to the widget. Enter in an empty field is swallowed as well, but adds no row.
    if (event->type() != QEvent::KeyPress) return QMainWindow::eventFilter(watched, event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    if (watched == m_scan && IsEnter(key)) {
        AddScannedCard(m_scan->text());
        m_scan->clear();
        return true;
    }
    // A list pasted into the field or onto the table becomes rows; a single
    // number pasted into the field is typed there like any other.
    if (key.matches(QKeySequence::Paste)) {
        const QString text = QApplication::clipboard()->text();
        // Any line break makes it a list: "123" followed by a newline goes to PasteList, while a
        // bare "123" is left for the field to insert. On the table even a bare number becomes a
        // row, as there is nowhere to type it.
        if (watched == m_table || text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'))) {
            PasteList();
            return true;
        }
    }
    // Only for the table: in the scan field, copy keeps its usual meaning for the selected text.
    if (watched == m_table && key.matches(QKeySequence::Copy)) {
        CopyRows();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TBatchWindow::AddScannedCard(const QString& line)
{
    // Comes before the tones, so that an empty line makes no sound that could pass for a card
    // read.
    if (line.isEmpty()) return;
    // The reader's tones of the main window.
    m_sounds.Tone(3184, 10);
    m_sounds.Tone(3784, 30);
    // Nothing is shown from here: the ScanLanded handler selects the row and sounds the warning if
    // it is flagged.
    m_session.AddScanned(TSession::TKind::Cards, line);
}

void TBatchWindow::PasteList()
{
    const QString text = QApplication::clipboard()->text();
    // Also the case when the clipboard holds something other than text, such as a picture.
    if (text.isEmpty()) return;
    m_session.AddPastedList(TSession::TKind::Cards, text);
    ShowProgress();
}

void TBatchWindow::OpenFile(const QString& path)
{
    m_session.OpenFile(TSession::TKind::Cards, path);
    ShowProgress();
}

void TBatchWindow::ChooseAndOpen()
{
    const QString path = AskOpenPath(this, tr("開啟卡號清單"),
                                     tr("卡號清單 (*.txt *.csv);;所有檔案 (*)"));
    if (!path.isEmpty()) OpenFile(path);
}

void TBatchWindow::ChooseColumnAndOpen()
{
    const QString path = AskOpenPath(this, tr("開啟卡號表格"),
                                     tr("表格 (*.csv *.txt);;所有檔案 (*)"));
    if (path.isEmpty()) return;
    // Without a column picked the file is not opened at all, rather than opened with the column
    // left to be found.
    const auto column = PickCardColumn(this, path);
    if (!column) return;
    m_session.OpenFile(TSession::TKind::Cards, path, column);
    ShowProgress();
}

void TBatchWindow::OpenHistory()
{
    // Not the remembered folder: the history has a folder of its own.
    const QString path = QFileDialog::getOpenFileName(this, tr("開啟最近的記錄"), HistoryFolder(),
                                                      tr("記錄 (*.txt)"));
    if (!path.isEmpty()) OpenFile(path);
}

void TBatchWindow::EmptyHistoryAsked()
{
    const QString folder = HistoryFolder();
    // Files a running program writes (this one's, another copy's) stay.
    const auto files = PastHistoryFiles(folder).size();
    if (files == 0) {
        statusBar()->showMessage(tr("沒有以前的記錄"), 5000);
        return;
    }
    const auto answer = QMessageBox::question(
        this, tr("清空記錄"),
        tr("刪除以前 %n 個工作階段的記錄檔?本次的記錄會保留。\n%1", nullptr, static_cast<int>(files))
            .arg(QDir::toNativeSeparators(folder)));
    if (answer != QMessageBox::Yes) return;
    // The number comes from the deletion itself, not from the count in the question, since the
    // folder can change while the question is open.
    statusBar()->showMessage(tr("已刪除 %n 個記錄檔", nullptr, static_cast<int>(EmptyHistory(folder))), 5000);
}

void TBatchWindow::TakeLog()
{
    // The log is fetched at the click, so the lines are those it holds at that moment.
    m_session.TakeLog(m_logLines());
    ShowProgress();
}

void TBatchWindow::ClearAsked()
{
    // A load that has brought no rows yet still counts as something to clear.
    if (m_model.Batch().Rows().empty() && !m_session.IsLoading(TSession::TKind::Cards)) return;
    if (const std::size_t unexported = m_session.Unexported(TSession::TKind::Cards); unexported > 0) {
        const auto answer = QMessageBox::question(
            this, tr("清除"),
            tr("這 %n 列還沒有匯出或複製。仍要清除?(它們仍保存在最近的記錄中)", nullptr, static_cast<int>(unexported)));
        // Closing the question counts as no, so only an explicit yes loses the rows from the
        // table.
        if (answer != QMessageBox::Yes) return;
    }
    m_session.Clear(TSession::TKind::Cards);
    m_table->ForgetFit();
    ShowSummary();
    ShowProgress();
}

// The common end of the three session signals. Loaded() is emitted last, so that a listener finds
// the table, summary and progress up to date; it is emitted for a scanned card as well as for a
// list.
void TBatchWindow::ShowLanded(const QString& note, TBatchTableView::TNewest newest)
{
    m_table->FitColumns();
    m_table->ShowNewestRow(newest);
    ShowSummary(note);
    ShowProgress();
    emit Loaded();
}

// Can be called at any time and as often as wanted: it reads the session's state afresh, and
// starts the timer only if it is not running.
void TBatchWindow::ShowProgress()
{
    if (!m_session.IsLoading(TSession::TKind::Cards)) {
        m_progressTick->stop();
        m_progress->hide();
        m_cancelLoading->hide();
        return;
    }
    const auto [done, total] = m_session.Progress(TSession::TKind::Cards);
    // A maximum of 0 would turn the bar into Qt's endless busy indicator. With a total of 0 the
    // range is 0 to 1 and the value 0, and the value never passes the total.
    m_progress->setMaximum(static_cast<int>(std::max<std::size_t>(total, 1)));
    m_progress->setValue(static_cast<int>(std::min(done, total)));
    // An idle timer marks the start of a load, so the delayed show below is set up once and not at
    // every tick.
    if (!m_progressTick->isActive()) {
        m_progressTick->start(ProgressTickMilliseconds);
        QTimer::singleShot(ProgressDelayMilliseconds, m_progress, [this] {
            // Asked again because the load may have ended meanwhile: one that takes 400 ms never
            // shows the bar. With m_progress as its context, the call is dropped if the window is
            // gone.
            if (!m_session.IsLoading(TSession::TKind::Cards)) return;
            m_progress->show();
            m_cancelLoading->show();
        });
    }
}

bool TBatchWindow::IsLoading() const
{
    return m_session.IsLoading(TSession::TKind::Cards);
}

void TBatchWindow::SetOnlyAttention(bool onlyAttention)
{
    // setChecked emits toggled, which calls this method again; by then the button agrees, so the
    // nesting stops there and the model is merely given the same value twice.
    if (m_onlyAttention->isChecked() != onlyAttention) m_onlyAttention->setChecked(onlyAttention);
    m_model.SetOnlyAttention(onlyAttention);
}

void TBatchWindow::CopyRows()
{
    // An empty result means nothing was copied, and then no message claims otherwise.
    if (const auto rows = m_table->CopyRows(m_errors)) {
        statusBar()->showMessage(tr("已複製 %n 列", nullptr, static_cast<int>(*rows)), 5000);
    }
}

// Every export ends here. The success message appears only after the table view reports the file
// written.
bool TBatchWindow::Export(const QString& path, TBatchTableView::TFileKind kind, TBatchTableView::TRowsWritten rows)
{
    if (!m_table->Export(path, kind, rows, m_errors)) return false;
    statusBar()->showMessage(tr("已匯出到 %1").arg(QDir::toNativeSeparators(path)), 5000);
    return true;
}

bool TBatchWindow::ExportCsv(const QString& path)
{
    return Export(path, TBatchTableView::TFileKind::Csv, TBatchTableView::TRowsWritten::Shown);
}

bool TBatchWindow::ExportXlsx(const QString& path)
{
    return Export(path, TBatchTableView::TFileKind::Xlsx, TBatchTableView::TRowsWritten::Shown);
}

bool TBatchWindow::ChooseAndExport()
{
    const QString path = m_table->AskExportPath(tr("卡號.csv"));
    // A cancelled dialog gives an empty path and returns false without an error. The name chosen
    // decides between the file kinds.
    return !path.isEmpty() && Export(path, TBatchTableView::FileKindOf(path), TBatchTableView::TRowsWritten::Shown);
}

bool TBatchWindow::ChooseAndExportEverything()
{
    // The count offered is of the whole batch, not of the rows the filter leaves visible.
    const QString path = m_table->AskExportPath(
        tr("卡號.csv"), tr("匯出全部 %n 列 (所有欄位)", nullptr, static_cast<int>(m_model.Batch().Rows().size())));
    return !path.isEmpty() && ExportEverything(path);
}

bool TBatchWindow::ExportEverything(const QString& path)
{
    return Export(path, TBatchTableView::FileKindOf(path), TBatchTableView::TRowsWritten::Every);
}

// The counts are the whole batch's, so they stay the same when only the rows needing attention are
// shown. A note lasts until the next call, which writes the line anew.
void TBatchWindow::ShowSummary(const QString& note)
{
    const TBatchCounts& counts = m_model.Batch().Counts();
    // Each arg() fills the lowest marker left, so the calls have to keep the order of %1 to %7.
    QString summary = tr("共 %1 列:已轉換 %2、超出範圍 %3、不是數字 %4、有歧義 %5;重覆 %6、衝突 %7")
                          .arg(m_model.Batch().Rows().size())
                          .arg(counts.Converted)
                          .arg(counts.OutOfRange)
                          .arg(counts.NotNumbers)
                          .arg(counts.Ambiguous)
                          .arg(counts.Repeats)
                          .arg(counts.Clashes);
    if (counts.SeveralMatches > 0) summary += tr(";符合多張卡 %1").arg(counts.SeveralMatches);
    if (counts.ColumnUnknown > 0) summary += tr(";卡號欄不明 %1").arg(counts.ColumnUnknown);
    if (!note.isEmpty()) summary += QStringLiteral("。") + note;
    m_summary->setText(summary);
}

} // namespace cardcode
