#include "batch/text_lines.h"

#include "core/ansi_text.h"
#include "core/platform/ansi_codepage.h"

#include <algorithm>

namespace cardcode {

std::string DecodeListText(std::string_view bytes)
{
    constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
    if (bytes.substr(0, ByteOrderMark.size()) == ByteOrderMark) bytes.remove_prefix(ByteOrderMark.size());
    if (IsValidUtf8(bytes)) return std::string(bytes);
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
        start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

} // namespace cardcode
