#pragma once

#include "batch/table_cells.h"

#include <string>
#include <vector>

namespace cardcode {

// A table of texts with a header row, for results that are not a batch of
// cards (frames decoded, tags read, transforms found), written the way a
// batch is.
struct TTextTable {
    std::vector<std::string> Titles;
    std::vector<std::vector<std::string>> Rows;
};

TTableCells CellsOf(const TTextTable& table);

// Written as TTableCells are: CSV, TSV, a workbook of sheets named "results".
std::string CsvText(const TTextTable& table);
std::string TsvText(const TTextTable& table, bool withHeader);

std::string WriteXlsx(const TTextTable& table, const std::string& path, const std::string& scratchFolder);

} // namespace cardcode
