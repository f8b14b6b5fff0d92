#pragma once

#include "batch/table_cells.h"
#include "cli/arguments.h"
#include "cli/standard_streams.h"
#include "files/saved_file.h"
#include "files/xlsx_file.h"

#include <QByteArray>

#include <string>
#include <string_view>

namespace cardcode {

// Writes a command's table where the arguments say, in their format: to
// standard output, or whole to the output file, made and written a piece at
// a time so that a large table is never held as text. writeJson(sink) writes
// the JSON, asked for only when it is written. Throws TCommandError when the
// file cannot be written.
template <typename Table, typename WriteJson>
void WriteOutput(const TArguments& arguments, const Table& table, WriteJson writeJson)
try {
    if (arguments.Format == TOutputFormat::Xlsx) {
        SaveXlsxFile(arguments.Output, table);
        return;
    }
    const auto write = [&](const TTextSink& sink) {
        switch (arguments.Format) {
        case TOutputFormat::Csv: WriteCsv(CellsOf(table), sink); break;
        case TOutputFormat::Json: writeJson(sink); break;
        default: WriteTsv(CellsOf(table), true, sink); break;
        }
    };
    if (arguments.Output.isEmpty()) {
        write([](std::string_view piece) { WriteToStandardOutput(std::string(piece)); });
    } else {
        SaveWholeFile(arguments.Output, write);
    }
} catch (const TFileError& error) {
    throw TCommandError("cannot write '" + error.Path.toStdString() + "': " + error.Reason.toStdString());
}

} // namespace cardcode
