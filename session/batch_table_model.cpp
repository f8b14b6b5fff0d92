#include "session/batch_table_model.h"

#include "files/utf8_text.h"

#include <algorithm>


namespace cardcode {
namespace {

// A line of a megabyte would take the table's layout with it; the whole
// text is in the tooltip (up to a page) and in every export.
constexpr int ShownCharacters = 200;
constexpr int TooltipCharacters = 2000;

QString Cut(const QString& text, int characters)
{
    return text.size() <= characters ? text : text.left(characters) + QStringLiteral("…");
}

} // namespace

TBatchTableModel::TBatchTableModel(std::vector<TBatchColumn> columns, QObject* parent)
    : QAbstractTableModel(parent), m_columns(std::move(columns))
{
}

std::size_t TBatchTableModel::AddSource(const std::string& name)
{
    m_sourceNames.push_back(name);
    return m_sourceNames.size() - 1;
}

void TBatchTableModel::AddRows(std::vector<TBatchRow> rows)
{
    if (rows.empty()) return;
    const std::size_t added = rows.size();
    m_exported.reserve(m_batch.Rows().size() + added);
    // The batch takes the rows before the views hear of them: when memory
    // runs out there, the batch is as it was and the views have seen nothing.
    if (m_onlyAttention || m_sortColumn >= 0) {
        beginResetModel();
        try {
            m_batch.Add(std::move(rows));
            ShowRows();
        } catch (...) {
            endResetModel();
            throw;
        }
        endResetModel();
    } else {
        m_batch.Add(std::move(rows));
        beginInsertRows(QModelIndex(), m_shownRows, static_cast<int>(m_batch.Rows().size()) - 1);
        m_shownRows = static_cast<int>(m_batch.Rows().size());
        endInsertRows();
        // Earlier rows now clashing with a new one change colour and flags.
        for (const std::size_t row : m_batch.EarlierRowsFlagged()) {
            emit dataChanged(index(static_cast<int>(row), 0), index(static_cast<int>(row), columnCount() - 1));
        }
    }
    m_exported.resize(m_batch.Rows().size(), false);
    m_unexported += added;
    emit RowsChanged();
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
        ShowRows();
        endResetModel();
        emit RowsChanged();
        throw;
    }
    m_exported.assign(m_batch.Rows().size(), false);
    m_unexported = m_batch.Rows().size();
    ShowRows();
    endResetModel();
    emit RowsChanged();
}

void TBatchTableModel::Clear()
{
    beginResetModel();
    m_batch.Clear();
    m_sourceNames.clear();
    m_sorted.clear();
    m_exported.clear();
    m_unexported = 0;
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
    beginResetModel();
    m_sortColumn = column < columnCount() ? column : -1;
    m_sortOrder = order;
    ShowRows();
    endResetModel();
}

// Called between a reset's begin and end.
void TBatchTableModel::ShowRows()
{
    m_sorted.clear();
    m_shownRows = static_cast<int>(m_onlyAttention ? m_batch.AttentionRows().size() : m_batch.Rows().size());
    if (m_sortColumn < 0) return;
    std::vector<std::size_t> rows = m_onlyAttention ? m_batch.AttentionRows() : std::vector<std::size_t>();
    if (!m_onlyAttention) {
        rows.resize(m_batch.Rows().size());
        for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = i;
    }
    m_sorted = SortedRows(m_batch, std::move(rows), m_columns[static_cast<std::size_t>(m_sortColumn)],
                          m_sortOrder == Qt::DescendingOrder, m_sourceNames);
}

std::size_t TBatchTableModel::BatchRow(int row) const
{
    const auto shown = static_cast<std::size_t>(row);
    if (!m_sorted.empty()) return m_sorted[shown];
    return m_onlyAttention ? m_batch.AttentionRows()[shown] : shown;
}

bool TBatchTableModel::IsFlagged(std::size_t batchRow) const
{
    const TBatchRow& r = m_batch.Rows()[batchRow];
    return r.RepeatOf || r.Clash32 || r.Clash24;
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
        if (r.Clash32 || r.Clash24) return Clash;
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
