#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cardcode {

// What the operator typed, as the tool repeats it back in the status line
// and in an error message: whole, unless it runs beyond a few hundred
// characters, when its start and "…" stand for it. A paste of megabytes laid
// out in a line or a message box would freeze the window for seconds.
inline constexpr std::size_t QuotedCharacters = 300;

std::string QuotedText(std::string_view utf8);

// The failure for a text that fills its field to the field's `limit` of
// characters: whatever was typed or pasted beyond it was cut off, so the
// text is not what the operator gave. Quoted as the field holds it.
std::string CutTextMessage(std::string_view utf8, std::size_t limit);

} // namespace cardcode
