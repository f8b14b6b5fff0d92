#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace cardcode {

// A table as its exports take it: a header row and rows of texts, made one
// row at a time, so that a batch of a million cards is never held as text.
struct TTableCells {
    std::vector<std::string> Titles;
    std::size_t RowCount = 0;
    std::function<std::vector<std::string>(std::size_t row)> Row;
    // Rows whose texts may be the widest (flags, notes) wherever they come:
    // measured for the workbook's column widths beside the first rows.
    std::function<bool(std::size_t row)> MayBeWide = [](std::size_t) { return false; };
};

// Where a table's text goes as it is made: handed on in pieces of some tens
// of kilobytes, so that a large table is never held whole as text.
using TTextSink = std::function<void(std::string_view piece)>;

// CSV as Excel opens it right: UTF-8 with a byte-order mark (or Excel reads
// the system code page), a header row, fields quoted as RFC 4180 says and
// lines ended with CRLF. A cell a spreadsheet would run as a formula is
// written behind an apostrophe.
std::string CsvText(const TTableCells& table);
void WriteCsv(const TTableCells& table, const TTextSink& sink);

// Tab-separated lines, as spreadsheets paste them; a tab or line end inside
// a cell becomes a space. With or without the header row.
std::string TsvText(const TTableCells& table, bool withHeader);
void WriteTsv(const TTableCells& table, bool withHeader, const TTextSink& sink);

// The reason a file could not be written when its disk had no room left.
inline constexpr std::string_view DiskFullReason = "磁碟空間不足 (disk full)";

// Excel holds 1,048,576 rows a sheet: the header and this many rows.
inline constexpr std::size_t XlsxRowsPerSheet = 1048575;

// An Excel workbook in which every cell is text, so leading zeros survive,
// with the header row frozen and columns wide enough to read; rows beyond
// rowsPerSheet go on to further sheets, named sheetName, "sheetName 2" and
// so on. Written to the path through libxlsxwriter; returns an empty text or
// the reason it failed (DiskFullReason when the disk had no room).
std::string WriteXlsx(const TTableCells& table, const std::string& sheetName, const std::string& path,
                      const std::string& scratchFolder, std::size_t rowsPerSheet = XlsxRowsPerSheet);

} // namespace cardcode
