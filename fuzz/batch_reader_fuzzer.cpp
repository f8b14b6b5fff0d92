#include "batch/batch.h"
#include "batch/batch_export.h"
#include "batch/text_lines.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Require(bool condition)
{
    if (!condition) std::abort();
}

} // namespace

// Any bytes as a list file: every non-empty line is a row or the header,
// each row keeps its line as given, a flag names an earlier row that it
// should, and every table of the rows can be written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = cardcode::DecodeListText(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<std::string_view> lines = cardcode::SplitLines(text);
    cardcode::TReadLines read = cardcode::ReadLines(lines, 0, true);

    std::size_t nonEmpty = 0;
    for (const std::string_view line : lines) nonEmpty += line.empty() ? 0 : 1;
    Require(read.Rows.size() + (read.Header ? 1 : 0) == nonEmpty);
    for (const cardcode::TBatchRow& row : read.Rows) Require(row.Input == lines.at(row.Line - 1));

    cardcode::TBatch batch;
    batch.Add(std::move(read.Rows));
    const auto& rows = batch.Rows();
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].RepeatOf) {
            const cardcode::TBatchRow& first = rows.at(*rows[i].RepeatOf);
            Require(*rows[i].RepeatOf < i && first.Reading.Form == rows[i].Reading.Form &&
                    first.Reading.Value == rows[i].Reading.Value);
        }
        for (const auto& clash : {rows[i].Clash32, rows[i].Clash24}) {
            if (!clash) continue;
            Require(*clash < i && !batch.SharedFormats(i, *clash).empty());
        }
    }
    const std::vector<std::string> names{"list"};
    const cardcode::TBatchTable table{batch, names, cardcode::EveryRow(batch), cardcode::AllBatchColumns()};
    Require(!cardcode::CsvText(table).empty() && !cardcode::JsonText(table).empty());
    return 0;
}
