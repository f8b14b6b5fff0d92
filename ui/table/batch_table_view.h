#pragma once

#include "batch/batch_export.h"
#include "batch/batch_table.h"

#include <QString>
#include <QStringList>
#include <QTableView>

#include <functional>
#include <optional>
#include <vector>

class QMenu;

namespace cardcode {

class TBatchTableModel;
class TErrorBox;

// A batch as a table an operator works with: the columns chosen in a menu
// (the header's context menu, or ColumnMenu() on a button), moved, and
// remembered under a settings group; sorted by a click on a header; fitted
// to the rows as they arrive; the rows shown copied for spreadsheets.
class TBatchTableView : public QTableView {
    Q_OBJECT

public:
    using TShownAtFirst = std::function<bool(TBatchColumn)>;

    TBatchTableView(TBatchTableModel& model, const QString& settingsGroup, TShownAtFirst shownAtFirst,
                    QWidget* parent = nullptr);

    QMenu* ColumnMenu() const { return m_columnMenu; }

    // Each column at least as wide as its widest text in the rows that
    // arrived since the last fit; ForgetFit() starts over, as after a clear.
    void FitColumns();
    void ForgetFit();
    // The row that came last in view, wherever the sort puts it; a row
    // scanned is selected too, so that the operator sees which it is,
    // unless the operator has chosen rows.
    enum class TNewest { InView, Selected };
    void ShowNewestRow(TNewest newest = TNewest::InView);

    // The rows shown (or only those selected), in the columns shown, in
    // their order.
    TBatchTable ShownTable(bool selectedOnly) const;
    // Puts the rows selected (all shown, if none is) on the clipboard as
    // text and as a table for spreadsheets, and counts them as exported.
    // Returns how many; none when they do not fit in memory, which the error
    // box says.
    std::optional<std::size_t> CopyRows(TErrorBox& errors);

    enum class TFileKind { Csv, Xlsx };
    // An Excel workbook for a name ending in .xlsx, CSV for any other.
    static TFileKind FileKindOf(const QString& path);
    // Asks where to export, as CSV or as a workbook, offering the name
    // given; empty if the operator cancels.
    QString AskExportPath(const QString& fileName, const QString& title = QString());
    // The rows shown, in the columns shown, in their order; or every row in
    // every column, in the order they came, whatever shows.
    enum class TRowsWritten { Shown, Every };
    // Writes those rows to the file whole and counts them as exported, or
    // leaves the file as it was and says why in the error box. Returns
    // whether it was written.
    bool Export(const QString& path, TFileKind kind, TRowsWritten rows, TErrorBox& errors);

private:
    std::vector<TBatchColumn> ShownColumns() const;
    void RestoreColumns(const TShownAtFirst& shownAtFirst);
    void RememberColumns();
    void BuildColumnMenu();
    void TakeNewColumns();
    QStringList ColumnKeys() const;

    TBatchTableModel& m_model;
    QString m_columnsKey;
    TShownAtFirst m_shownAtFirst;
    QStringList m_columnKeys; // every column the model had, shown or not, when last told
    QMenu* m_columnMenu = nullptr;
    std::size_t m_fittedRows = 0; // the rows the columns' widths have seen
    std::optional<std::size_t> m_scanSelected; // the batch's row a scan selected
};

} // namespace cardcode
