#include "session/batch_table_model.h"

#include "batch/batch_export.h"
#include "batch/frame_column.h"
#include "files/utf8_text.h"

#include <algorithm>


namespace cardcode {
namespace {

// A table of fewer rows sorts at once, in well under a tenth of a second.
constexpr std::size_t SortedAsLongWorkFrom = 200000;
constexpr std::size_t RowsShownTogether = 4096;

// A line of a megabyte would take the table's layout with it; the whole
// text is in the tooltip (up to a page) and in every export.
constexpr int ShownCharacters = 200;
constexpr int TooltipCharacters = 2000;

QString Cut(const QString& text, int characters)
{
    return text.size() <= characters ? text : text.left(characters) + QStringLiteral("…");
}

} // namespace

TBatchTableModel::TBatchTableModel(std::vector<TBatchColumn> columns, TFlagRuleMaker flagRule, QObject* parent)
    : QAbstractTableModel(parent), m_batch(flagRule), m_columns(std::move(columns)), m_madeColumns(m_columns.size())
{
}

void TBatchTableModel::SetFrameLayouts(std::shared_ptr<const TWiegandLayouts> layouts)
{
    beginResetModel();
    const bool sortedByFrame = m_sortColumn >= static_cast<int>(m_madeColumns);
    if (sortedByFrame) m_sortColumn = -1;
    m_columns.resize(m_madeColumns);
    for (const TBatchColumn column : FrameColumns(*layouts)) m_columns.push_back(column);
    if (IsBeingRead()) m_layoutsBeingRead.push_back(m_layouts);
    m_layouts = std::move(layouts);
    ShowRows();
    endResetModel();
    if (sortedByFrame) emit SortKept(-1, Qt::AscendingOrder);
    emit ColumnsChanged();
}

std::size_t TBatchTableModel::AddSource(const std::string& name)
{
    m_sourceNames.push_back(name);
    return m_sourceNames.size() - 1;
}

void TBatchTableModel::AddRows(std::vector<TBatchRow> rows)
{
    JoinRows(std::move(rows));
    ShowJoinedRows(TBatch::Everything);
}

void TBatchTableModel::JoinRows(std::vector<TBatchRow> rows)
{
    if (!rows.empty()) m_joinedFirst = m_batch.Join(std::move(rows));
}

std::size_t TBatchTableModel::ShowJoinedRows(std::size_t most)
{
    const std::size_t first = m_batch.FlaggedRows();
    std::size_t left = 0;
    try {
        left = m_batch.FlagJoined(most);
    } catch (const std::bad_alloc&) {
        // The batch is back to the rows it had before these joined, some of
        // which the views may show.
        ShowAfresh();
        throw;
    }
    const std::size_t added = m_batch.FlaggedRows() - first;
    if (added == 0) return left;
    if (!m_onlyAttention && m_sortColumn < 0) {
        // A view of millions of rows does work for every row at each
        // insertion: rows flagged are shown in growing parts, an eighth
        // more at a time, and all of them at the end.
        const std::size_t flagged = m_batch.FlaggedRows();
        const auto shown = static_cast<std::size_t>(m_shownRows);
        if (left == 0 || flagged - shown >= std::max(RowsShownTogether, shown / 8)) {
            beginInsertRows(QModelIndex(), m_shownRows, static_cast<int>(flagged) - 1);
            m_shownRows = static_cast<int>(flagged);
            endInsertRows();
            // Rows shown before now clashing with a new one change colour
            // and flags: one signal for them all, the view repaints what it
            // shows.
            if (!m_batch.EarlierRowsFlagged().empty() || first > m_joinedFirst) {
                emit dataChanged(index(0, 0), index(m_shownRows - 1, columnCount() - 1));
            }
        }
    } else if (left == 0) {
        // Sorted or filtered, the rows joined are placed once, when all are
        // flagged.
        InsertShownRows(m_joinedFirst);
    }
    m_exported.resize(m_batch.FlaggedRows(), false);
    m_unexported += added;
    if (left == 0) m_joinedFirst = m_batch.FlaggedRows();
    emit RowsChanged();
    return left;
}

void TBatchTableModel::ForgetJoinedRows()
{
    m_batch.ForgetJoined();
    m_joinedFirst = m_batch.FlaggedRows();
    ShowAfresh();
}

void TBatchTableModel::ShowAfresh()
{
    beginResetModel();
    m_exported.resize(m_batch.FlaggedRows(), false);
    m_unexported = static_cast<std::size_t>(std::count(m_exported.begin(), m_exported.end(), false));
    m_joinedFirst = m_batch.FlaggedRows();
    ShowRows();
    endResetModel();
    emit RowsChanged();
}

// A few rows (a scan, a short paste) go each into its place, and the rows
// around them and the selection stay; many at once are shown afresh, which
// costs less than as many insertions.
void TBatchTableModel::InsertShownRows(std::size_t first)
{
    constexpr std::size_t MostInsertedOneByOne = 64;
    const std::vector<std::size_t>& earlier = m_batch.EarlierRowsFlagged();
    const bool sortedByFlags = m_sortColumn >= 0 && m_columns[static_cast<std::size_t>(m_sortColumn)] ==
                                                        TBatchColumn::Of(TRowColumn::Flags);
    std::vector<std::size_t> joining;
    if (m_onlyAttention) {
        m_isShown.resize(m_batch.FlaggedRows(), false);
        for (const std::size_t row : earlier) {
            if (!m_isShown[row]) joining.push_back(row);
        }
    }
    for (std::size_t row = first; row < m_batch.FlaggedRows(); ++row) {
        if (!m_onlyAttention || NeedsAttention(m_batch.Rows()[row])) joining.push_back(row);
    }
    if (joining.size() > MostInsertedOneByOne || (sortedByFlags && !earlier.empty())) {
        beginResetModel();
        ShowRows();
        endResetModel();
        return;
    }
    for (const std::size_t row : joining) {
        const std::size_t place =
            m_sortColumn >= 0
                ? SortedPlace(m_batch, *m_shown, row, m_columns[static_cast<std::size_t>(m_sortColumn)],
                              m_sortOrder == Qt::DescendingOrder, m_sourceNames)
                : static_cast<std::size_t>(std::lower_bound(m_shown->begin(), m_shown->end(), row) - m_shown->begin());
        beginInsertRows(QModelIndex(), static_cast<int>(place), static_cast<int>(place));
        std::vector<std::size_t>& shown = ShownForChange();
        shown.insert(shown.begin() + static_cast<std::ptrdiff_t>(place), row);
        if (m_onlyAttention) m_isShown[row] = true;
        m_shownRows = static_cast<int>(shown.size());
        endInsertRows();
    }
    // Earlier rows now clashing show their new flags wherever they are.
    if (!earlier.empty() && m_shownRows > 0) emit dataChanged(index(0, 0), index(m_shownRows - 1, columnCount() - 1));
}

void TBatchTableModel::EndReading()
{
    if (--m_readers > 0) return;
    m_layoutsBeingRead.clear();
    emit ReadingEnded();
}

void TBatchTableModel::ReplaceRows(std::vector<TBatchRow> rows)
{
    beginResetModel();
    m_batch.Clear();
    try {
        m_batch.Add(std::move(rows));
    } catch (...) {
        m_batch.Clear();
        m_exported.clear();
        m_unexported = 0;
        m_joinedFirst = 0;
        ShowRows();
        endResetModel();
        emit RowsChanged();
        throw;
    }
    m_exported.assign(m_batch.Rows().size(), false);
    m_unexported = m_batch.Rows().size();
    m_joinedFirst = m_batch.FlaggedRows();
    ShowRows();
    endResetModel();
    emit RowsChanged();
}

void TBatchTableModel::Clear()
{
    beginResetModel();
    m_batch.Clear();
    m_sourceNames.clear();
    m_shown = std::make_shared<std::vector<std::size_t>>();
    m_isShown.clear();
    m_exported.clear();
    m_unexported = 0;
    m_joinedFirst = 0;
    m_shownRows = 0;
    endResetModel();
    emit RowsChanged();
}

std::size_t TBatchTableModel::RemoveSampleCards()
{
    std::vector<bool> exported;
    for (std::size_t row = 0; row < m_batch.Rows().size(); ++row) {
        if (m_batch.Rows()[row].Reading.Note != TReadingNote::SampleCard) exported.push_back(m_exported[row]);
    }
    beginResetModel();
    const std::size_t removed = m_batch.RemoveSampleCards();
    m_exported = std::move(exported);
    m_unexported = static_cast<std::size_t>(std::count(m_exported.begin(), m_exported.end(), false));
    m_joinedFirst = m_batch.FlaggedRows();
    ShowRows();
    endResetModel();
    emit RowsChanged();
    return removed;
}

void TBatchTableModel::MarkExported(const std::vector<std::size_t>& batchRows)
{
    for (const std::size_t row : batchRows) {
        if (row >= m_exported.size() || m_exported[row]) continue;
        m_exported[row] = true;
        --m_unexported;
    }
}

void TBatchTableModel::SetOnlyAttention(bool onlyAttention)
{
    if (onlyAttention == m_onlyAttention) return;
    beginResetModel();
    m_onlyAttention = onlyAttention;
    ShowRows();
    endResetModel();
}

void TBatchTableModel::sort(int column, Qt::SortOrder order)
{
    const int sortColumn = column < columnCount() ? column : -1;
    if (sortColumn < 0 || !m_longWork || m_batch.FlaggedRows() < SortedAsLongWorkFrom) {
        beginResetModel();
        m_sortColumn = sortColumn;
        m_sortOrder = order;
        ShowRows();
        endResetModel();
        return;
    }
    // Millions of rows take seconds: the order is made on a thread of its
    // own, the batch held still meanwhile, and shown when it is made. The
    // rows stay as they were if the operator cancels, or memory runs out.
    // The rows to sort are listed there too, from the batch held still:
    // millions of them take the window's thread a while just to list.
    std::vector<std::size_t> sorted;
    BeginReading();
    bool made = false;
    try {
        const bool onlyAttention = m_onlyAttention;
        const std::size_t rows = onlyAttention ? m_batch.AttentionRows().size() : m_batch.FlaggedRows();
        made = m_longWork(tr("排序中…"), SortSteps(rows), [&](const std::function<void()>& step) {
            sorted = SortedRows(m_batch, RowsToShow(onlyAttention), m_columns[static_cast<std::size_t>(sortColumn)],
                                order == Qt::DescendingOrder, m_sourceNames, step);
        });
    } catch (const std::bad_alloc&) {
        made = false;
    }
    if (made) {
        beginResetModel();
        m_sortColumn = sortColumn;
        m_sortOrder = order;
        m_shown = std::make_shared<std::vector<std::size_t>>(std::move(sorted));
        m_shownRows = static_cast<int>(m_shown->size());
        endResetModel();
    } else {
        emit SortKept(m_sortColumn, m_sortOrder);
    }
    // Rows waiting to join land after the order is in place.
    EndReading();
}

// Called between a reset's begin and end.
void TBatchTableModel::ShowRows()
{
    m_shown = std::make_shared<std::vector<std::size_t>>();
    m_isShown.clear();
    if (!m_onlyAttention && m_sortColumn < 0) {
        m_shownRows = static_cast<int>(m_batch.FlaggedRows());
        return;
    }
    std::vector<std::size_t> rows = RowsToShow(m_onlyAttention);
    if (m_onlyAttention) {
        m_isShown.assign(m_batch.FlaggedRows(), false);
        for (const std::size_t row : rows) m_isShown[row] = true;
    }
    *m_shown = m_sortColumn < 0 ? std::move(rows)
                                : SortedRows(m_batch, std::move(rows), m_columns[static_cast<std::size_t>(m_sortColumn)],
                                             m_sortOrder == Qt::DescendingOrder, m_sourceNames);
    m_shownRows = static_cast<int>(m_shown->size());
}

// The rows the filter lets through, in the batch's order.
std::vector<std::size_t> TBatchTableModel::RowsToShow(bool onlyAttention) const
{
    return onlyAttention ? m_batch.AttentionRows() : EveryRow(m_batch);
}

std::size_t TBatchTableModel::BatchRow(int row) const
{
    const auto shown = static_cast<std::size_t>(row);
    return m_onlyAttention || m_sortColumn >= 0 ? (*m_shown)[shown] : shown;
}

int TBatchTableModel::ShownRow(std::size_t batchRow) const
{
    if (!m_onlyAttention && m_sortColumn < 0) return static_cast<int>(batchRow);
    const auto found = std::find(m_shown->begin(), m_shown->end(), batchRow);
    return found == m_shown->end() ? -1 : static_cast<int>(found - m_shown->begin());
}

std::shared_ptr<const std::vector<std::size_t>> TBatchTableModel::ShownRowsHeld() const
{
    return ShowsBatchOrder() ? nullptr : m_shown;
}

// Only the window's thread holds the list to hand it on, so a count of one
// says nobody else has it.
std::vector<std::size_t>& TBatchTableModel::ShownForChange()
{
    if (m_shown.use_count() > 1) m_shown = std::make_shared<std::vector<std::size_t>>(*m_shown);
    return *m_shown;
}

bool TBatchTableModel::IsFlagged(std::size_t batchRow) const
{
    const TBatchRow& r = m_batch.Rows()[batchRow];
    return r.RepeatOf || r.Clash32 || r.Clash24 || r.MatchesSeveral;
}

int TBatchTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_shownRows;
}

int TBatchTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant TBatchTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return {};
    const std::size_t row = BatchRow(index.row());
    const TBatchColumn column = m_columns[static_cast<std::size_t>(index.column())];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole: {
        const QString text = FromUtf8(RowTexts(m_batch, row, {column}, m_sourceNames).front());
        return Cut(text, role == Qt::DisplayRole ? ShownCharacters : TooltipCharacters);
    }
    case MarkRole: {
        const TBatchRow& r = m_batch.Rows()[row];
        if (r.Clash32 || r.Clash24 || r.MatchesSeveral) return Clash;
        if (r.RepeatOf) return Repeat;
        if (NeedsAttention(r)) return NotConverted;
        return Plain;
    }
    default: return {};
    }
}

QVariant TBatchTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const TBatchColumn column = m_columns[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) return FromUtf8(ColumnShortTitle(column));
    if (role == Qt::ToolTipRole) return FromUtf8(ColumnTitle(column));
    return {};
}

} // namespace cardcode
