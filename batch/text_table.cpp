/*
 * Presents a text table as TTableCells, so that the shared writers serve both kinds of table.
 */
#include "batch/text_table.h"

namespace cardcode {

TTableCells CellsOf(const TTextTable& table)
{
    TTableCells cells;
    cells.Titles = table.Titles;
    cells.RowCount = table.Rows.size();
    // Holds a reference, so the table must outlive the cells; each call copies out one row.
    cells.Row = [&table](std::size_t row) { return table.Rows[row]; };
    return cells;
}

std::string CsvText(const TTextTable& table)
{
    return CsvText(CellsOf(table));
}

std::string TsvText(const TTextTable& table, bool withHeader)
{
    return TsvText(CellsOf(table), withHeader);
}

std::string WriteXlsx(const TTextTable& table, const std::string& path, const std::string& scratchFolder)
{
    return WriteXlsx(CellsOf(table), "results", path, scratchFolder);
}

} // namespace cardcode
