#pragma once

#include <cstdint>
#include <string>

namespace cardcode {

// The card written the ways door controllers, their software and phone apps
// expect it. Every code is cut at fixed positions out of HexText.
struct TCardCodes {
    std::string HexText;          // at least 12 hex digits
    std::string Low32Hex;         // positions 5-12 of HexText
    std::string ReversedHex;      // Low32Hex with its bytes reversed
    std::string Aba10;            // 8H10D: Low32Hex as 10 decimal digits
    std::string FacilityCard;     // W26: facility 3 digits, card 5 digits
    std::string SoyalCode;        // W34 / 5.5: the two 16-bit halves, ":"
    std::string FeiqiCode;        // the reversed halves, ","
    std::string Reversed10;       // ReversedHex as 10 decimal digits
    std::string Kawei8;           // 6H8D: the low three bytes, 8 digits
    std::string Low20Dec;         // last five hex digits of Low32Hex, 8 digits
    std::string ReversedLow20Dec; // last five hex digits of ReversedHex, 8 digits
    std::string SplitHex;         // both 5-digit halves of Aba10 in hex
    std::string SplitHexDec;      // SplitHex read back, in decimal
};

TCardCodes BuildCardCodes(std::int64_t cardValue);

} // namespace cardcode
