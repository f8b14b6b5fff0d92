#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cardcode {

// The text of a list file as UTF-8. A byte-order mark says how it is
// written: UTF-16 (Excel's "Unicode Text", Notepad's "Unicode"), either byte
// order, or UTF-8. Without one it is UTF-8, or read as code page 950 (Big5)
// when it is not valid UTF-8, as files from older Windows tools are.
std::string DecodeListText(std::string_view bytes);

// Why a decoded text is no list to read: nothing in it but blank lines, or bytes no text
// file holds (a NUL, or control characters in more than one byte in ten),
// as a picture or a program has.
enum class TListProblem { None, Empty, NotText };
TListProblem CheckListText(std::string_view text);

// The lines of a text, whichever line ends it uses (Windows, Unix, old Mac).
// A final line end starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text);

} // namespace cardcode
