#pragma once

#include "batch/batch.h"
#include "batch/batch_table.h"
#include "core/translatable.h"
#include "uhf/uhf_tag.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace cardcode {

// What a UHF reader sends for a tag, on a row read off one. The row's card
// is the 4 bytes the reader sends as W34; as W26 it sends 3, which need not
// be the card's low 24 bits (a reader set to another start byte, or to
// reverse the bytes). Rows are the same tag by their EPC, whatever they
// send.
struct TTagSent : TRowDetail {
    std::string Epc; // the tag's bytes
    std::uint32_t W26 = 0;
    std::string W26Bytes; // the bytes taken, in hex, in the order sent
    std::string W34Bytes;
    std::string Failure; // why the line is no tag; empty for a tag
    std::string Settings; // the reader's, as read with: SettingsText

    // The columns of AllTagColumns' details: the bytes W26 takes, its
    // facility code and card number, its frame, the bytes W34 takes, and
    // the reader's settings, so that every export names them.
    std::string Cell(std::size_t column) const override;
    std::string Error() const override { return Failure; }
};

// The tag a row was read off; none for any other row.
const TTagSent* TagOf(const TBatchRow& row);

// Tags are flagged by what reaches the controller: a repeat is the same
// EPC again; a clash is another tag whose W34 or W26, as the reader sends
// it, is the same (Clash32 and Clash24), flagged on both rows.
std::unique_ptr<TFlagRule> MakeTagFlags();

// Every column of a list of UHF tags: the rows' own, what a W26 and a W34
// reader send, and the W34 card in each format that does not stand for a
// W26 reader's bytes.
std::vector<TBatchColumn> AllTagColumns();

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
    {"tag", CARDCODE_TEXT("uhf", "標籤 (tag)")},
    {"w26Bytes", CARDCODE_TEXT("uhf", "W26位元組 (w26Bytes)")},
    {"w26", CARDCODE_TEXT("uhf", "W26場碼,卡號 (w26)")},
    {"w26Frame", CARDCODE_TEXT("uhf", "W26韋根框 (w26Frame)")},
    {"w34Bytes", CARDCODE_TEXT("uhf", "W34位元組 (w34Bytes)")},
    {"w34", CARDCODE_TEXT("uhf", "W34卡號 (w34)")},
    {"w34Frame", CARDCODE_TEXT("uhf", "W34韋根框 (w34Frame)")},
    {"flags", CARDCODE_TEXT("uhf", "標記 (flags)")},
    {"error", CARDCODE_TEXT("uhf", "問題 (error)")},
}};
inline constexpr std::size_t TagFlagsColumn = 7;

// A row of a batch of tags in TagColumns. sourceNames names each input.
std::vector<std::string> TagRowTexts(const TBatch& tags, std::size_t row, const std::vector<std::string>& sourceNames);

} // namespace cardcode
