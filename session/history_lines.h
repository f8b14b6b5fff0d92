#pragma once

#include "uhf/uhf_tag.h"

#include <QString>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cardcode {

// How the history file writes what the operator made, so that a history
// opened again gives back the same cards and tags.

// A conversion of the main window: its log line, which shows 32 bits of
// the card. A larger card is written behind its input and a tab, so that it
// reads back whole (the first field of a tab-separated line is its card).
QString ConversionHistoryLine(const QString& input, std::int64_t card, const std::string& logLine);

// A UHF tag as the reader typed it, with the reader's settings it was read
// with: "UHF標籤⇥E200…F9⇥起始位元組 5、反序".
QString TagHistoryLine(std::string_view input, const TUhfOptions& options);
// The tag a tag's history line holds; none for any other line.
std::optional<std::string_view> TagOfHistoryLine(std::string_view line);

} // namespace cardcode
