#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cardcode {

// The text of a list file as UTF-8: without a byte-order mark, and read as
// code page 950 (Big5) when it is not valid UTF-8, as files from older
// Windows tools are.
std::string DecodeListText(std::string_view bytes);

// The lines of a text, whichever line ends it uses (Windows, Unix, old Mac).
// A final line end starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text);

} // namespace cardcode
