#include "ui/table/batch_table_view.h"

#include "ui/table/row_colors.h"

#include "batch/batch_export.h"
#include "files/saved_file.h"
#include "files/xlsx_file.h"
#include "session/batch_table_model.h"
#include "ui/error_box.h"
#include "ui/file_dialogs.h"
#include "ui/table/export_progress.h"
#include "files/utf8_text.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFileInfo>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalBlocker>
#include <QStringList>

#include <algorithm>
#include <memory>
#include <new>
#include <utility>

namespace cardcode {
namespace {

// Columns are fitted to what arrives from this many of the newest rows: a
// long list's codes are all as wide as its first. A long note or input is
// cut at the widest column, whole in its tooltip, so the codes stay in view.
constexpr std::size_t FittedRows = 2000;
constexpr int WidestColumn = 440;

// The column menu stays open while the operator ticks one column after
// another, by mouse or by Space or Enter.
class TStayOpenMenu : public QMenu {
public:
    using QMenu::QMenu;

protected:
    void mouseReleaseEvent(QMouseEvent* event) override
    {
        if (!TickActive()) QMenu::mouseReleaseEvent(event);
    }
    void keyPressEvent(QKeyEvent* event) override
    {
        const bool ticks = event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (!ticks || !TickActive()) QMenu::keyPressEvent(event);
    }

private:
    bool TickActive()
    {
        QAction* action = activeAction();
        if (!action || !action->isCheckable() || !action->isEnabled()) return false;
        action->trigger();
        return true;
    }
};

// An HTML table for spreadsheets, its cells taken as text so that their
// leading zeros survive the paste: one style rule for the whole table, as
// Excel reads it (mso-number-format), so that a copy grows with its text
// and no more. Every line is a row, an empty one too.
std::string HtmlTable(std::string_view tsv)
{
    std::string html = "<html><head><meta charset=\"utf-8\"><style>td{mso-number-format:\"\\@\";}</style>"
                       "</head><body><table>";
    html.reserve(tsv.size() * 2);
    while (!tsv.empty()) {
        const std::size_t end = std::min(tsv.find('\n'), tsv.size());
        std::string_view line = tsv.substr(0, end);
        tsv.remove_prefix(std::min(end + 1, tsv.size()));
        html += "<tr>";
        for (;;) {
            const std::size_t tab = line.find('\t');
            html += "<td>";
            html += FromUtf8(line.substr(0, tab)).toHtmlEscaped().toStdString();
            html += "</td>";
            if (tab == std::string_view::npos) break;
            line.remove_prefix(tab + 1);
        }
        html += "</tr>";
    }
    return html + "</table></body></html>";
}

} // namespace

TBatchTableView::TBatchTableView(TBatchTableModel& model, const QString& settingsGroup, TShownAtFirst shownAtFirst,
                                 QWidget* parent)
    : QTableView(parent), m_model(model), m_columnsKey(settingsGroup + QStringLiteral("/columns")),
      m_shownAtFirst(std::move(shownAtFirst))
{
    auto* colors = new TRowColors(this);
    colors->setSourceModel(&m_model);
    setModel(colors);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
    horizontalHeader()->setSectionsMovable(true);
    horizontalHeader()->setContextMenuPolicy(Qt::CustomContextMenu);
    // A click on a header sorts by that column; the order of arrival is
    // where a table starts.
    horizontalHeader()->setSortIndicator(-1, Qt::AscendingOrder);
    setSortingEnabled(true);
    m_model.SetLongWork([this](const QString& label, std::size_t steps, const auto& work) {
        return RunWithProgress(window(), label, steps, [&](TExportProgress& progress) { work([&] { progress.Step(); }); });
    });
    connect(&m_model, &TBatchTableModel::SortKept, this, [this](int column, Qt::SortOrder order) {
        // Put back without sorting again.
        const QSignalBlocker quiet(horizontalHeader());
        horizontalHeader()->setSortIndicator(column, order);
    });

    // A reset (a sort, 清除) leaves nothing selected, a scan's row neither.
    connect(&m_model, &QAbstractItemModel::modelReset, this, [this] { m_scanSelected.reset(); });

    RestoreColumns(m_shownAtFirst);
    m_columnKeys = ColumnKeys();
    BuildColumnMenu();
    connect(&m_model, &TBatchTableModel::ColumnsChanged, this, &TBatchTableView::TakeNewColumns);
    connect(horizontalHeader(), &QHeaderView::customContextMenuRequested, this,
            [this](const QPoint& at) { m_columnMenu->exec(horizontalHeader()->mapToGlobal(at)); });
    connect(horizontalHeader(), &QHeaderView::sectionMoved, this, &TBatchTableView::RememberColumns);
    resizeColumnsToContents();
    FitColumns();
}

// The columns the operator chose, in their order, last time; the default
// columns the first time.
void TBatchTableView::RestoreColumns(const TShownAtFirst& shownAtFirst)
{
    const QStringList keys = QSettings().value(m_columnsKey).toStringList();
    const std::vector<TBatchColumn>& columns = m_model.Columns();
    QHeaderView* header = horizontalHeader();
    for (std::size_t column = 0; column < columns.size(); ++column) {
        const bool shown = keys.isEmpty() ? shownAtFirst(columns[column]) : keys.contains(FromUtf8(ColumnKey(columns[column])));
        setColumnHidden(static_cast<int>(column), !shown);
    }
    for (int place = 0; place < keys.size(); ++place) {
        for (std::size_t column = 0; column < columns.size(); ++column) {
            if (FromUtf8(ColumnKey(columns[column])) == keys[place]) {
                header->moveSection(header->visualIndex(static_cast<int>(column)), place);
            }
        }
    }
}

void TBatchTableView::RememberColumns()
{
    QStringList keys;
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical)) keys << FromUtf8(ColumnKey(m_model.Columns()[static_cast<std::size_t>(logical)]));
    }
    QSettings().setValue(m_columnsKey, keys);
}

QStringList TBatchTableView::ColumnKeys() const
{
    QStringList keys;
    for (const TBatchColumn column : m_model.Columns()) keys << FromUtf8(ColumnKey(column));
    return keys;
}

// A layout's frame column comes when the operator saves the layout, to be
// seen; the other columns stay as chosen.
void TBatchTableView::TakeNewColumns()
{
    QStringList shown = QSettings().value(m_columnsKey).toStringList();
    if (!shown.isEmpty()) {
        for (const QString& key : ColumnKeys()) {
            if (!m_columnKeys.contains(key) && !shown.contains(key)) shown << key;
        }
        QSettings().setValue(m_columnsKey, shown);
    }
    m_columnKeys = ColumnKeys();
    RestoreColumns(m_shownAtFirst);
    BuildColumnMenu();
    ForgetFit();
    FitColumns();
}

void TBatchTableView::BuildColumnMenu()
{
    if (!m_columnMenu) {
        m_columnMenu = new TStayOpenMenu(tr("欄位"), this);
        m_columnMenu->setObjectName(QStringLiteral("mnuColumns"));
    }
    m_columnMenu->clear();
    for (int column = 0; column < m_model.columnCount(); ++column) {
        QAction* toggle = m_columnMenu->addAction(FromUtf8(ColumnTitle(m_model.Columns()[static_cast<std::size_t>(column)])));
        toggle->setCheckable(true);
        toggle->setChecked(!isColumnHidden(column));
        connect(toggle, &QAction::toggled, this, [this, column](bool shown) {
            setColumnHidden(column, !shown);
            RememberColumns();
            if (shown) {
                m_fittedRows = 0;
                FitColumns();
            }
        });
    }
}

// Measured on the rows not measured yet (the newest of them only); columns
// never narrow while rows arrive, so the table holds still under the
// operator's eyes.
void TBatchTableView::FitColumns()
{
    const TBatch& batch = m_model.Batch();
    const std::size_t rows = batch.Rows().size();
    const std::size_t first = std::max(m_fittedRows, rows > FittedRows ? rows - FittedRows : 0);
    m_fittedRows = rows;
    std::vector<int> shown;
    std::vector<TBatchColumn> columns;
    for (int column = 0; column < m_model.columnCount(); ++column) {
        if (isColumnHidden(column)) continue;
        shown.push_back(column);
        columns.push_back(m_model.Columns()[static_cast<std::size_t>(column)]);
    }
    std::vector<std::string> widest(columns.size());
    for (std::size_t row = first; row < rows; ++row) {
        std::vector<std::string> texts = RowTexts(batch, row, columns, m_model.SourceNames());
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i].size() > widest[i].size()) widest[i] = std::move(texts[i]);
        }
    }
    const QFontMetrics metrics = fontMetrics();
    constexpr int Padding = 16;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        const int width = std::min(WidestColumn, metrics.horizontalAdvance(FromUtf8(widest[i]).left(200)) + Padding);
        if (width > columnWidth(shown[i])) setColumnWidth(shown[i], width);
    }
}

void TBatchTableView::ShowNewestRow(TNewest newest)
{
    const std::size_t rows = m_model.Batch().Rows().size();
    const int shown = rows == 0 ? -1 : m_model.ShownRow(rows - 1);
    if (shown >= 0) scrollTo(model()->index(shown, 0));
    if (newest == TNewest::InView) return;
    const QModelIndexList selected = selectionModel()->selectedRows();
    const bool scansOwn = selected.size() == 1 && m_scanSelected &&
                          m_model.BatchRow(selected.front().row()) == *m_scanSelected;
    if (!selected.isEmpty() && !scansOwn) return;
    if (shown < 0) {
        // Filtered out: the row an earlier scan selected is no longer news.
        clearSelection();
        m_scanSelected.reset();
        return;
    }
    selectionModel()->setCurrentIndex(model()->index(shown, 0),
                                      QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    m_scanSelected = rows - 1;
}

void TBatchTableView::ForgetFit()
{
    m_fittedRows = 0;
    resizeColumnsToContents();
}

std::vector<TBatchColumn> TBatchTableView::ShownColumns() const
{
    std::vector<TBatchColumn> columns;
    const QHeaderView* header = horizontalHeader();
    for (int visual = 0; visual < header->count(); ++visual) {
        const int logical = header->logicalIndex(visual);
        if (!header->isSectionHidden(logical)) columns.push_back(m_model.Columns()[static_cast<std::size_t>(logical)]);
    }
    return columns;
}

TBatchTable TBatchTableView::ShownTable(bool selectedOnly) const
{
    TBatchTable table{m_model.Batch(), m_model.SourceNames(), {}, ShownColumns()};
    const QModelIndexList selected = selectedOnly ? selectionModel()->selectedRows() : QModelIndexList();
    if (selected.isEmpty()) {
        table.Rows.reserve(static_cast<std::size_t>(m_model.rowCount()));
        for (int row = 0; row < m_model.rowCount(); ++row) table.Rows.push_back(m_model.BatchRow(row));
    } else {
        std::vector<int> rows;
        for (const QModelIndex& index : selected) rows.push_back(index.row());
        std::sort(rows.begin(), rows.end());
        for (const int row : rows) table.Rows.push_back(m_model.BatchRow(row));
    }
    return table;
}

std::optional<std::size_t> TBatchTableView::CopyRows(TErrorBox& errors)
{
    const QModelIndexList selected = selectionModel()->selectedRows();
    const auto rows = selected.isEmpty() ? m_model.rowCount() : static_cast<int>(selected.size());
    try {
        TBatchTable table = ShownTable(true);
        const std::string tsv = TsvText(table, true);
        const QByteArray html = QByteArray::fromStdString(HtmlTable(tsv));
        auto* mime = new QMimeData;
        mime->setData(QStringLiteral("text/html"), html);
        mime->setText(FromUtf8(tsv));
        QApplication::clipboard()->setMimeData(mime);
        m_model.MarkExported(table.Rows);
        return table.Rows.size();
    } catch (const std::bad_alloc&) {
        errors.ShowError(ApplicationTitle(QCoreApplication::applicationFilePath()),
                         tr("記憶體不足,無法複製這 %n 列;請改用匯出", nullptr, rows));
        return std::nullopt;
    }
}

TBatchTableView::TFileKind TBatchTableView::FileKindOf(const QString& path)
{
    return path.endsWith(QLatin1String(".xlsx"), Qt::CaseInsensitive) ? TFileKind::Xlsx : TFileKind::Csv;
}

QString TBatchTableView::AskExportPath(const QString& fileName, const QString& title)
{
    return AskSavePath(window(), title.isEmpty() ? tr("匯出") : title, fileName,
                       tr("CSV (匯入門禁軟體) (*.csv);;Excel 活頁簿 (.xlsx) (*.xlsx)"));
}

bool TBatchTableView::Export(const QString& path, TFileKind kind, TRowsWritten rows, TErrorBox& errors)
{
    const QString title = ApplicationTitle(QCoreApplication::applicationFilePath());
    const bool every = rows == TRowsWritten::Every;
    // Millions of rows take the window's thread a while just to list: they
    // are listed where they are written, from the batch held still, in its
    // own order or in the order shown as the export began (a click on a
    // header or the filter in the moment before the progress shows makes
    // the table a list of its own).
    const std::shared_ptr<const std::vector<std::size_t>> shownRows = every ? nullptr : m_model.ShownRowsHeld();
    TBatchTable table{m_model.Batch(), m_model.SourceNames(), {}, every ? m_model.Columns() : ShownColumns()};
    const std::size_t count = every ? m_model.Batch().FlaggedRows() : static_cast<std::size_t>(m_model.rowCount());
    // The rows are written on a thread of their own; the rows arriving
    // meanwhile wait for it.
    const auto write = [&](TExportProgress& progress) {
        if (shownRows) {
            table.Rows = *shownRows;
        } else {
            table.Rows = EveryRow(m_model.Batch());
            table.Rows.resize(count);
        }
        TTableCells cells = CellsOf(table);
        cells.Row = [row = cells.Row, &progress](std::size_t index) {
            progress.Step();
            return row(index);
        };
        if (kind == TFileKind::Csv) {
            SaveWholeFile(path, [&](const TTextSink& sink) {
                WriteCsv(cells, sink);
                progress.ThrowIfCancelled();
            });
        } else {
            SaveXlsxFile(path, cells, [&progress] { progress.ThrowIfCancelled(); });
        }
    };
    m_model.BeginReading();
    const auto endReading = qScopeGuard([this] { m_model.EndReading(); });
    try {
        const QString label = tr("正在匯出 %n 列到「%1」…", nullptr, static_cast<int>(count))
                                  .arg(QFileInfo(path).fileName());
        if (!RunWithProgress(window(), label, count, write)) return false;
    } catch (const TFileError& error) {
        errors.ShowError(title, tr("無法寫入「%1」:%2").arg(error.Path, error.Reason));
        return false;
    } catch (const std::bad_alloc&) {
        errors.ShowError(title, tr("記憶體不足,無法匯出這 %n 列;檔案沒有寫入", nullptr, static_cast<int>(count)));
        return false;
    }
    m_model.MarkExported(table.Rows);
    return true;
}

} // namespace cardcode
