#pragma once

#include "uhf/uhf_tag.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace cardcode {

struct TTagColumn {
    std::string_view Key;   // for programs: JSON keys
    std::string_view Title; // for tables and file headers
};

// A tag's row, as the UHF window and cardcode-convert --uhf show it: the
// tag, what a W26 and a W34 reader send for it, its flags, and why a line
// is no tag.
inline constexpr std::array<TTagColumn, 9> TagColumns = {{
    {"tag", "標籤 (tag)"},
    {"w26Bytes", "W26位元組 (w26Bytes)"},
    {"w26", "W26場碼,卡號 (w26)"},
    {"w26Frame", "W26韋根框 (w26Frame)"},
    {"w34Bytes", "W34位元組 (w34Bytes)"},
    {"w34", "W34卡號 (w34)"},
    {"w34Frame", "W34韋根框 (w34Frame)"},
    {"flags", "標記 (flags)"},
    {"error", "問題 (error)"},
}};
inline constexpr std::size_t TagFlagsColumn = 7;

// The rows of a pile of tags, read with the reader's settings. Flags, as a
// batch flags cards: 重覆 (repeat), the same EPC as an earlier row; 衝突
// (clash), another EPC that the controller takes for this one, by the same
// W26 or W34 number. Rows are named by their number from 1.
std::vector<std::vector<std::string>> TagRows(const std::vector<std::string>& lines, const TUhfOptions& options);

} // namespace cardcode
