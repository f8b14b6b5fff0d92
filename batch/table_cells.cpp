#include "batch/table_cells.h"

#include <algorithm>

namespace cardcode {
namespace {

// "-5", "+12", "3.5": a spreadsheet reads these as the numbers they are.
bool IsPlainNumber(std::string_view text)
{
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return point == std::string_view::npos ? digits(text) : digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

// A cell a spreadsheet would take for a formula ("=HYPERLINK(...)", "@SUM(...)")
// is written as text, behind the apostrophe spreadsheets themselves use.
bool NeedsDefusing(const std::string& text)
{
    return !text.empty() && std::string_view("=+-@\t\r").find(text.front()) != std::string_view::npos &&
           !IsPlainNumber(text);
}

// Fields are appended where they go: a list of millions of rows has a
// hundred million of them.
void AppendCsvField(std::string& out, const std::string& cell)
{
    const bool quoted = std::any_of(cell.begin(), cell.end(),
                                    [](char c) { return c == ',' || c == '"' || c == '\r' || c == '\n'; });
    if (quoted) out += '"';
    if (NeedsDefusing(cell)) out += '\'';
    if (!quoted) {
        out += cell;
        return;
    }
    for (const char c : cell) {
        if (c == '"') out += '"';
        out += c;
    }
    out += '"';
}

// A line of fields on a terminal: a control character of a line read in
// (an escape sequence among them) would be run by the terminal, and shows
// as U+FFFD instead.
void AppendTsvField(std::string& out, const std::string& cell)
{
    for (std::size_t i = 0; i < cell.size(); ++i) {
        const char c = cell[i];
        const auto byte = static_cast<unsigned char>(c);
        // U+0080 to U+009F, the C1 controls (CSI among them), are C2 80 to C2 9F.
        const bool c1 = byte == 0xC2 && i + 1 < cell.size() && static_cast<unsigned char>(cell[i + 1]) >= 0x80 &&
                        static_cast<unsigned char>(cell[i + 1]) <= 0x9F;
        if (c == '\t' || c == '\r' || c == '\n') {
            out += ' ';
        } else if (byte < 0x20 || byte == 0x7F || c1) {
            out += "\xEF\xBF\xBD";
            i += c1 ? 1 : 0;
        } else {
            out += c;
        }
    }
}

// What a piece holds before it is handed on.
constexpr std::size_t PieceBytes = 64 * 1024;

template <typename Field>
void Lines(const TTableCells& table, bool withHeader, const char* separator, const char* lineEnd, Field field,
           const TTextSink& sink)
{
    std::string text;
    const auto add = [&](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) text += separator;
            field(text, cells[i]);
        }
        text += lineEnd;
        if (text.size() >= PieceBytes) {
            sink(text);
            text.clear();
        }
    };
    if (withHeader) add(table.Titles);
    for (std::size_t row = 0; row < table.RowCount; ++row) add(table.Row(row));
    if (!text.empty()) sink(text);
}

std::string Collected(const std::function<void(const TTextSink&)>& write)
{
    std::string text;
    write([&text](std::string_view piece) { text += piece; });
    return text;
}

} // namespace

void WriteCsv(const TTableCells& table, const TTextSink& sink)
{
    sink("\xEF\xBB\xBF");
    Lines(table, true, ",", "\r\n", AppendCsvField, sink);
}

void WriteTsv(const TTableCells& table, bool withHeader, const TTextSink& sink)
{
    Lines(table, withHeader, "\t", "\n", AppendTsvField, sink);
}

std::string CsvText(const TTableCells& table)
{
    return Collected([&](const TTextSink& sink) { WriteCsv(table, sink); });
}

std::string TsvText(const TTableCells& table, bool withHeader)
{
    return Collected([&](const TTextSink& sink) { WriteTsv(table, withHeader, sink); });
}

} // namespace cardcode
