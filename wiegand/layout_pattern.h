#pragma once

#include "wiegand/wiegand_formats.h"

#include <string>
#include <string_view>

namespace cardcode {

// An installer's own layout, written as a controller's manual writes it:
// a letter a bit, the first sent first, spaces ignored. F facility code,
// I or C card number, L issue level, M OEM code: upper case under the even
// parity bit E, lower case under the odd parity bit O. P is E first in the
// pattern and O last, so PFFFFFFFFIIIIiiiiiiiiiiiiP is H10301. 0 and 1 are
// bits always sent so, under no parity. The README has the notation.
//
// Throws TFrameError with the one line saying what is wrong and where:
// an unknown letter, no card number, a field's letters apart, a parity bit
// over nothing, a P in the middle, more than LongestFrame bits, a name
// the table or no name has.
TWiegandFormat ReadLayoutPattern(std::string_view name, std::string_view pattern);

// "NAME=PATTERN", or a bare pattern, named by its length: "layout26".
TWiegandFormat ReadLayout(std::string_view text);

std::string UsualLayoutName(int bits);

// Adds the layout, or throws TFrameError when another has its name.
void AddLayout(TWiegandLayouts& layouts, TWiegandFormat layout);

// What a reader of the layout sends for a card known by its low bits:
// facility code = the bits above the card number's width, card number =
// the low bits, as W26Frame does; issue level and OEM code their usual 0.
TFrame ReaderFrame(const TWiegandFormat& layout, std::uint64_t low);
// The low bits of a card ReaderFrame needs: the facility code's and card
// number's widths.
int ReaderFrameBits(const TWiegandFormat& layout);

} // namespace cardcode
