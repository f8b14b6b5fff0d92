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
// tag, what a W26 and a W34 reader send for it, and why a line is no tag.
inline constexpr std::array<TTagColumn, 8> TagColumns = {{
    {"tag", "標籤 (tag)"},
    {"w26Bytes", "W26位元組 (w26Bytes)"},
    {"w26", "W26場碼,卡號 (w26)"},
    {"w26Frame", "W26韋根框 (w26Frame)"},
    {"w34Bytes", "W34位元組 (w34Bytes)"},
    {"w34", "W34卡號 (w34)"},
    {"w34Frame", "W34韋根框 (w34Frame)"},
    {"error", "問題 (error)"},
}};
inline constexpr std::size_t TagErrorColumn = 7;

// The cells of a tag's row; a line that is no tag has the line and the
// reason only.
std::vector<std::string> TagCells(const std::string& line, const TTagReading& tag);

} // namespace cardcode
