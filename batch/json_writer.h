#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cardcode {

// JSON written as it is made, into a text: objects and arrays opened and
// closed in turn, the commas and the escapes taken care of. The one writer
// of every JSON the program gives, so that a batch of a million rows is
// written a row at a time and never held as a document.
class TJsonWriter {
public:
    explicit TJsonWriter(std::string& text) : m_text(text) {}

    TJsonWriter& BeginObject();
    TJsonWriter& EndObject();
    // An array whose values stand one a line, as a table's rows do.
    TJsonWriter& BeginArray(bool valuePerLine = false);
    TJsonWriter& EndArray();
    TJsonWriter& Key(std::string_view key);
    TJsonWriter& String(std::string_view text);
    // null for an empty text.
    TJsonWriter& StringOrNull(std::string_view text);
    TJsonWriter& Number(std::int64_t number);
    TJsonWriter& NumberOrNull(std::optional<std::int64_t> number);
    // A frame's fields run to 64 bits, past the signed range.
    TJsonWriter& UnsignedNumber(std::uint64_t number);
    TJsonWriter& UnsignedNumberOrNull(std::optional<std::uint64_t> number);
    TJsonWriter& Bool(bool value);
    TJsonWriter& Null();

private:
    struct TLevel {
        bool Empty = true;
        bool ValuePerLine = false;
    };
    // Before a value: the comma after the last one, and the line it starts.
    void StartValue();

    std::string& m_text;
    std::vector<TLevel> m_levels;
    bool m_afterKey = false;
};

} // namespace cardcode
