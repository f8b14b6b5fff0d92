#pragma once

#include "batch/batch.h"
#include "batch/batch_table.h"
#include "wiegand/wiegand_formats.h"

#include <QAbstractTableModel>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace cardcode {

// A batch as a table: a column for every column it is given (which of them
// show, and in what order, is the view's header's business), and a row for
// every row of the batch, or only for the rows that need the operator's
// attention, in the order they came or sorted by a column. The rows that
// need attention are the batch's own list, so switching costs nothing
// however long the batch; a sorted table is sorted again as rows arrive.
// It also knows which rows went out whole in an export or a copy since
// they last changed.
class TBatchTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    // What a row's colour says, under MarkRole.
    enum TRowMark { Plain, NotConverted, Repeat, Clash };
    static constexpr int MarkRole = Qt::UserRole + 1;

    // The columns it has, in order, and how its rows are flagged:
    // AllBatchColumns() and cards' rule, AllTagColumns() and MakeTagFlags
    // for UHF tags.
    TBatchTableModel(std::vector<TBatchColumn> columns, TFlagRuleMaker flagRule, QObject* parent = nullptr);

    const TBatch& Batch() const { return m_batch; }
    const std::vector<TBatchColumn>& Columns() const { return m_columns; }
    // A frame column for each layout, after the columns it was made with,
    // in place of those of the layouts given before.
    void SetFrameLayouts(std::shared_ptr<const TWiegandLayouts> layouts);
    const std::vector<std::string>& SourceNames() const { return m_sourceNames; }

    // A new input, by the name rows from it are shown with; rows read from
    // it carry the number returned as their source.
    std::size_t AddSource(const std::string& name);
    // Throws std::bad_alloc, with the table as it was, when memory runs out.
    void AddRows(std::vector<TBatchRow> rows);
    // The same a part at a time, for millions of rows: they join, and each
    // ShowJoinedRows flags and shows at most `most` more, returning how many
    // are left. ForgetJoinedRows takes them out again. All throw
    // std::bad_alloc with the table as it was before the rows joined.
    void JoinRows(std::vector<TBatchRow> rows);
    std::size_t ShowJoinedRows(std::size_t most);
    void ForgetJoinedRows();
    // Every row read again (the same inputs and lines, read another way):
    // none of them counts as exported any more.
    void ReplaceRows(std::vector<TBatchRow> rows);
    void Clear();
    std::size_t RemoveSampleCards();

    // While an export reads the rows on another thread, nothing may change
    // them: rows arriving wait (the session holds them) until it ends.
    void BeginReading() { ++m_readers; }
    void EndReading();
    bool IsBeingRead() const { return m_readers > 0; }

    // The rows (of the batch) that went out in an export or a copy.
    void MarkExported(const std::vector<std::size_t>& batchRows);
    std::size_t UnexportedRows() const { return m_unexported; }

    void SetOnlyAttention(bool onlyAttention);
    // Column -1 is the order of arrival.
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;
    // How the window runs work of seconds (sorting millions of rows): on a
    // thread, a progress bar with 取消 showing, the window answering; the
    // work's step tells the bar how far it is, and throws when cancelled.
    // Returns false when the operator cancelled.
    using TLongWork = std::function<bool(const QString& label, std::size_t steps,
                                         const std::function<void(const std::function<void()>& step)>& work)>;
    void SetLongWork(TLongWork longWork) { m_longWork = std::move(longWork); }
    bool OnlyAttention() const { return m_onlyAttention; }
    // The batch's row shown in a row of the table, and where a batch's row
    // shows (-1: not shown).
    std::size_t BatchRow(int row) const;
    int ShownRow(std::size_t batchRow) const;
    // Whether the table shows the batch's rows as they came: neither
    // sorted nor filtered, each row where it is in the batch.
    bool ShowsBatchOrder() const { return !m_onlyAttention && m_sortColumn < 0; }
    // The batch's rows shown, in their order, while the table is sorted or
    // filtered: a list that stays as it is for whoever holds it (an export
    // on another thread), whatever the table shows after. Null while it
    // shows the batch's own order.
    std::shared_ptr<const std::vector<std::size_t>> ShownRowsHeld() const;

    bool IsFlagged(std::size_t batchRow) const;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

signals:
    // Rows joined, were read again, or left: whatever shows counts or a
    // summary shows it anew.
    void RowsChanged();
    // A sort asked for was not made: the rows keep this order.
    void SortKept(int column, Qt::SortOrder order);
    void ReadingEnded();
    // Frame columns came or went.
    void ColumnsChanged();

private:
    void ShowRows();
    void ShowAfresh();
    std::vector<std::size_t> RowsToShow(bool onlyAttention) const;
    void InsertShownRows(std::size_t first);

    TBatch m_batch;
    std::vector<bool> m_exported; // by the batch's rows
    std::size_t m_unexported = 0;
    std::size_t m_joinedFirst = 0; // the first row of those joining, until all are shown
    int m_readers = 0;
    int m_shownRows = 0; // the batch's rows the views have been told of
    bool m_onlyAttention = false;
    int m_sortColumn = -1;
    Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
    std::vector<std::size_t>& ShownForChange();

    // The batch's rows shown, in their order, when not all are or not in
    // the order they came, shared with those holding it (copied before it
    // changes while they do); which of them are shown, when filtered.
    std::shared_ptr<std::vector<std::size_t>> m_shown = std::make_shared<std::vector<std::size_t>>();
    std::vector<bool> m_isShown;
    std::vector<std::string> m_sourceNames;
    std::vector<TBatchColumn> m_columns;
    std::size_t m_madeColumns; // those it was made with, before the frame columns
    std::shared_ptr<const TWiegandLayouts> m_layouts;
    // Layouts replaced while an export read the columns pointing into them.
    std::vector<std::shared_ptr<const TWiegandLayouts>> m_layoutsBeingRead;
    TLongWork m_longWork;
};

} // namespace cardcode
