#include "batch/text_table.h"

namespace cardcode {
namespace {

std::string CsvField(const std::string& text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string TsvField(std::string text)
{
    for (char& c : text) {
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

template <typename Field>
std::string Lines(const TTextTable& table, bool withHeader, const char* separator, const char* lineEnd, Field field)
{
    std::string text;
    const auto add = [&](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) text += separator;
            text += field(cells[i]);
        }
        text += lineEnd;
    };
    if (withHeader) add(table.Titles);
    for (const auto& row : table.Rows) add(row);
    return text;
}

} // namespace

std::string CsvText(const TTextTable& table)
{
    return "\xEF\xBB\xBF" + Lines(table, true, ",", "\r\n", CsvField);
}

std::string TsvText(const TTextTable& table, bool withHeader)
{
    return Lines(table, withHeader, "\t", "\n", TsvField);
}

} // namespace cardcode
