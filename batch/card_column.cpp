#include "batch/card_column.h"

#include "batch/card_reading.h"
#include "core/text.h"
#include "core/translatable.h"

#include <algorithm>
#include <cctype>

namespace cardcode {
namespace {

bool ReadsAsCard(std::string_view field)
{
    // Numbers out of range and ambiguous ones count as cards too.
    return ReadCardField(field).Status != TReadStatus::NotANumber;
}

// The cast matters for bytes above 127: a negative char is not a valid argument for isxdigit.
bool IsHexDigit(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

// "n" for a run of hex digits holding at least one decimal digit, "w" for any
// other run; marks between runs as they are, spaces as one.
std::string Shape(std::string_view line)
{
    // "00BC614E, 12" becomes "n, n" and "Card No" becomes "w w". "cafe" is "w", having no decimal
    // digit.
    std::string shape;
    std::string_view token;
    const auto endToken = [&] {
        if (token.empty()) return;
        bool number = false;
        bool hex = true;
        for (const char c : token) {
            number = number || std::isdigit(static_cast<unsigned char>(c));
            hex = hex && IsHexDigit(c);
        }
        shape += number && hex ? 'n' : 'w';
        token = {};
    };
    const std::string_view marks = " \t,;:\"";
    const std::string_view trimmed = Trimmed(line);
    for (std::size_t i = 0; i < trimmed.size(); ++i) {
        const char c = trimmed[i];
        if (marks.find(c) == std::string_view::npos) {
            // The view grows over the line itself, one character at a time, without copying.
            token = token.empty() ? trimmed.substr(i, 1) : std::string_view(token.data(), token.size() + 1);
            continue;
        }
        endToken();
        // Tabs and commas are not merged, as two in a row enclose an empty field.
        if (c != ' ' || shape.empty() || shape.back() != ' ') shape += c;
    }
    endToken();
    return shape;
}

} // namespace

bool IsTable(const std::vector<std::string_view>& lines, char separator)
{
    const auto rows = std::count_if(lines.begin(), lines.end(), [separator](std::string_view line) {
        return TableFields(line, separator).size() >= 2 && !IsPrintedCard(line);
    });
    // More than half is needed: 2 of 4 lines is no table, nor is an empty list.
    return static_cast<std::size_t>(rows) * 2 > lines.size();
}

std::vector<std::size_t> CardLikeColumns(const std::vector<std::string_view>& lines, char separator)
{
    struct TTally {
        std::size_t Filled = 0;
        std::size_t Cards = 0;
    };
    std::vector<TTally> columns;
    for (const std::string_view line : lines) {
        const std::vector<std::string> fields = TableFields(line, separator);
        if (columns.size() < fields.size()) columns.resize(fields.size());
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (Trimmed(fields[i]).empty()) continue;
            ++columns[i].Filled;
            columns[i].Cards += ReadsAsCard(fields[i]);
        }
    }
    std::vector<std::size_t> found;
    for (std::size_t i = 0; i < columns.size(); ++i) {
        if (columns[i].Cards > 0 && columns[i].Cards * 2 >= columns[i].Filled) found.push_back(i + 1);
    }
    return found;
}

bool SameShape(std::string_view line, std::string_view other)
{
    return Shape(line) == Shape(other);
}

std::string ColumnsText(const std::vector<TTableColumn>& columns)
{
    std::string text;
    for (const TTableColumn& column : columns) {
        if (!text.empty()) text += OperatorText("batch", "、");
        const std::string number = std::to_string(column.Number);
        text += column.Name.empty() ? Filled(OperatorText("batch", "第 %1 欄"), {number})
                                    : Filled(OperatorText("batch", "第 %1 欄「%2」"), {number, column.Name});
    }
    return text;
}

} // namespace cardcode
