#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace cardcode {

// A column of a table, numbered from 1, with its header's name if it has one.
struct TTableColumn {
    std::size_t Number = 0;
    std::string Name;
};

// The columns of a table whose fields read as cards, most of them (a total,
// a note or 待發卡 may sit in the column of cards; a blank is no field),
// among the lines given: a number in the first column of a tab-separated
// staff list may be the staff number, or the card.
std::vector<std::size_t> CardLikeColumns(const std::vector<std::string_view>& lines, char separator);

// Whether the lines are a table: most of them have fields apart, and are not
// one card written with a comma ("077,30211", "1,234,567").
bool IsTable(const std::vector<std::string_view>& lines, char separator);

// Whether two lines are written alike: the same runs of numbers (decimal or
// hex digits) and of words, with the same marks between them. A header is
// not written like the lines under it: "00BC614E" over "00123456" is not one.
bool SameShape(std::string_view line, std::string_view other);

// "第 1 欄「工號」、第 3 欄「卡號」", as the operator is told the columns.
std::string ColumnsText(const std::vector<TTableColumn>& columns);

} // namespace cardcode
