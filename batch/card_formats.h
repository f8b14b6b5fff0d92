#pragma once

#include "core/card_codes.h"

#include <array>
#include <string>
#include <string_view>

namespace cardcode {

// One way a card is written for a device or its software, with the names a
// table, a file header and a program use for it.
struct TCardFormat {
    std::string_view Key;     // for programs: JSON keys, command-line names
    std::string_view Chinese; // the device's or the window's name for it
    std::string_view English;
    // The low bits of the card the text depends on: a card known only by its
    // facility code and card number (24 bits) cannot be written in a format
    // that needs 32.
    int BitsNeeded;
    std::string (*Text)(const TCardCodes& codes);
};

// The card's hex text, the eleven formats in the order the main window shows
// them, and the facility code and card number apart, as import files want
// them in columns of their own, and the Wiegand frames a W26 and a W34
// reader send for it.
extern const std::array<TCardFormat, 16> CardFormats;

// A card's codes. A 7-byte UID is wider than the 48 bits the codes are cut
// from: its codes are those of its low 48 bits, as no format reads more than
// the low 32, and its hex has every digit.
TCardCodes CardCodes(std::int64_t card);

} // namespace cardcode
