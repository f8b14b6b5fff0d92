#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

// Which window field shows which code, in the order they are written.
struct TCodeDisplay {
    std::string_view Control;
    std::string_view Label;
    std::string TCardCodes::*Code;
};

inline const std::array<TCodeDisplay, 11> CodeDisplays = {{
    {"ediOut2", "", &TCardCodes::Aba10},
    {"ediOut3", "", &TCardCodes::FacilityCard},
    {"ediOut4", "", &TCardCodes::SoyalCode},
    {"ediOut5", "", &TCardCodes::FeiqiCode},
    {"_AA01", "手機APP讀出的數字:", &TCardCodes::ReversedHex},
    {"_AA02", "反碼10D:  ", &TCardCodes::Reversed10},
    {"_AA03", "卡威門禁機:", &TCardCodes::Kawei8},
    {"_AA04", "反碼8D1:", &TCardCodes::Low20Dec},
    {"_AA05", "反碼8D2:", &TCardCodes::ReversedLow20Dec},
    {"_AA06", "反推碼用:", &TCardCodes::SplitHex},
    {"_AA07", "反推碼用:", &TCardCodes::SplitHexDec},
}};

std::string DisplayText(const TCardCodes& codes, const TCodeDisplay& display);

} // namespace cardcode
