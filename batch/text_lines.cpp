#include "batch/text_lines.h"

#include "batch/batch.h"
#include "core/ansi_text.h"
#include "core/platform/ansi_codepage.h"

#include <algorithm>

namespace cardcode {

namespace {

// The lead byte tells the length and each further byte carries six bits: U+9580 becomes E9 96 80.
// Surrogates are not caught here; FromUtf16 replaces them first.
void AppendUtf8(std::string& text, char32_t c)
{
    if (c < 0x80) {
        text += static_cast<char>(c);
    } else if (c < 0x800) {
        text += static_cast<char>(0xC0 | c >> 6);
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        text += static_cast<char>(0xE0 | c >> 12);
        text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        text += static_cast<char>(0xF0 | c >> 18);
        text += static_cast<char>(0x80 | (c >> 12 & 0x3F));
        text += static_cast<char>(0x80 | (c >> 6 & 0x3F));
        text += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// A half surrogate without its other half, or an odd last byte, becomes
// U+FFFD, as every UTF-16 reader does.
std::string FromUtf16(std::string_view bytes, bool bigEndian)
{
    constexpr char32_t Replacement = 0xFFFD;
    const auto unit = [&](std::size_t at) {
        const auto first = static_cast<unsigned char>(bytes[at]);
        const auto second = static_cast<unsigned char>(bytes[at + 1]);
        return static_cast<char32_t>(bigEndian ? first << 8 | second : second << 8 | first);
    };
    std::string text;
    // Two bytes of UTF-16 make at most three of UTF-8, and a surrogate pair's four make four.
    text.reserve(bytes.size() / 2 * 3);
    std::size_t at = 0;
    for (; at + 1 < bytes.size(); at += 2) {
        const char32_t c = unit(at);
        // The low half ends at at + 3, so a high half at the very end is not read past.
        if (c >= 0xD800 && c < 0xDC00 && at + 3 < bytes.size()) {
            const char32_t low = unit(at + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                // D83D DE00 gives 0x10000 + 0xF400 + 0x200, which is U+1F600.
                AppendUtf8(text, 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00));
                at += 2;
                continue;
            }
        }
        // Only the lone half is replaced; the unit after it is read afresh on the next round.
        AppendUtf8(text, c >= 0xD800 && c < 0xE000 ? Replacement : c);
    }
    if (at < bytes.size()) AppendUtf8(text, Replacement);
    return text;
}

bool StartsWith(std::string_view text, std::string_view start) { return text.substr(0, start.size()) == start; }

// Every byte past ASCII a lead byte of Big5 and its trail byte after it,
// or 0x80, which code page 950 has alone.
bool IsBig5(std::string_view bytes)
{
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        if (lead <= 0x80) continue;
        if (lead == 0xFF || i + 1 == bytes.size()) return false;
        const auto trail = static_cast<unsigned char>(bytes[++i]);
        if (!((trail >= 0x40 && trail <= 0x7E) || (trail >= 0xA1 && trail <= 0xFE))) return false;
    }
    return true;
}

} // namespace

std::string DecodeListText(std::string_view bytes)
{
    if (StartsWith(bytes, "\xFF\xFE")) return FromUtf16(bytes.substr(2), false);
    if (StartsWith(bytes, "\xFE\xFF")) return FromUtf16(bytes.substr(2), true);
    // A byte-order mark says UTF-8 whatever follows; so does text that is
    // neither UTF-8 nor Big5 (a name in Windows-1252 among cards): a byte
    // that is not UTF-8 shows as U+FFFD, and the commas, tabs and digits
    // around it stay where they are.
    if (StartsWith(bytes, "\xEF\xBB\xBF")) return WithReplacementCharacters(bytes.substr(3));
    if (IsValidUtf8(bytes)) return std::string(bytes);
    if (!IsBig5(bytes)) return WithReplacementCharacters(bytes);
    // Line ends are decoded apart: no Big5 character holds a CR or LF byte,
    // but a broken one before a line end must not take the line end along.
    std::string text;
    while (!bytes.empty()) {
        const std::size_t end = std::min(bytes.find_first_of("\r\n"), bytes.size());
        text += FromAnsi(bytes.substr(0, end));
        if (end < bytes.size()) text += bytes[end];
        bytes.remove_prefix(std::min(end + 1, bytes.size()));
    }
    return text;
}

TListProblem CheckListText(std::string_view text)
{
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return TListProblem::Empty;
    std::size_t controls = 0;
    for (const char c : text) {
        if (c == '\0') return TListProblem::NotText;
        const auto byte = static_cast<unsigned char>(c);
        controls += (byte < 0x20 && c != '\t' && c != '\r' && c != '\n') || byte == 0x7F;
    }
    if (controls * 10 > text.size()) return TListProblem::NotText;
    // Lines of blanks alone, wide ones too, or a table's empty rows: no
    // card either. The first line that is not blank ends the look.
    for (std::string_view rest = text; !rest.empty();) {
        const std::size_t end = std::min(rest.find_first_of("\r\n"), rest.size());
        if (!IsBlankLine(rest.substr(0, end))) return TListProblem::None;
        rest.remove_prefix(std::min(end + 1, rest.size()));
    }
    return TListProblem::Empty;
}

std::vector<std::string_view> SplitLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        // CR LF counts as one line end, while two line ends in a row give an empty line, so line
        // numbers hold.
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

} // namespace cardcode
