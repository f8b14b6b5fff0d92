#pragma once

#include "batch/batch.h"
#include "uhf/uhf_tag.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace cardcode {

// A line a UHF reader typed, as a row of a batch: its card is the 4 bytes
// a W34 reader sends, and it carries the 3 a W26 reader sends. A line that
// is no tag is a row that says why.
TBatchRow ReadTagLine(std::string_view line, const TUhfOptions& options);

// The tags of one input: every line with something on it, numbered as the
// input's lines are.
std::vector<TBatchRow> ReadTagLines(const std::vector<std::string_view>& lines, std::size_t source,
                                    const TUhfOptions& options);

struct TTagTableColumn {
    std::string_view Key;   // for programs: JSON keys
    std::string_view Title; // for tables and file headers
};

// A tag's row, as cardcode-convert --uhf gives it: the tag, what a W26 and
// a W34 reader send for it, its flags, and why a line is no tag.
inline constexpr std::array<TTagTableColumn, 9> TagColumns = {{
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

// A row of a batch of tags in TagColumns. sourceNames names each input.
std::vector<std::string> TagRowTexts(const TBatch& tags, std::size_t row, const std::vector<std::string>& sourceNames);

} // namespace cardcode
