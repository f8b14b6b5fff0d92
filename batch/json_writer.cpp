/*
 * Appends JSON to the caller's text as the calls come, with a stack of open levels deciding commas
 * and line breaks. Values and keys alike pass through StartValue, and Key leaves a flag that
 * spares the value after it a second comma. Nothing checks the nesting, so callers must pair each
 * Begin with its End.
 */
#include "batch/json_writer.h"

#include <cstdio>

namespace cardcode {

void TJsonWriter::StartValue()
{
    // The key has written the comma for its pair: in {"a":1,"b":2} it comes from Key("b"), not
    // from the 2.
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (m_levels.empty()) return;
    TLevel& level = m_levels.back();
    if (!level.Empty) m_text += ',';
    if (level.ValuePerLine) m_text += '\n';
    level.Empty = false;
}

TJsonWriter& TJsonWriter::BeginObject()
{
    // Runs before the push, so that the comma is settled in the enclosing level, not the new one.
    StartValue();
    m_text += '{';
    m_levels.push_back({});
    return *this;
}

TJsonWriter& TJsonWriter::EndObject()
{
    m_levels.pop_back();
    m_text += '}';
    return *this;
}

TJsonWriter& TJsonWriter::BeginArray(bool valuePerLine)
{
    StartValue();
    m_text += '[';
    m_levels.push_back({true, valuePerLine});
    return *this;
}

TJsonWriter& TJsonWriter::EndArray()
{
    // An empty array stays "[]", with no line break inside.
    if (m_levels.back().ValuePerLine && !m_levels.back().Empty) m_text += '\n';
    m_levels.pop_back();
    m_text += ']';
    return *this;
}

TJsonWriter& TJsonWriter::Key(std::string_view key)
{
    String(key);
    m_text += ':';
    // Set after String, whose StartValue would otherwise use up the flag and drop the comma before
    // the key.
    m_afterKey = true;
    return *this;
}

TJsonWriter& TJsonWriter::String(std::string_view text)
{
    StartValue();
    m_text += '"';
    for (const char c : text) {
        // Where char is signed, UTF-8 bytes from 0x80 up are negative and would pass for control
        // characters.
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            m_text += '\\';
            m_text += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            m_text += escaped;
        } else {
            m_text += c;
        }
    }
    m_text += '"';
    return *this;
}

TJsonWriter& TJsonWriter::StringOrNull(std::string_view text)
{
    return text.empty() ? Null() : String(text);
}

TJsonWriter& TJsonWriter::Number(std::int64_t number)
{
    StartValue();
    m_text += std::to_string(number);
    return *this;
}

TJsonWriter& TJsonWriter::NumberOrNull(std::optional<std::int64_t> number)
{
    return number ? Number(*number) : Null();
}

TJsonWriter& TJsonWriter::UnsignedNumber(std::uint64_t number)
{
    StartValue();
    m_text += std::to_string(number);
    return *this;
}

TJsonWriter& TJsonWriter::UnsignedNumberOrNull(std::optional<std::uint64_t> number)
{
    return number ? UnsignedNumber(*number) : Null();
}

TJsonWriter& TJsonWriter::Bool(bool value)
{
    StartValue();
    m_text += value ? "true" : "false";
    return *this;
}

TJsonWriter& TJsonWriter::Null()
{
    StartValue();
    m_text += "null";
    return *this;
}

} // namespace cardcode
