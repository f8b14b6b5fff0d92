#pragma once

#include "batch/batch.h"
#include "batch/batch_table.h"

#include <QAbstractTableModel>
#include <QSortFilterProxyModel>

#include <string>
#include <vector>

namespace cardcode {

// The batch as the window's table: one row per row of the batch, a column
// for every column of AllBatchColumns(); which of them show, and in what
// order, is the view's header's business.
class TBatchTableModel : public QAbstractTableModel {
public:
    explicit TBatchTableModel(QObject* parent = nullptr);

    const TBatch& Batch() const { return m_batch; }
    const std::vector<std::string>& SourceNames() const { return m_sourceNames; }

    // A new input, by the name rows from it are shown with; rows read from
    // it carry the number returned as their source.
    std::size_t AddSource(const std::string& name);
    // Throws std::bad_alloc, with the table as it was, when memory runs out.
    void AddRows(std::vector<TBatchRow> rows);
    void Clear();

    bool IsFlagged(int row) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    TBatch m_batch;
    int m_shownRows = 0; // the batch's rows the views have been told of
    std::vector<std::string> m_sourceNames;
    std::vector<TBatchColumn> m_columns = AllBatchColumns();
};

// Shows every row, or only the repeats and clashes.
class TFlaggedRowsFilter : public QSortFilterProxyModel {
public:
    explicit TFlaggedRowsFilter(QObject* parent = nullptr) : QSortFilterProxyModel(parent) {}

    void SetOnlyFlagged(bool onlyFlagged);

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const override;

private:
    bool m_onlyFlagged = false;
};

} // namespace cardcode
