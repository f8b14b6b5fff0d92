#pragma once

#include "batch/batch.h"
#include "batch/batch_table.h"
#include "batch/table_cells.h"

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

// The table's header titles and rows, as the exports write them.
TTableCells CellsOf(const TBatchTable& table);

// The table written as TTableCells are: CSV, TSV, an Excel workbook of
// sheets named "cards".
std::string CsvText(const TBatchTable& table);
std::string TsvText(const TBatchTable& table, bool withHeader);
void WriteCsv(const TBatchTable& table, const TTextSink& sink);
void WriteTsv(const TBatchTable& table, bool withHeader, const TTextSink& sink);

// One JSON array of row objects, for programs (keys in the README), whole or
// handed on in pieces as it is made.
std::string JsonText(const TBatchTable& table);
void WriteJson(const TBatchTable& table, const TTextSink& sink);

std::string WriteXlsx(const TBatchTable& table, const std::string& path, const std::string& scratchFolder,
                      std::size_t rowsPerSheet = XlsxRowsPerSheet);

} // namespace cardcode
