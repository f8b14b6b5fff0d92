/*
 * Turns a card number into the text each device or import file expects. CardCodes builds the set
 * of codes once, and the function in each row of CardFormats then picks or derives its text from
 * that set without seeing the card number itself. Most rows return a stored string; the facility,
 * card number and frame rows compute theirs.
 */
#include "batch/card_formats.h"

#include "core/card_intake.h"
#include "core/text.h"
#include "core/translatable.h"
#include "wiegand/wiegand_formats.h"

#include <charconv>

namespace cardcode {
namespace {

// One instance per string member gives each a plain function address, which the table's Text
// pointer can hold.
template <std::string TCardCodes::*Field>
std::string Code(const TCardCodes& codes)
{
    return codes.*Field;
}

// FacilityCard is "FFF,CCCCC": the two numbers either side of the comma.
std::string Facility(const TCardCodes& codes) { return codes.FacilityCard.substr(0, 3); }
// Starts past the three digits and the comma, so "077,30211" gives "30211"; leading zeros stay.
std::string CardNumber(const TCardCodes& codes) { return codes.FacilityCard.substr(4); }

std::uint32_t Low32(const TCardCodes& codes)
{
    // Stays 0 if from_chars finds no hex digit to read.
    std::uint32_t value = 0;
    std::from_chars(codes.Low32Hex.data(), codes.Low32Hex.data() + codes.Low32Hex.size(), value, 16);
    return value;
}

// What a W26 or W34 reader sends the controller for the card.
std::string W26FrameHex(const TCardCodes& codes) { return FramePaddedHex(W26Frame(Low32(codes) & 0xFFFFFF)); }
std::string W34FrameHex(const TCardCodes& codes) { return FramePaddedHex(W34Frame(Low32(codes))); }

} // namespace

// BitsNeeded follows the bits read, not the text's length: low20 needs 20, but reversedLow20 needs
// 32, since reversing the bytes brings the top one to the bottom.
const std::array<TCardFormat, 16> CardFormats = {{
    {"hex", CARDCODE_TEXT("batch", "卡號16進位"), "card hex", 48, Code<&TCardCodes::HexText>},
    {"aba10", CARDCODE_TEXT("batch", "ABA碼"), "8H10D", 32, Code<&TCardCodes::Aba10>},
    {"facilityCard", CARDCODE_TEXT("batch", "SOCA八碼"), "W26 FC,CN", 24, Code<&TCardCodes::FacilityCard>},
    {"soyal", CARDCODE_TEXT("batch", "SOYAL門禁機"), "5.5 high:low", 32, Code<&TCardCodes::SoyalCode>},
    {"feiqi", CARDCODE_TEXT("batch", "飛麒門禁機"), "reversed 5.5", 32, Code<&TCardCodes::FeiqiCode>},
    {"appHex", CARDCODE_TEXT("batch", "手機APP讀出的數字"), "reversed hex", 32, Code<&TCardCodes::ReversedHex>},
    {"reversed10", CARDCODE_TEXT("batch", "反碼10D"), "reversed 10D", 32, Code<&TCardCodes::Reversed10>},
    {"kawei8", CARDCODE_TEXT("batch", "卡威門禁機"), "6H8D", 24, Code<&TCardCodes::Kawei8>},
    {"low20", CARDCODE_TEXT("batch", "反碼8D1"), "low 20 bits 8D", 20, Code<&TCardCodes::Low20Dec>},
    {"reversedLow20", CARDCODE_TEXT("batch", "反碼8D2"), "reversed low 20 bits 8D", 32, Code<&TCardCodes::ReversedLow20Dec>},
    {"splitHex", CARDCODE_TEXT("batch", "反推碼用16進位"), "split hex", 32, Code<&TCardCodes::SplitHex>},
    {"splitHexDec", CARDCODE_TEXT("batch", "反推碼用10進位"), "split hex as decimal", 32, Code<&TCardCodes::SplitHexDec>},
    {"facility", CARDCODE_TEXT("batch", "W26場碼"), "W26 facility code", 24, Facility},
    {"cardNumber", CARDCODE_TEXT("batch", "W26卡號"), "W26 card number", 24, CardNumber},
    {"w26Frame", CARDCODE_TEXT("batch", "W26韋根框"), "W26 frame hex", 24, W26FrameHex},
    {"w34Frame", CARDCODE_TEXT("batch", "W34韋根框"), "W34 frame hex", 32, W34FrameHex},
}};

TCardCodes CardCodes(std::int64_t card)
{
    if (card <= CardValueLimit) return BuildCardCodes(card);
    TCardCodes codes = BuildCardCodes(card & CardValueLimit);
    // Must follow the build, whose hex lacks the top byte: 04A3C6CAE26180 was cut to A3C6CAE26180.
    codes.HexText = HexDigits(static_cast<std::uint64_t>(card), 14);
    return codes;
}

} // namespace cardcode
