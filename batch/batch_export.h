#pragma once

#include "batch/batch.h"
#include "batch/batch_table.h"

#include <string>
#include <string_view>
#include <vector>

namespace cardcode {

// What a table of a batch is written from: the batch, its inputs' names, the
// rows to write (indexes, in order) and the columns.
struct TBatchTable {
    const TBatch& Batch;
    const std::vector<std::string>& SourceNames;
    std::vector<std::size_t> Rows;
    std::vector<TBatchColumn> Columns;
};

// The rows of every row in the batch, in order.
std::vector<std::size_t> EveryRow(const TBatch& batch);

// CSV as Excel opens it right: UTF-8 with a byte-order mark (or Excel reads
// the system code page), a header row, fields quoted as RFC 4180 says and
// lines ended with CRLF.
std::string CsvText(const TBatchTable& table);

// Tab-separated lines, as spreadsheets paste them; a tab or line end inside
// a cell becomes a space. With or without the header row.
std::string TsvText(const TBatchTable& table, bool withHeader);

// One JSON array of row objects, for programs (keys in the README).
std::string JsonText(const TBatchTable& table);

// The reason a file could not be written when its disk had no room left.
inline constexpr std::string_view DiskFullReason = "磁碟空間不足 (disk full)";

// Excel holds 1,048,576 rows a sheet: the header and this many cards.
inline constexpr std::size_t XlsxRowsPerSheet = 1048575;

// An Excel workbook in which every cell is text, so leading zeros survive,
// with the header row frozen and columns wide enough to read; rows beyond
// rowsPerSheet go on to further sheets. Written to the path through
// libxlsxwriter; returns an empty text or the reason it failed
// (DiskFullReason when the disk had no room).
std::string WriteXlsx(const TBatchTable& table, const std::string& path, const std::string& scratchFolder,
                      std::size_t rowsPerSheet = XlsxRowsPerSheet);

} // namespace cardcode
