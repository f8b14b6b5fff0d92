#include "ui/batch_table_model.h"

#include "ui/utf8_text.h"

#include <QBrush>
#include <QColor>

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

// Pale enough for the codes on them to read as well as on white.
const QColor RepeatColor(0xFF, 0xE0, 0xB2);
const QColor ClashColor(0xFF, 0xCD, 0xD2);
const QColor NotConvertedColor(0xEE, 0xEE, 0xEE);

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
        return;
    }
    m_batch.Add(std::move(rows));
    beginInsertRows(QModelIndex(), m_shownRows, static_cast<int>(m_batch.Rows().size()) - 1);
    m_shownRows = static_cast<int>(m_batch.Rows().size());
    endInsertRows();
    // Earlier rows now clashing with a new one change colour and flags.
    for (const std::size_t row : m_batch.EarlierRowsFlagged()) {
        emit dataChanged(index(static_cast<int>(row), 0), index(static_cast<int>(row), columnCount() - 1));
    }
}

void TBatchTableModel::Clear()
{
    beginResetModel();
    m_batch.Clear();
    m_sourceNames.clear();
    m_sorted.clear();
    m_shownRows = 0;
    endResetModel();
}

std::size_t TBatchTableModel::RemoveSampleCards()
{
    beginResetModel();
    const std::size_t removed = m_batch.RemoveSampleCards();
    ShowRows();
    endResetModel();
    return removed;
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
    case Qt::BackgroundRole: {
        const TBatchRow& r = m_batch.Rows()[row];
        if (r.Clash32 || r.Clash24) return QBrush(ClashColor);
        if (r.RepeatOf) return QBrush(RepeatColor);
        if (NeedsAttention(r)) return QBrush(NotConvertedColor);
        return {};
    }
    case Qt::ForegroundRole:
        // Coloured rows keep dark text whatever the desktop's colours.
        return NeedsAttention(m_batch.Rows()[row])
                   ? QVariant(QBrush(Qt::black))
                   : QVariant();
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
