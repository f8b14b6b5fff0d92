#include "ui/uhf/uhf_window.h"

#include "batch/text_table.h"
#include "core/translatable.h"
#include "files/utf8_text.h"
#include "match/number_match.h"
#include "session/batch_table_model.h"
#include "session/session.h"
#include "ui/file_dialogs.h"
#include "ui/reader_field.h"
#include "ui/table/batch_table_view.h"
#include "wiegand/wiegand_formats.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <charconv>
#include <new>

namespace cardcode {
namespace {

// How long the reader's settings hold still before the tags are read again.
constexpr int OptionsSettleMilliseconds = 300;

// Shown by default: all but where a row came from and the card's hex (a
// tag's card is its 4 bytes, shown beside W34).
bool ShownAtFirst(TBatchColumn column)
{
    if (column.IsFormat()) return CardFormats[column.FormatIndex()].Key != "hex";
    return !(column == TBatchColumn::Of(TRowColumn::Source));
}

// Replaces the whole content: clear() drops the old titles as well as the old cells, so titles and
// sizes are set again each time. The table owns the items it is given and deletes them at the next
// clear().
void Fill(QTableWidget& table, const TTextTable& rows)
{
    table.clear();
    table.setColumnCount(static_cast<int>(rows.Titles.size()));
    QStringList titles;
    for (const std::string& title : rows.Titles) titles << FromUtf8(title);
    table.setHorizontalHeaderLabels(titles);
    table.setRowCount(static_cast<int>(rows.Rows.size()));
    for (std::size_t r = 0; r < rows.Rows.size(); ++r) {
        for (std::size_t c = 0; c < rows.Rows[r].size(); ++c) {
            table.setItem(static_cast<int>(r), static_cast<int>(c), new QTableWidgetItem(FromUtf8(rows.Rows[r][c])));
        }
    }
    table.resizeColumnsToContents();
}

QTableWidget* ReadOnlyTable(const char* name)
{
    auto* table = new QTableWidget;
    table->setObjectName(QString::fromLatin1(name));
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->verticalHeader()->hide();
    return table;
}

// Accepts a number only if the whole trimmed text is decimal digits that fit 64 bits. " 0042 "
// gives 42; "12a" stops before the end and gives nothing, as do an empty text, a sign, and
// 18446744073709551616, which is one too large.
std::optional<std::uint64_t> Decimal(const QString& text)
{
    const std::string digits = text.trimmed().toStdString();
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

} // namespace

TUhfWindow::TUhfWindow(TSession& session, TErrorBox& errors, QWidget* parent)
    : QMainWindow(parent, Qt::Window), m_session(session), m_errors(errors), m_model(&session.Tags()),
      m_optionsSettle(new QTimer(this))
{
    m_optionsSettle->setSingleShot(true);
    m_optionsSettle->setInterval(OptionsSettleMilliseconds);
    connect(m_optionsSettle, &QTimer::timeout, this, [this] {
        m_session.SetTagOptions(Options());
        m_tagTable->ForgetFit();
        ShowLanded();
    });
    setWindowTitle(tr("UHF轉換 - RFID 轉碼工具"));
    auto* tabs = new QTabWidget;
    tabs->setObjectName(QStringLiteral("tabUhf"));
    tabs->addTab(BuildTagsTab(), tr("UHF標籤"));
    tabs->addTab(BuildFramesTab(), tr("韋根框"));
    tabs->addTab(BuildFinderTab(), tr("比對"));
    setCentralWidget(tabs);
    resize(1024, 600);
    m_session.SetTagOptions(Options());
    connect(&m_session, &TSession::Landed, this, [this](TSession::TKind kind) {
        if (kind == TSession::TKind::Tags) ShowLanded();
    });
    connect(&m_session, &TSession::ScanLanded, this, [this](TSession::TKind kind) {
        if (kind == TSession::TKind::Tags) ShowLanded(TBatchTableView::TNewest::Selected);
    });
    connect(&m_session, &TSession::LoadEnded, this, [this](TSession::TKind kind) {
        if (kind == TSession::TKind::Tags) ShowLanded();
    });
    ShowLanded();
    m_tagInput->setFocus();
}

QWidget* TUhfWindow::BuildTagsTab()
{
    const QSettings settings;
    m_dropPc = new QCheckBox(tr("去掉前面的PC字組"));
    m_dropPc->setObjectName(QStringLiteral("chkDropPc"));
    m_dropPc->setToolTip(tr("讀卡機送出 PC+EPC 時,前面多出的4位16進位"));
    m_dropPc->setChecked(settings.value(QStringLiteral("uhf/dropPc"), false).toBool());
    m_hasStart = new QCheckBox(tr("起始位元組"));
    m_hasStart->setObjectName(QStringLiteral("chkStart"));
    m_hasStart->setToolTip(tr("不勾選:取最後3個(W26)和最後4個(W34)位元組,讀卡機的預設"));
    m_hasStart->setChecked(settings.value(QStringLiteral("uhf/hasStart"), false).toBool());
    m_start = new QSpinBox;
    m_start->setObjectName(QStringLiteral("spnStart"));
    // The range is set before the stored value, because a spin box forces a value into the range
    // it has at that moment. A stored 0 therefore becomes 1.
    m_start->setRange(1, LongestTagBytes);
    m_start->setPrefix(tr("第 "));
    m_start->setSuffix(tr(" 個 (從1算起)"));
    m_start->setValue(settings.value(QStringLiteral("uhf/start"), 1).toInt());
    m_start->setEnabled(m_hasStart->isChecked());
    m_reverse = new QCheckBox(tr("位元組反序"));
    m_reverse->setObjectName(QStringLiteral("chkReverse"));
    m_reverse->setChecked(settings.value(QStringLiteral("uhf/reverse"), false).toBool());
    m_invert = new QCheckBox(tr("位元反相 (D0/D1對調)"));
    m_invert->setObjectName(QStringLiteral("chkInvert"));
    m_invert->setChecked(settings.value(QStringLiteral("uhf/invert"), false).toBool());
    // Connected only after the saved values are in place. Earlier, each setChecked() that changed
    // a box would call OptionsChanged(), which reads all of these boxes and would write back
    // settings only half restored.
    for (QCheckBox* box : {m_dropPc, m_hasStart, m_reverse, m_invert}) {
        connect(box, &QCheckBox::toggled, this, &TUhfWindow::OptionsChanged);
    }
    connect(m_start, qOverload<int>(&QSpinBox::valueChanged), this, &TUhfWindow::OptionsChanged);

    auto* options = new QHBoxLayout;
    for (QWidget* widget : std::initializer_list<QWidget*>{m_dropPc, m_hasStart, m_start, m_reverse, m_invert}) {
        options->addWidget(widget);
    }
    options->addStretch();

    m_tagInput = new QLineEdit;
    m_tagInput->setObjectName(QStringLiteral("ediTag"));
    m_tagInput->setPlaceholderText(tr("掃描或輸入標籤的16進位 (EPC),按 Enter 加入"));
    MakeReaderField(*m_tagInput);
    // The text goes to the session before the field is emptied, so the next scan starts in a clean
    // field instead of being appended to this one.
    connect(m_tagInput, &QLineEdit::returnPressed, this, [this] {
        AddTags(m_tagInput->text());
        m_tagInput->clear();
    });

    const auto button = [this](const char* name, const QString& text, auto action) {
        auto* push = new QPushButton(text);
        push->setObjectName(QString::fromLatin1(name));
        push->setAutoDefault(false);
        connect(push, &QPushButton::clicked, this, action);
        return push;
    };
    auto* input = new QHBoxLayout;
    input->addWidget(m_tagInput, 1);
    input->addWidget(button("btnOpen", tr("開啟檔案…"), [this] {
        const QString path = AskOpenPath(this, tr("開啟標籤清單"),
                                         tr("標籤清單 (*.txt *.csv);;所有檔案 (*)"));
        if (!path.isEmpty()) OpenFile(path);
    }));
    input->addWidget(button("btnCopy", tr("複製"), [this] { CopyRows(); }));
    input->addWidget(button("btnExport", tr("匯出…"), [this] {
        const QString path = m_tagTable->AskExportPath(tr("UHF標籤.csv"));
        if (!path.isEmpty()) Export(path, TBatchTableView::FileKindOf(path), TBatchTableView::TRowsWritten::Shown);
    }));
    m_tagTable = new TBatchTableView(*m_model, QStringLiteral("uhfWindow"), ShownAtFirst);
    m_tagTable->setObjectName(QStringLiteral("tblTags"));
    // Lets eventFilter() see the table's key presses before the table does.
    m_tagTable->installEventFilter(this);
    auto* columns = new QToolButton;
    columns->setObjectName(QStringLiteral("btnColumns"));
    columns->setText(tr("欄位"));
    // This is the same menu as the one on the table's header. The table refills it in place when
    // its columns change, so the pointer handed over here stays good as long as the table lives.
    columns->setMenu(m_tagTable->ColumnMenu());
    columns->setPopupMode(QToolButton::InstantPopup);
    input->addWidget(columns);
    auto* onlyAttention = new QCheckBox(tr("只顯示需注意的列"));
    onlyAttention->setObjectName(QStringLiteral("chkOnlyAttention"));
    onlyAttention->setToolTip(tr("重覆、衝突與不是標籤的列"));
    connect(onlyAttention, &QCheckBox::toggled, m_model, &TBatchTableModel::SetOnlyAttention);
    input->addWidget(onlyAttention);
    input->addWidget(button("btnClear", tr("清除"), [this] { ClearAsked(); }));

    m_byteMap = new QLabel;
    m_byteMap->setObjectName(QStringLiteral("lblByteMap"));
    m_byteMap->setTextFormat(Qt::RichText);
    m_summary = new QLabel;
    m_summary->setObjectName(QStringLiteral("lblSummary"));

    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(options);
    layout->addLayout(input);
    layout->addWidget(m_byteMap);
    layout->addWidget(m_tagTable, 1);
    layout->addWidget(m_summary);
    return tab;
}

QWidget* TUhfWindow::BuildFramesTab()
{
    m_frameInput = new QLineEdit;
    m_frameInput->setObjectName(QStringLiteral("ediFrame"));
    m_frameInput->setPlaceholderText(tr("韋根框:二進位數字,或16進位加位元數,如 2F623AE/26;按 Enter 解碼"));
    connect(m_frameInput, &QLineEdit::returnPressed, this, &TUhfWindow::DecodeFrameText);
    m_frameTable = ReadOnlyTable("tblFrames");
    m_frameMatched = new QLabel;
    m_frameMatched->setObjectName(QStringLiteral("lblFrameMatched"));

    m_format = new QComboBox;
    m_format->setObjectName(QStringLiteral("cmbFormat"));
    ListFormats();
    // `activated` comes only from the operator's own choice, not from setCurrentIndex(). Refilling
    // the list or selecting a layout just saved therefore does not overwrite what is typed in the
    // name and pattern fields.
    connect(m_format, qOverload<int>(&QComboBox::activated), this, &TUhfWindow::ShowChosenLayout);
    connect(&m_session.Layouts(), &TSavedLayouts::Changed, this, &TUhfWindow::ListFormats);
    m_facility = new QLineEdit;
    m_facility->setObjectName(QStringLiteral("ediFacility"));
    m_card = new QLineEdit;
    m_card->setObjectName(QStringLiteral("ediCard"));
    m_issueLevel = new QLineEdit;
    m_issueLevel->setObjectName(QStringLiteral("ediIssueLevel"));
    m_issueLevel->setPlaceholderText(tr("格式有發行次數時;空白為 0"));
    m_oem = new QLineEdit;
    m_oem->setObjectName(QStringLiteral("ediOem"));
    // What an empty field means is settled when encoding: EncodeFrameFields() passes it on as no
    // value, not as a zero.
    m_oem->setPlaceholderText(tr("格式有 OEM 碼時;空白為格式慣用的值"));
    auto* encode = new QPushButton(tr("編碼"));
    encode->setObjectName(QStringLiteral("btnEncode"));
    connect(encode, &QPushButton::clicked, this, &TUhfWindow::EncodeFrameFields);
    connect(m_card, &QLineEdit::returnPressed, this, &TUhfWindow::EncodeFrameFields);
    m_encoded = new QLabel;
    m_encoded->setObjectName(QStringLiteral("lblEncoded"));
    m_encoded->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A fixed-width font keeps the binary digits and the hex line below them in even columns.
    m_encoded->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* form = new QFormLayout;
    form->addRow(tr("格式"), m_format);
    form->addRow(tr("場碼"), m_facility);
    form->addRow(tr("卡號"), m_card);
    form->addRow(tr("發行次數"), m_issueLevel);
    form->addRow(tr("OEM 碼"), m_oem);
    form->addRow(encode, m_encoded);

    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addWidget(new QLabel(tr("解碼:位數相同的每種格式都列出,同位檢查相符的在前")));
    layout->addWidget(m_frameInput);
    layout->addWidget(m_frameTable, 1);
    layout->addWidget(m_frameMatched);
    layout->addWidget(new QLabel(tr("編碼")));
    layout->addLayout(form);
    layout->addLayout(BuildLayoutEditor());
    return tab;
}

// A controller's own layout, written as its manual writes it; saved, it
// decodes and encodes here and has a frame column in the batch window.
QLayout* TUhfWindow::BuildLayoutEditor()
{
    m_layoutName = new QLineEdit;
    m_layoutName->setObjectName(QStringLiteral("ediLayoutName"));
    m_layoutName->setPlaceholderText(tr("名稱"));
    m_layoutName->setMaximumWidth(160);
    m_layoutPattern = new QLineEdit;
    m_layoutPattern->setObjectName(QStringLiteral("ediLayoutPattern"));
    m_layoutPattern->setPlaceholderText(tr("樣式,一個位元一個字母,如 PFFFFFFFFIIIIiiiiiiiiiiiiP"));
    m_layoutPattern->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // Enter in the pattern saves just as the button does; Enter in the name field is not connected
    // to anything here.
    connect(m_layoutPattern, &QLineEdit::returnPressed, this, &TUhfWindow::SaveLayout);
    auto* save = new QPushButton(tr("儲存格式"));
    save->setObjectName(QStringLiteral("btnSaveLayout"));
    save->setAutoDefault(false);
    connect(save, &QPushButton::clicked, this, &TUhfWindow::SaveLayout);
    auto* remove = new QPushButton(tr("刪除格式"));
    remove->setObjectName(QStringLiteral("btnRemoveLayout"));
    remove->setAutoDefault(false);
    connect(remove, &QPushButton::clicked, this, &TUhfWindow::RemoveLayout);
    m_layoutLine = new QLabel;
    m_layoutLine->setObjectName(QStringLiteral("lblLayout"));
    m_layoutLine->setTextInteractionFlags(Qt::TextSelectableByMouse);
    m_layoutLine->setWordWrap(true);

    auto* fields = new QHBoxLayout;
    fields->addWidget(m_layoutName);
    fields->addWidget(m_layoutPattern, 1);
    fields->addWidget(save);
    fields->addWidget(remove);
    auto* notation = new QLabel(tr("自訂格式:F 場碼、I 或 C 卡號、L 發行次數、M OEM 碼,大寫歸偶同位 E、小寫歸奇同位 O;"
                                   "P 在頭是偶同位、在尾是奇同位;0、1 是固定的位元"));
    notation->setWordWrap(true);
    auto* editor = new QVBoxLayout;
    editor->addWidget(notation);
    editor->addLayout(fields);
    editor->addWidget(m_layoutLine);
    return editor;
}

// Fills the box with the built-in formats first and the saved layouts after them, an order
// ChosenFormat() and SaveLayout() both count on. The layouts listed are kept in m_listedLayouts,
// so that an index in the box keeps meaning the same layout until the next call.
void TUhfWindow::ListFormats()
{
    const int chosen = m_format->currentIndex();
    m_listedLayouts = m_session.Layouts().Layouts();
    m_format->clear();
    for (const TWiegandFormat& format : WiegandFormats) {
        m_format->addItem(FromUtf8(format.Name + "  " + TranslatedText("wiegand", format.Title.c_str())));
    }
    for (const TWiegandFormat& layout : *m_listedLayouts) {
        m_format->addItem(FromUtf8(layout.Name + "  " + layout.Title));
    }
    // Keeps the chosen place where it can. A new box has index -1, which becomes 0; if the last of
    // 12 entries was chosen and one is removed, 11 becomes 10.
    m_format->setCurrentIndex(std::min(std::max(chosen, 0), m_format->count() - 1));
}

// Turns the box's index into a format: with 10 built-in formats, index 3 is a built-in one and
// index 12 is the saved layout at 2. Something must be chosen, which ListFormats() sees to. A
// reference to a saved layout is good only while m_listedLayouts is not replaced.
const TWiegandFormat& TUhfWindow::ChosenFormat() const
{
    const auto index = static_cast<std::size_t>(m_format->currentIndex());
    return index < WiegandFormats.size() ? WiegandFormats[index] : (*m_listedLayouts)[index - WiegandFormats.size()];
}

// A layout chosen to encode with is ready to be changed or removed.
void TUhfWindow::ShowChosenLayout()
{
    // Built-in formats cannot be edited here, so choosing one leaves the two fields as they are.
    if (static_cast<std::size_t>(m_format->currentIndex()) < WiegandFormats.size()) return;
    m_layoutName->setText(FromUtf8(ChosenFormat().Name));
    // A saved layout's title is its pattern, so it can go back into the field it is edited in.
    m_layoutPattern->setText(FromUtf8(ChosenFormat().Title));
}

void TUhfWindow::SaveLayout()
{
    QString name;
    try {
        // A pattern or name that is refused arrives as an exception. Its text is shown, and the
        // fields stay as typed so that the operator can correct them.
        name = m_session.Layouts().Save(m_layoutName->text(), m_layoutPattern->text());
    } catch (const TFrameError& error) {
        m_layoutLine->setText(FromUtf8(error.what()));
        return;
    }
    // The field takes the name Save() returns, so that RemoveLayout(), which goes by this field,
    // looks for the name as it was stored.
    m_layoutName->setText(name);
    // Needs the new layout to be in m_listedLayouts already. ListFormats() puts it there when the
    // layouts' Changed signal arrives, so that signal has to be handled before Save() returns.
    const TWiegandFormat& saved = *FindWiegandFormat(name.toStdString(), *m_listedLayouts);
    // The distance from the start of the list is the layout's place in it: with 10 built-in
    // formats, the third saved layout is at 10 + 2 = 12. This holds only while `saved` is an
    // element of m_listedLayouts itself, not a copy.
    m_format->setCurrentIndex(static_cast<int>(WiegandFormats.size()) + static_cast<int>(&saved - m_listedLayouts->data()));
    m_layoutLine->setText(tr("已儲存格式 %1 (%n 個位元):解碼、編碼和批次視窗的韋根框欄都會用到", nullptr, saved.Bits)
                              .arg(FromUtf8(saved.Name)));
}

void TUhfWindow::RemoveLayout()
{
    // Goes by the name in the field, not by the format chosen in the box. The box is brought up to
    // date through the Changed signal, not here.
    const QString name = m_layoutName->text().trimmed();
    m_layoutLine->setText(m_session.Layouts().Remove(name) ? tr("已刪除格式 %1").arg(name)
                                                           : tr("沒有名為「%1」的自訂格式").arg(name));
}

QWidget* TUhfWindow::BuildFinderTab()
{
    m_first = new QLineEdit;
    m_first->setObjectName(QStringLiteral("ediFirst"));
    m_first->setPlaceholderText(tr("讀卡機、標籤或卡片上的號碼"));
    m_second = new QLineEdit;
    m_second->setObjectName(QStringLiteral("ediSecond"));
    m_second->setPlaceholderText(tr("控制器或軟體顯示的號碼"));
    auto* find = new QPushButton(tr("比對"));
    find->setObjectName(QStringLiteral("btnMatch"));
    connect(find, &QPushButton::clicked, this, &TUhfWindow::FindLinks);
    // Enter starts the search from the second field only, so a reader that ends its number with
    // Enter can fill the first field without setting off a search on half the input.
    connect(m_second, &QLineEdit::returnPressed, this, &TUhfWindow::FindLinks);
    m_links = new QPlainTextEdit;
    m_links->setObjectName(QStringLiteral("memLinks"));
    m_links->setReadOnly(true);
    m_links->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));

    auto* form = new QFormLayout;
    form->addRow(tr("卡片這邊"), m_first);
    form->addRow(tr("控制器這邊"), m_second);
    form->addRow(find);
    auto* tab = new QWidget;
    auto* layout = new QVBoxLayout(tab);
    layout->addLayout(form);
    layout->addWidget(m_links, 1);
    return tab;
}

TUhfOptions TUhfWindow::Options() const
{
    TUhfOptions options;
    options.DropPc = m_dropPc->isChecked();
    // Without the tick FirstByte stays unset, which is different from 1: unset means the last
    // bytes of the tag, while 1 counts from its first byte. The number in the disabled box is kept
    // for the next tick.
    if (m_hasStart->isChecked()) options.FirstByte = m_start->value();
    options.Reverse = m_reverse->isChecked();
    options.Invert = m_invert->isChecked();
    return options;
}

// Stores the choices at once but leaves the reading of the tags to the timer. Closing the window
// before the timer fires loses no setting, and stepping through the start byte does not read a
// long list again at each step.
void TUhfWindow::OptionsChanged()
{
    m_start->setEnabled(m_hasStart->isChecked());
    QSettings settings;
    settings.setValue(QStringLiteral("uhf/dropPc"), m_dropPc->isChecked());
    settings.setValue(QStringLiteral("uhf/hasStart"), m_hasStart->isChecked());
    settings.setValue(QStringLiteral("uhf/start"), m_start->value());
    settings.setValue(QStringLiteral("uhf/reverse"), m_reverse->isChecked());
    settings.setValue(QStringLiteral("uhf/invert"), m_invert->isChecked());
    m_optionsSettle->start();
}

void TUhfWindow::ClearAsked()
{
    // A list still being loaded may have no rows yet, so an empty table alone is not a reason to
    // do nothing.
    if (m_model->Batch().Rows().empty() && !m_session.IsLoading(TSession::TKind::Tags)) return;
    if (const std::size_t unexported = m_session.Unexported(TSession::TKind::Tags); unexported > 0) {
        const auto answer = QMessageBox::question(
            this, tr("清除"),
            tr("這 %n 個標籤還沒有匯出或複製。仍要清除?(它們仍保存在最近的記錄中)", nullptr, static_cast<int>(unexported)));
        // Only a clear Yes goes on; closing the question by Escape counts as No and keeps the
        // rows.
        if (answer != QMessageBox::Yes) return;
    }
    m_session.Clear(TSession::TKind::Tags);
    // The columns would otherwise keep the widths of the rows just cleared, as fitting never
    // narrows them.
    m_tagTable->ForgetFit();
    ShowLanded();
}

// Takes the copy shortcut away from the table, whose own handling would put only the current cell
// on the clipboard. Returning true stops the key there; every other event goes on as usual.
bool TUhfWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_tagTable && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent*>(event)->matches(QKeySequence::Copy)) {
        CopyRows();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// A line at a time is a reader scanning; more is a list.
void TUhfWindow::AddTags(const QString& text)
{
    // Trimming comes first, so that a single tag followed by a line break still counts as one
    // scan. Only a break left between two tags makes it a list.
    const QString tags = text.trimmed();
    if (tags.isEmpty()) return;
    if (tags.contains(QLatin1Char('\n')) || tags.contains(QLatin1Char('\r'))) {
        m_session.AddPastedList(TSession::TKind::Tags, tags);
    } else {
        m_session.AddScanned(TSession::TKind::Tags, tags);
    }
}

void TUhfWindow::OpenFile(const QString& path)
{
    m_session.OpenFile(TSession::TKind::Tags, path);
}

void TUhfWindow::ShowLanded(TBatchTableView::TNewest newest)
{
    m_tagTable->FitColumns();
    m_tagTable->ShowNewestRow(newest);
    ShowByteMap();
    ShowSummary();
}

void TUhfWindow::ShowSummary()
{
    const TBatchCounts& counts = m_model->Batch().Counts();
    const std::size_t rows = m_model->Batch().Rows().size();
    m_summary->setText(tr("共 %1 列:標籤 %2、不是標籤 %3;重覆 %4、衝突 %5")
                           .arg(rows)
                           .arg(counts.Converted)
                           .arg(rows - counts.Converted)
                           .arg(counts.Repeats)
                           .arg(counts.Clashes));
}

// The last tag's bytes, numbered from 1, with those W34 takes on a blue
// ground and those W26 takes in bold.
void TUhfWindow::ShowByteMap()
{
    const std::vector<TBatchRow>& rows = m_model->Batch().Rows();
    if (rows.empty()) {
        m_byteMap->setText(tr("位元組對照:加入標籤後顯示讀卡機送出的位元組"));
        return;
    }
    // Reads the row's original input again with the session's options, not with the boxes as they
    // stand. While a change is still settling, the map therefore agrees with the table beside it.
    const TTagReading tag = ReadTag(rows.back().Input, m_session.TagOptions());
    if (!tag.Error.empty()) {
        // The label shows rich text, so a message has to be escaped, or a < in it would be taken
        // as markup.
        m_byteMap->setText(FromUtf8(tag.Error).toHtmlEscaped());
        return;
    }
    QString map = QStringLiteral("<table cellspacing=\"3\" cellpadding=\"3\" style=\"font-size:large\"><tr>");
    QString numbers = QStringLiteral("<tr>");
    for (int i = 0; i < static_cast<int>(tag.Epc.size()); ++i) {
        // Both ranges count from 0 and leave out their end, while the numbers below count from 1.
        // If W34First is 8 and W34Bytes is 4, i from 8 to 11 gets the blue ground, over the
        // numbers 9 to 12. The ranges may overlap, so a byte can be both blue and bold.
        const bool w34 = i >= tag.W34First && i < tag.W34First + W34Bytes;
        const bool w26 = i >= tag.W26First && i < tag.W26First + W26Bytes;
        const auto byte = tag.Epc[static_cast<std::size_t>(i)];
        // Padded to two digits, so that a byte of 10 shows as 0A and the cells stay equally wide.
        const QString hex = QStringLiteral("%1").arg(byte, 2, 16, QLatin1Char('0')).toUpper();
        map += QStringLiteral("<td align=\"center\" style=\"%1\">%2</td>")
                   .arg(w34 ? QStringLiteral("background-color:#BBDEFB;") : QString(),
                        w26 ? QStringLiteral("<b>%1</b>").arg(hex) : hex);
        numbers += QStringLiteral("<td align=\"center\"><small>%1</small></td>").arg(i + 1);
    }
    map += QStringLiteral("</tr>") + numbers + QStringLiteral("</tr></table>");
    m_byteMap->setText(tr("位元組對照 (藍底:W34 的4個位元組;粗體:W26 的3個位元組):") + map);
}

void TUhfWindow::CopyRows()
{
    // An empty result needs no message here, because the table has already told the operator
    // through the error box.
    if (const auto rows = m_tagTable->CopyRows(m_errors)) {
        statusBar()->showMessage(tr("已複製 %n 列", nullptr, static_cast<int>(*rows)), 5000);
    }
}

bool TUhfWindow::Export(const QString& path, TBatchTableView::TFileKind kind, TBatchTableView::TRowsWritten rows)
{
    // False covers a cancelled export as well as a failed one. A failure has been reported by then
    // and a cancel was the operator's own doing, so neither gets a message here.
    if (!m_tagTable->Export(path, kind, rows, m_errors)) return false;
    statusBar()->showMessage(tr("已匯出到 %1").arg(QDir::toNativeSeparators(path)), 5000);
    return true;
}

bool TUhfWindow::ExportCsv(const QString& path)
{
    return Export(path, TBatchTableView::TFileKind::Csv, TBatchTableView::TRowsWritten::Shown);
}

bool TUhfWindow::ExportXlsx(const QString& path)
{
    return Export(path, TBatchTableView::TFileKind::Xlsx, TBatchTableView::TRowsWritten::Shown);
}

bool TUhfWindow::ChooseAndExportEverything()
{
    // Unlike the export button, this writes every row and column, even those a filter or the
    // column menu hides; the title therefore counts the whole batch. A cancelled file dialog gives
    // an empty path and returns false without writing.
    const QString path = m_tagTable->AskExportPath(
        tr("UHF標籤.csv"), tr("匯出全部 %n 個標籤 (所有欄位)", nullptr, static_cast<int>(m_model->Batch().Rows().size())));
    return !path.isEmpty() && Export(path, TBatchTableView::FileKindOf(path), TBatchTableView::TRowsWritten::Every);
}

// Fills the table in one of three ways: a row for each format that reads the frame, or the reasons
// why none does, or the single reason why the text is not a frame. Reasons go in the last column
// with the others left empty, so each row has the seven cells the titles call for.
void TUhfWindow::DecodeFrameText()
{
    TTextTable table{{tr("格式 (format)").toStdString(), tr("場碼 (facility)").toStdString(), tr("卡號 (card)").toStdString(),
                      tr("發行次數 (issue)").toStdString(), tr("OEM 碼 (oem)").toStdString(),
                      tr("同位檢查 (parity)").toStdString(), tr("問題 (problem)").toStdString()},
                     {}};
    // A field the format lacks becomes an empty cell, so it cannot be mistaken for a field whose
    // value is 0.
    const auto number = [](const std::optional<std::uint64_t>& value) { return value ? std::to_string(*value) : ""; };
    m_frameMatched->clear();
    try {
        const TFrame frame = ReadFrame(m_frameInput->text().toStdString());
        // Held until the rows are written: each reading points to its format, which may be one of
        // these layouts, and the pointer must not outlive them.
        const std::shared_ptr<const TWiegandLayouts> layouts = m_session.Layouts().Layouts();
        const TFrameDecoding decoding = DecodeFrame(frame, *layouts);
        for (const TFrameReading& reading : decoding.Readings) {
            table.Rows.push_back({reading.Format->Name, number(reading.Facility), std::to_string(reading.Card),
                                  number(reading.IssueLevel), number(reading.Oem),
                                  (reading.ParityHolds ? tr("相符") : tr("不符")).toStdString(), reading.Failure});
        }
        if (decoding.Readings.empty()) {
            for (const std::string& failure : decoding.Failures) table.Rows.push_back({"", "", "", "", "", "", failure});
        } else {
            // Set only when there are readings. The label was cleared before decoding, so a frame
            // that fails does not keep the line of the one before it.
            m_frameMatched->setText(FromUtf8(MatchedLine(frame, decoding)));
        }
    } catch (const TFrameError& error) {
        table.Rows.push_back({"", "", "", "", "", "", error.what()});
    }
    // Reached after a failure too, since the exception has been turned into a row by then.
    Fill(*m_frameTable, table);
    // The next frame is typed afresh; this one is named where its readings are.
    statusBar()->showMessage(tr("韋根框「%1」的解讀").arg(m_frameInput->text().trimmed()));
    m_frameInput->clear();
}

void TUhfWindow::EncodeFrameFields()
{
    const TWiegandFormat& format = ChosenFormat();
    const auto card = Decimal(m_card->text());
    const auto facility = Decimal(m_facility->text());
    // The card number is required for every format, the facility code only where the format has
    // bits for it. An empty facility field is fine when Facility.Length is 0.
    if (!card || (format.Facility.Length > 0 && !facility)) {
        m_encoded->setText(tr("請輸入十進位的場碼和卡號"));
        return;
    }
    // Fields the format does not have are left out, whatever was typed in
    // them for another format.
    TCardFields fields{format.Facility.Length > 0 ? facility : std::nullopt, *card, std::nullopt, std::nullopt};
    if (format.IssueLevel.Length > 0) fields.IssueLevel = Decimal(m_issueLevel->text());
    if (format.Oem.Length > 0) fields.Oem = Decimal(m_oem->text());
    try {
        const TFrame frame = EncodeFrame(format, fields);
        // Two lines: the bits themselves, then the same frame in hex with its bit count.
        m_encoded->setText(FromUtf8(FrameBinary(frame) + "\n" + FrameHexWithBits(frame)));
    } catch (const TFrameError& error) {
        m_encoded->setText(FromUtf8(error.what()));
    }
}

void TUhfWindow::FindLinks()
{
    // Either number may turn out to be unreadable; the reason then replaces the results, so an
    // earlier answer does not stay beside new input.
    try {
        const TMatchResult result =
            FindTransforms(m_first->text().toStdString(), m_second->text().toStdString(), *m_session.Layouts().Layouts());
        QString text;
        for (const TTransform& transform : result.Transforms) {
            text += FromUtf8(transform.Sentence + "  [" + transform.Key + "]\n");
        }
        // With no link found, both numbers are set one above the other in hex and in binary. The
        // box's fixed-width font lines the digits up, so the operator can compare them by eye.
        if (result.Transforms.empty()) {
            text = tr("找不到能把第一個號碼變成第二個的轉換。兩個號碼對照:\n\n") +
                   tr("16進位  %1\n        %2\n\n二進位  %3\n        %4\n")
                       .arg(FromUtf8(result.First.Hex), FromUtf8(result.Second.Hex), FromUtf8(result.First.Binary),
                            FromUtf8(result.Second.Binary));
        }
        m_links->setPlainText(text);
    } catch (const TFrameError& error) {
        m_links->setPlainText(FromUtf8(error.what()));
    }
}

} // namespace cardcode
