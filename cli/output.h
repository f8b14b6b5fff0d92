#pragma once

#include "cli/arguments.h"
#include "cli/standard_streams.h"
#include "files/saved_file.h"
#include "files/xlsx_file.h"

#include <QByteArray>

#include <string>

namespace cardcode {

// Writes a command's table where the arguments say, in their format: to
// standard output, or whole to the output file. The JSON is asked for only
// when it is written. Throws TCommandError when the file cannot be written.
template <typename Table, typename JsonOf>
void WriteOutput(const TArguments& arguments, const Table& table, JsonOf json)
try {
    if (arguments.Format == TOutputFormat::Xlsx) {
        SaveXlsxFile(arguments.Output, table);
        return;
    }
    std::string text;
    switch (arguments.Format) {
    case TOutputFormat::Csv: text = CsvText(table); break;
    case TOutputFormat::Json: text = json(); break;
    default: text = TsvText(table, true); break;
    }
    if (arguments.Output.isEmpty()) {
        WriteToStandardOutput(text);
    } else {
        SaveWholeFile(arguments.Output, QByteArray::fromStdString(text));
    }
} catch (const TFileError& error) {
    throw TCommandError("cannot write '" + error.Path.toStdString() + "': " + error.Reason.toStdString());
}

} // namespace cardcode
