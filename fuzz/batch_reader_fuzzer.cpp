#include "batch/batch.h"
#include "batch/batch_export.h"
#include "batch/text_lines.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace {

void Require(bool condition)
{
    if (!condition) std::abort();
}

} // namespace

// Any bytes as a list file: every line not blank is a row or the header,
// each row keeps its line as given, a repeat names an earlier row with the
// same card as far as both forms know it, a clash a different card flagged
// back, and every table of the rows can be written.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text = cardcode::DecodeListText(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::vector<std::string_view> lines = cardcode::SplitLines(text);
    cardcode::TReadLines read = cardcode::ReadLines(lines, 0, true);

    // A record of a table may run on over lines (a quoted field holding line
    // breaks): its input is its lines, joined, from its first.
    std::size_t nonEmpty = 0;
    for (const std::string_view line : lines) nonEmpty += cardcode::IsBlankLine(line) ? 0 : 1;
    std::size_t runOn = 0;
    for (const cardcode::TBatchRow& row : read.Rows) {
        const std::string input = row.Input.String();
        std::string joined(lines.at(row.Line - 1));
        for (std::size_t next = row.Line; joined.size() < input.size() && next < lines.size(); ++next) {
            joined += "\n";
            joined += lines[next];
            runOn += cardcode::IsBlankLine(lines[next]) ? 0 : 1;
        }
        Require(input == joined);
    }
    // A header may run on over lines too.
    std::size_t headerLines = 0;
    if (read.Header) {
        for (std::size_t line = read.HeaderLine - 1, end = line + static_cast<std::size_t>(std::count(read.Header->begin(), read.Header->end(), '\n'));
             line <= end; ++line) {
            headerLines += cardcode::IsBlankLine(lines.at(line)) ? 0 : 1;
        }
    }
    Require(read.Rows.size() + runOn + headerLines == nonEmpty);

    // Half the rows as one list, the rest as scans one by one.
    cardcode::TBatch batch;
    const auto half = static_cast<std::ptrdiff_t>(read.Rows.size() / 2);
    batch.Add({std::make_move_iterator(read.Rows.begin()), std::make_move_iterator(read.Rows.begin() + half)});
    for (auto row = read.Rows.begin() + half; row != read.Rows.end(); ++row) batch.Add({std::move(*row)});
    const auto& rows = batch.Rows();
    // Two readings agree in every bit both of their forms know.
    const auto agree = [](const cardcode::TCardReading& a, const cardcode::TCardReading& b) {
        const int bits = std::min(a.KnownBits, b.KnownBits);
        const std::uint64_t mask = bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1;
        return ((static_cast<std::uint64_t>(a.Value) ^ static_cast<std::uint64_t>(b.Value)) & mask) == 0;
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        Require(!(rows[i].MatchesSeveral && rows[i].RepeatOf));
        if (rows[i].RepeatOf) Require(*rows[i].RepeatOf < i && agree(rows.at(*rows[i].RepeatOf).Reading, rows[i].Reading));
        for (const auto clash : {&cardcode::TBatchRow::Clash32, &cardcode::TBatchRow::Clash24}) {
            if (!(rows[i].*clash)) continue;
            const std::size_t other = *(rows[i].*clash);
            // A clash is a different card, and both rows are flagged.
            Require(other != i && (rows.at(other).*clash).has_value() && !agree(rows[other].Reading, rows[i].Reading) &&
                    !batch.SharedFormats(i, other).empty());
        }
    }
    // The counts kept as rows came are what the rows say.
    cardcode::TBatchCounts counted;
    for (const cardcode::TBatchRow& row : rows) {
        counted.Converted += row.Reading.Status == cardcode::TReadStatus::Converted;
        counted.OutOfRange += row.Reading.Status == cardcode::TReadStatus::OutOfRange;
        counted.NotNumbers += row.Reading.Status == cardcode::TReadStatus::NotANumber;
        counted.Ambiguous += row.Reading.Status == cardcode::TReadStatus::Ambiguous;
        counted.ColumnUnknown += row.Reading.Status == cardcode::TReadStatus::ColumnUnknown;
        counted.SeveralMatches += row.MatchesSeveral;
        counted.Repeats += row.RepeatOf.has_value();
        counted.Clashes += row.Clash32 || row.Clash24;
    }
    const cardcode::TBatchCounts& kept = batch.Counts();
    Require(kept.Converted == counted.Converted && kept.OutOfRange == counted.OutOfRange &&
            kept.NotNumbers == counted.NotNumbers && kept.Ambiguous == counted.Ambiguous &&
            kept.ColumnUnknown == counted.ColumnUnknown && kept.SeveralMatches == counted.SeveralMatches &&
            kept.Repeats == counted.Repeats && kept.Clashes == counted.Clashes);
    const std::vector<std::string> names{"list"};
    const cardcode::TBatchTable table{batch, names, cardcode::EveryRow(batch), cardcode::AllBatchColumns()};
    Require(!cardcode::CsvText(table).empty() && !cardcode::JsonText(table).empty());
    return 0;
}
