#include "wiegand/wiegand_formats.h"

#include "core/translatable.h"

#include <algorithm>
#include <cctype>

namespace cardcode {

// Layouts and parity masks as Proxmark3's client format table
// (client/src/wiegand_formats.c) gives them, each row naming where that table
// took it from; HID's own formats as HID's format guides give them; the
// layouts readers and controllers sold here print in their manuals. The masks
// are over TFrame::Value; the comments count bits from 0, the first sent, as
// those tables do (the manuals count from 1).
const std::vector<TWiegandFormat> WiegandFormats = {
    // HID's format guides. Parity: 0 even over 1–12; 25 odd over 13–24.
    {"H10301", "W26", CARDCODE_TEXT("wiegand", "HID 26位元"), 26, {1, 8}, {9, 16}, {}, {}, {},
     {{0, false, 0x1FFE000}, {25, true, 0x1FFE}}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. Parity: 0 even over 1–12; 25 odd over 13–24.
    {"ind26", "", CARDCODE_TEXT("wiegand", "Indala 26位元"), 26, {1, 12}, {13, 12}, {}, {}, {},
     {{0, false, 0x1FFE000}, {25, true, 0x1FFE}}},
    // Proxmark3's table: H10301's layout, seen on Tecom Hitag 2 cards.
    {"Tecom26", "", CARDCODE_TEXT("wiegand", "Tecom 26位元"), 26, {1, 8}, {9, 16}, {}, {}, {},
     {{0, false, 0x1FFE000}, {25, true, 0x1FFE}}},
    // Civintec's CN56 reader manual (Wiegand26), Sygonix 1582020 keypad manual and ZKTeco's manuals (Wiegand26, ECCC…CO). Parity: 0 even over 1–12; 25 odd over 13–24.
    {"W26ID", "", CARDCODE_TEXT("wiegand", "韋根 26位元,24 位元卡號"), 26, {}, {1, 24}, {}, {}, {},
     {{0, false, 0x1FFE000}, {25, true, 0x1FFE}}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. No parity bits.
    {"ind27", "", CARDCODE_TEXT("wiegand", "Indala 27位元"), 27, {0, 13}, {13, 14}, {}, {}, {},
     {}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. No parity bits.
    {"indasc27", "", CARDCODE_TEXT("wiegand", "Indala ASC 27位元"), 27, {0, 13, {9, 4, 6, 5, 0, 7, 19, 8, 10, 16, 24, 12, 22}}, {0, 14, {26, 1, 3, 15, 14, 17, 20, 13, 25, 2, 18, 21, 11, 23}}, {}, {}, {},
     {}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. No parity bits.
    {"Tecom27", "", CARDCODE_TEXT("wiegand", "Tecom 27位元"), 27, {0, 11, {15, 19, 24, 23, 22, 18, 6, 10, 14, 3, 2}}, {0, 16, {0, 1, 13, 12, 9, 26, 20, 16, 17, 21, 25, 7, 8, 11, 4, 5}}, {}, {}, {},
     {}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. Parity: 2 odd over 4,5,7,8,10,11,13,14,16,17,19,20,22,23,25,26; 0 even over 1–13; 27 odd over 0–26.
    {"2804W", "", CARDCODE_TEXT("wiegand", "2804 韋根 28位元"), 28, {4, 8}, {12, 15}, {}, {}, {},
     {{2, true, 0xDB6DB6}, {0, false, 0x7FFC000}, {27, true, 0xFFFFFFE}}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. No parity bits.
    {"ind29", "", CARDCODE_TEXT("wiegand", "Indala 29位元"), 29, {0, 13}, {13, 16}, {}, {}, {},
     {}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. Parity: 0 even over 1–12; 29 odd over 13–28.
    {"ATSW30", "", CARDCODE_TEXT("wiegand", "ATS 韋根 30位元"), 30, {1, 12}, {13, 16}, {}, {}, {},
     {{0, false, 0x1FFE0000}, {29, true, 0x1FFFE}}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. No parity bits.
    {"ADT31", "", CARDCODE_TEXT("wiegand", "HID ADT 31位元"), 31, {1, 4}, {5, 23}, {}, {}, {},
     {}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. No parity bits.
    {"HCP32", "", CARDCODE_TEXT("wiegand", "HID Check Point 32位元"), 32, {}, {1, 24}, {}, {}, {},
     {}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. No parity bits.
    {"HPP32", "", CARDCODE_TEXT("wiegand", "HID Hewlett-Packard 32位元"), 32, {1, 12}, {13, 18}, {}, {}, {},
     {}},
    // Proxmark3's table, from Proxmark3 pull request 23. Parity: 0 even over 1–16; 31 odd over 14–30.
    {"Kastle", "", CARDCODE_TEXT("wiegand", "Kastle 32位元"), 32, {7, 8}, {15, 16}, {2, 5}, {}, {{1, 1, 1}},
     {{0, false, 0x7FFF8000}, {31, true, 0x3FFFE}}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. No parity bits.
    {"Kantech", "", CARDCODE_TEXT("wiegand", "Indala/Kantech KFS 32位元"), 32, {7, 8}, {15, 16}, {}, {}, {},
     {}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. No parity bits.
    {"WIE32", "", CARDCODE_TEXT("wiegand", "韋根 32位元"), 32, {4, 12}, {16, 16}, {}, {}, {},
     {}},
    // Civintec's CN56 reader manual (Wiegand32). Parity: 0 even over 1–15; 31 odd over 16–30.
    {"W32ID", "", CARDCODE_TEXT("wiegand", "韋根 32位元,30 位元卡號"), 32, {}, {1, 30}, {}, {}, {},
     {{0, false, 0x7FFF0000}, {31, true, 0xFFFE}}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. Parity: 0 even over 1–16; 32 odd over 16–31.
    {"D10202", "", CARDCODE_TEXT("wiegand", "HID D10202 33位元"), 33, {1, 7}, {8, 24}, {}, {}, {},
     {{0, false, 0xFFFF0000}, {32, true, 0x1FFFE}}},
    // HID's format guides. Parity: 0 even over 1–16; 33 odd over 17–32.
    {"H10306", "W34", CARDCODE_TEXT("wiegand", "HID 34位元"), 34, {1, 16}, {17, 16}, {}, {}, {},
     {{0, false, 0x1FFFE0000}, {33, true, 0x1FFFE}}},
    // Proxmark3's table, from proxclone.com. Parity: 0 even over 1–16; 33 odd over 17–32.
    {"N10002", "", CARDCODE_TEXT("wiegand", "Honeywell/Northern N10002 34位元"), 34, {1, 16}, {17, 16}, {}, {}, {},
     {{0, false, 0x1FFFE0000}, {33, true, 0x1FFFE}}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. No parity bits.
    {"Optus34", "", CARDCODE_TEXT("wiegand", "Indala Optus 34位元"), 34, {22, 11}, {1, 16}, {}, {}, {},
     {}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. No parity bits.
    {"SMP34", "", CARDCODE_TEXT("wiegand", "Cardkey Smartpass 34位元"), 34, {1, 13}, {17, 16}, {14, 3}, {}, {},
     {}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. Parity: 0 even over 1–16; 33 odd over 17–32.
    {"BQT34", "", CARDCODE_TEXT("wiegand", "BQT 34位元"), 34, {1, 8}, {9, 24}, {}, {}, {},
     {{0, false, 0x1FFFE0000}, {33, true, 0x1FFFE}}},
    // Civintec's CN56 reader manual (Wiegand34), Sygonix 1582020 keypad manual and ZKTeco's manuals (Wiegand34, ECCC…CO). Parity: 0 even over 1–16; 33 odd over 17–32.
    {"W34ID", "", CARDCODE_TEXT("wiegand", "韋根 34位元,32 位元卡號"), 34, {}, {1, 32}, {}, {}, {},
     {{0, false, 0x1FFFE0000}, {33, true, 0x1FFFE}}},
    // HID's format guides. Parity: interleaved as HID's Corporate 1000 guide gives it.
    {"C1k35s", "", CARDCODE_TEXT("wiegand", "HID Corporate 1000 35位元"), 35, {2, 12}, {14, 20}, {}, {}, {},
     {{1, false, 0x1B6DB6DB6}, {34, true, 0x36DB6DB6C}, {0, true, 0x3FFFFFFFF}}},
    // Proxmark3's table, from Proxmark forums. Parity: 0 even over 1–17; 35 odd over 18–34.
    {"C15001", "", CARDCODE_TEXT("wiegand", "HID KeyScan 36位元"), 36, {11, 8}, {19, 16}, {}, {1, 10, {}, false, 900}, {},
     {{0, false, 0x7FFFC0000}, {35, true, 0x3FFFE}}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. Parity: 0 odd over 1–17; 35 odd over 17–34.
    {"S12906", "", CARDCODE_TEXT("wiegand", "HID Simplex 36位元"), 36, {1, 8}, {11, 24}, {9, 2}, {}, {},
     {{0, true, 0x7FFFC0000}, {35, true, 0x7FFFE}}},
    // Proxmark3's table, from screenshots posted to the Proxmark3 Discord. Parity: 0 odd over 1,2,4,5,7,8,12,13,15,16,18,19,21,22,24,25,27,28,30,31,33,34; 9 even over 2,3,5,6,8,11,13,14,16,17,19,20,22,23,25,26,28,29,31,32,34,35; 10 even over 1,3,4,6,7,11,12,14,15,17,18,20,21,23,24,26,27,29,30,32,33,35.
    {"S12906b", "", CARDCODE_TEXT("wiegand", "HID Simplex Grinnell 36位元"), 36, {1, 8}, {11, 24}, {}, {}, {{1, 8, 217}},
     {{0, true, 0x6D8DB6DB6}, {9, false, 0x3696DB6DB}, {10, false, 0x5B1B6DB6D}}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. Parity: 0 odd over 1,3,4,6,7,9,10,12,13,15,16,18,19,21,22,24,25,27,28,30,31,33,34; 35 even over 1,2,4,5,7,8,10,11,13,14,16,17,19,20,22,23,25,26,28,29,31,32,34.
    {"Sie36", "", CARDCODE_TEXT("wiegand", "HID Siemens 36位元"), 36, {1, 18}, {19, 16}, {}, {}, {},
     {{0, true, 0x5B6DB6DB6}, {35, false, 0x6DB6DB6DA}}},
    // ZKTeco's user manuals (SC800, RevFace15, G4L), pattern OFFFFFFFFFFFFFFFFCCCCCCCCCCCCCCCCMME; the HID 36-bit
    // tags of Proxmark3 pull request 155 have the same bits. Parity: 0 odd over 1–17; 35 even over 18–34.
    {"ZK36", "", CARDCODE_TEXT("wiegand", "ZKTeco 韋根 36位元"), 36, {1, 16}, {17, 16}, {}, {33, 2}, {},
     {{0, true, 0x7FFFC0000}, {35, false, 0x3FFFE}}},
    // ZKTeco's user manuals (SC800, RevFace15, G4L), pattern EFFFFFFFFFFFFFFFFFFCCCCCCCCCCCCCCCCO. Parity: 0 even over 1–17; 35 odd over 18–34.
    {"ZK36a", "", CARDCODE_TEXT("wiegand", "ZKTeco 韋根 36位元 (36a)"), 36, {1, 18}, {19, 16}, {}, {}, {},
     {{0, false, 0x7FFFC0000}, {35, true, 0x3FFFE}}},
    // Proxmark3's table, from Proxmark forums. Parity: 33 even over 1,5,9,13,17,21,25,29; 34 odd over 2,6,10,14,18,22,26,30; 35 even over 3,7,11,15,19,23,27,31; 36 even over 4,8,12,16,20,24,28,32.
    {"H10320", "", CARDCODE_TEXT("wiegand", "HID H10320 37位元"), 37, {}, {1, 32, {}, true}, {}, {}, {{0, 1, 1}},
     {{33, false, 0x888888880}, {34, true, 0x444444440}, {35, false, 0x222222220}, {36, false, 0x111111110}}},
    // HID's format guides. Parity: 0 even over 1–18; 36 odd over 18–35.
    {"H10302", "", CARDCODE_TEXT("wiegand", "HID 37位元,只有卡號"), 37, {}, {1, 35}, {}, {}, {},
     {{0, false, 0xFFFFC0000}, {36, true, 0x7FFFE}}},
    // HID's format guides. Parity: 0 even over 1–18; 36 odd over 18–35.
    {"H10304", "", CARDCODE_TEXT("wiegand", "HID 37位元,含場碼"), 37, {1, 16}, {17, 19}, {}, {}, {},
     {{0, false, 0xFFFFC0000}, {36, true, 0x7FFFE}}},
    // Proxmark3's table, from Proxmark3 pull request 1559. No parity bits.
    {"P10004", "", CARDCODE_TEXT("wiegand", "HID P10004 PCSC 37位元"), 37, {1, 13}, {14, 18}, {}, {}, {},
     {}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. Parity: 0 even over 4,8,12,16,20,24,28,32; 2 odd over 6,10,14,18,22,26,30,34; 3 even over 7,11,15,19,23,27,31,35.
    {"HGen37", "", CARDCODE_TEXT("wiegand", "HID 通用 37位元"), 37, {}, {4, 32}, {}, {}, {{36, 1, 1}},
     {{0, false, 0x111111110}, {2, true, 0x44444444}, {3, false, 0x22222222}}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. Parity: 0 even over 1–18; 36 odd over 18–35.
    {"MDI37", "", CARDCODE_TEXT("wiegand", "PointGuard MDI 37位元"), 37, {3, 4}, {7, 29}, {}, {}, {},
     {{0, false, 0xFFFFC0000}, {36, true, 0x7FFFE}}},
    // Proxmark3's table. Parity: 0 even over 1–18; 36 odd over 18–35.
    {"C37", "", CARDCODE_TEXT("wiegand", "Cansec C37 37位元"), 37, {8, 12}, {20, 16}, {}, {1, 7}, {{1, 7, 40}},
     {{0, false, 0xFFFFC0000}, {36, true, 0x7FFFE}}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. Parity: 0 even over 1–18; 37 odd over 19–36.
    {"BQT38", "", CARDCODE_TEXT("wiegand", "BQT 38位元"), 38, {24, 13}, {1, 19}, {20, 4}, {}, {},
     {{0, false, 0x1FFFF80000}, {37, true, 0x7FFFE}}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. Parity: 0 even over 1–18; 37 odd over 19–36.
    {"ISCS", "", CARDCODE_TEXT("wiegand", "ISCS 38位元"), 38, {5, 10}, {15, 22}, {}, {1, 4}, {},
     {{0, false, 0x1FFFF80000}, {37, true, 0x7FFFE}}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. Parity: 0 even over 1–18; 38 odd over 19–37.
    {"PW39", "", CARDCODE_TEXT("wiegand", "Pyramid 39位元"), 39, {1, 17}, {18, 20}, {}, {}, {},
     {{0, false, 0x3FFFF00000}, {38, true, 0xFFFFE}}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. Bits 32–39 are the XOR of the four bytes before them:
    // bit 32 + k is even parity over bits k, 8 + k, 16 + k and 24 + k.
    {"P10001", "", CARDCODE_TEXT("wiegand", "HID P10001 Honeywell 40位元"), 40, {4, 12}, {16, 16}, {}, {}, {{0, 4, 15}},
     {{32, false, 0x8080808000}, {33, false, 0x4040404000}, {34, false, 0x2020202000}, {35, false, 0x1010101000}, {36, false, 0x808080800}, {37, false, 0x404040400}, {38, false, 0x202020200}, {39, false, 0x101010100}}},
    // Proxmark3's table, from cardinfo.barkweb.com.au. No parity bits.
    {"Casi40", "", CARDCODE_TEXT("wiegand", "Casi-Rusco 40位元"), 40, {}, {1, 38}, {}, {}, {},
     {}},
    // Proxmark3's table. Parity: 0 even over 1–10; 39 even over 11–38.
    {"Verkada40", "", CARDCODE_TEXT("wiegand", "Verkada 40位元"), 40, {1, 10}, {11, 28}, {}, {}, {},
     {{0, false, 0x7FE0000000}, {39, false, 0x1FFFFFFE}}},
    // Proxmark3's table. Parity: 39 odd over 19–37.
    {"BC40", "", CARDCODE_TEXT("wiegand", "Bundy 打卡鐘 40位元"), 40, {7, 12}, {19, 19}, {}, {0, 7}, {},
     {{39, true, 0x1FFFFC}}},
    // Proxmark3's table, made for the Defcon 32 CTF. Parity: 0 even over 2,4,6,8,10,12,14,16,18,20; 41 odd over 21,23,25,27,29,31,33,35,37,39.
    {"Defcon32", "", CARDCODE_TEXT("wiegand", "Defcon RFCTF 自訂 42位元"), 42, {1, 16}, {21, 20}, {17, 4}, {}, {},
     {{0, false, 0xAAAAA00000}, {41, true, 0x155554}}},
    // Civintec's CN56 reader manual (Wiegand42). Parity: 0 even over 1–20; 41 odd over 21–40.
    {"W42ID", "", CARDCODE_TEXT("wiegand", "韋根 42位元,40 位元卡號"), 42, {}, {1, 40}, {}, {}, {},
     {{0, false, 0x1FFFFE00000}, {41, true, 0x1FFFFE}}},
    // Proxmark3's table. Parity: 0 even over 1–44; 45 odd over 1–44.
    {"H800002", "", CARDCODE_TEXT("wiegand", "HID H800002 46位元"), 46, {1, 14}, {15, 30}, {}, {}, {},
     {{0, false, 0x1FFFFFFFFFFE}, {45, true, 0x1FFFFFFFFFFE}}},
    // HID's format guides. Parity: interleaved as HID's Corporate 1000 guide gives it.
    {"C1k48s", "", CARDCODE_TEXT("wiegand", "HID Corporate 1000 48位元"), 48, {2, 22}, {24, 23}, {}, {}, {},
     {{1, false, 0x1B6DB6DB6DB6}, {47, true, 0x36DB6DB6DB6C}, {0, true, 0x7FFFFFFFFFFF}}},
    // ZKTeco's user manuals (SC800, RevFace15, G4L), pattern ESSSSSSSSSSSSSSSSCCC…CO; Civintec's CN56 reader manual (Wiegand50) gives the same bits. Parity: 0 even over 1–24; 49 odd over 25–48.
    {"ZK50", "", CARDCODE_TEXT("wiegand", "ZKTeco 韋根 50位元"), 50, {1, 16}, {17, 32}, {}, {}, {},
     {{0, false, 0x1FFFFFE000000}, {49, true, 0x1FFFFFE}}},
    // Proxmark3's table. Parity: 0 even over 1–27; 54 odd over 27–53.
    {"WN55", "", CARDCODE_TEXT("wiegand", "WatchNET 55位元"), 55, {1, 21}, {22, 32}, {}, {}, {},
     {{0, false, 0x3FFFFFF8000000}, {54, true, 0xFFFFFFE}}},
    // Proxmark3's table. Parity: 0 even over 1–27; 55 odd over 28–54.
    {"Avig56", "", CARDCODE_TEXT("wiegand", "Avigilon 56位元"), 56, {1, 20}, {21, 34}, {}, {}, {},
     {{0, false, 0x7FFFFFF0000000}, {55, true, 0xFFFFFFE}}},
    // Proxmark3's table. No parity bits.
    {"IR56", "", CARDCODE_TEXT("wiegand", "Inner Range 56位元"), 56, {0, 24}, {24, 32}, {}, {}, {},
     {}},
};

namespace {

bool SameName(std::string_view a, std::string_view b)
{
    return !a.empty() && a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

TFrameBits ValueBit(int bits, int position) { return TFrameBits::Bit(bits - 1 - position); }

bool ParityOf(const TFrame& frame, const TParityBit& parity)
{
    const bool even = (frame.Value & parity.Mask).Count() % 2 != 0;
    return parity.Odd ? !even : even;
}

bool Present(const TFrameField& field) { return field.Length > 0; }

int FieldBit(const TFrameField& field, int index)
{
    return field.IsScattered() ? field.Scattered[static_cast<std::size_t>(index)] : field.First + index;
}

// The field's bits as they stand in the frame, the most significant first.
std::uint64_t RawField(const TFrame& frame, const TFrameField& field)
{
    std::uint64_t raw = 0;
    for (int index = 0; index < field.Length; ++index) raw = raw << 1 | (frame.BitAt(FieldBit(field, index)) ? 1 : 0);
    return raw;
}

void PutRawField(TFrame& frame, const TFrameField& field, std::uint64_t raw)
{
    for (int index = 0; index < field.Length; ++index) {
        if (raw >> (field.Length - 1 - index) & 1) frame.Value |= ValueBit(frame.Bits, FieldBit(field, index));
    }
}

int Digits(const TFrameField& field) { return field.Length / 4; }

bool DigitsValid(std::uint64_t raw, int digits)
{
    for (int digit = 0; digit < digits; ++digit) {
        if ((raw >> (4 * digit) & 0xF) > 9) return false;
    }
    return true;
}

std::uint64_t FromDigits(std::uint64_t raw, int digits)
{
    std::uint64_t value = 0;
    for (int digit = digits - 1; digit >= 0; --digit) value = value * 10 + (raw >> (4 * digit) & 0xF);
    return value;
}

std::uint64_t ToDigits(std::uint64_t value, int digits)
{
    std::uint64_t raw = 0;
    for (int digit = 0; digit < digits; ++digit, value /= 10) raw |= (value % 10) << (4 * digit);
    return raw;
}

std::uint64_t FieldOf(const TFrame& frame, const TFrameField& field)
{
    const std::uint64_t raw = RawField(frame, field);
    return field.DecimalDigits ? FromDigits(raw, Digits(field)) : raw;
}

std::optional<std::uint64_t> OptionalField(const TFrame& frame, const TFrameField& field)
{
    if (!Present(field)) return std::nullopt;
    return FieldOf(frame, field);
}

TFrameBits FixedMask(int bits, const TFixedBits& fixed)
{
    TFrameBits mask;
    for (int position = fixed.First; position < fixed.First + fixed.Length; ++position) mask |= ValueBit(bits, position);
    return mask;
}

TFrameBits FixedValue(int bits, const TFixedBits& fixed)
{
    return TFrameBits(fixed.Value) << (bits - fixed.First - fixed.Length);
}

std::string BitRun(int first, int last)
{
    if (first == last) return Filled(OperatorText("wiegand", "第 %1 位元"), {std::to_string(first)});
    return Filled(OperatorText("wiegand", "第 %1–%2 位元"), {std::to_string(first), std::to_string(last)});
}

// "第 1–12 位元" for a run, "交錯的 22 個位元" for an interleaved mask, which
// would read as a long list.
std::string Covered(int bits, const TFrameBits& mask)
{
    std::vector<int> positions;
    for (int position = 0; position < bits; ++position) {
        if ((mask & ValueBit(bits, position)).Any()) positions.push_back(position);
    }
    if (positions.back() - positions.front() + 1 == static_cast<int>(positions.size())) {
        return Filled(OperatorText("wiegand", "第 %1–%2 位元"), {std::to_string(positions.front()), std::to_string(positions.back())});
    }
    return Filled(OperatorText("wiegand", "交錯的 %1 個位元"), {std::to_string(positions.size())});
}

std::string BitsOf(std::uint64_t value, int length)
{
    std::string text;
    for (int index = length - 1; index >= 0; --index) text += (value >> index & 1) ? '1' : '0';
    return text;
}

// Why the frame is not one of the format's, or "" when it is: the fixed
// bits first, as a reader of another format gives itself away there.
std::string Mismatch(const TWiegandFormat& format, const TFrame& frame)
{
    std::vector<std::string> reasons;
    for (const TFixedBits& fixed : format.Fixed) {
        if ((frame.Value & FixedMask(format.Bits, fixed)) == FixedValue(format.Bits, fixed)) continue;
        reasons.push_back(Filled(OperatorText("wiegand", "%1應為 %2"),
                                 {BitRun(fixed.First, fixed.First + fixed.Length - 1), BitsOf(fixed.Value, fixed.Length)}));
    }
    if (format.Card.DecimalDigits && !DigitsValid(RawField(frame, format.Card), Digits(format.Card))) {
        reasons.push_back(Filled(OperatorText("wiegand", "卡號的%1不全是 0 到 9 的數字"),
                                 {BitRun(format.Card.First, format.Card.First + format.Card.Length - 1)}));
    }
    for (const TParityBit& parity : format.Parity) {
        if (frame.BitAt(parity.Position) == ParityOf(frame, parity)) continue;
        const std::string sentence = parity.Odd ? OperatorText("wiegand", "第 %1 位元的同位檢查不符 (奇同位,涵蓋%2)")
                                                : OperatorText("wiegand", "第 %1 位元的同位檢查不符 (偶同位,涵蓋%2)");
        reasons.push_back(Filled(sentence, {std::to_string(parity.Position), Covered(format.Bits, parity.Mask)}));
    }
    std::string joined;
    for (const std::string& reason : reasons) joined += (joined.empty() ? "" : "; ") + reason;
    return joined;
}

std::string KnownLengths(const TWiegandLayouts& layouts)
{
    std::vector<int> lengths;
    for (const std::vector<TWiegandFormat>* formats : {&WiegandFormats, &layouts}) {
        for (const TWiegandFormat& format : *formats) {
            if (std::find(lengths.begin(), lengths.end(), format.Bits) == lengths.end()) lengths.push_back(format.Bits);
        }
    }
    std::sort(lengths.begin(), lengths.end());
    std::string text;
    for (const int bits : lengths) text += (text.empty() ? "" : ", ") + std::to_string(bits);
    return text;
}

} // namespace

const TWiegandFormat* FindWiegandFormat(std::string_view name, const TWiegandLayouts& layouts)
{
    for (const std::vector<TWiegandFormat>* formats : {&WiegandFormats, &layouts}) {
        for (const TWiegandFormat& format : *formats) {
            if (SameName(name, format.Name) || SameName(name, format.Alias)) return &format;
        }
    }
    return nullptr;
}

std::vector<const TWiegandFormat*> FormatsOfLength(int bits, const TWiegandLayouts& layouts)
{
    std::vector<const TWiegandFormat*> formats;
    for (const std::vector<TWiegandFormat>* list : {&WiegandFormats, &layouts}) {
        for (const TWiegandFormat& format : *list) {
            if (format.Bits == bits) formats.push_back(&format);
        }
    }
    return formats;
}

std::uint64_t FieldLimit(const TFrameField& field)
{
    if (field.DecimalDigits) {
        std::uint64_t limit = 1;
        for (int digit = 0; digit < Digits(field); ++digit) limit *= 10;
        return limit - 1;
    }
    return field.Length >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << field.Length) - 1;
}

TFrame EncodeFrame(const TWiegandFormat& format, const TCardFields& fields)
{
    const std::string name(format.Name);
    TFrame frame{format.Bits, {}};
    TFrameBits written;
    // `sentence` names the field: "場碼 %1 超出 %2 的範圍:0 到 %3". It is
    // translated only when it is said: a list's every row has two frames.
    const auto put = [&](const char* sentence, const TFrameField& field, std::uint64_t value) {
        if (value > FieldLimit(field)) {
            throw TFrameError(Filled(OperatorText("wiegand", sentence),
                                     {std::to_string(value), name, std::to_string(FieldLimit(field))}));
        }
        PutRawField(frame, field, field.DecimalDigits ? ToDigits(value, Digits(field)) : value);
        for (int index = 0; index < field.Length; ++index) written |= ValueBit(format.Bits, FieldBit(field, index));
    };
    if (!Present(format.Facility)) {
        if (fields.Facility) throw TFrameError(Filled(OperatorText("wiegand", "%1 沒有場碼:只給卡號即可"), {name}));
    } else {
        if (!fields.Facility) throw TFrameError(Filled(OperatorText("wiegand", "%1 需要場碼和卡號"), {name}));
        put(CARDCODE_TEXT("wiegand", "場碼 %1 超出 %2 的範圍:0 到 %3"), format.Facility, *fields.Facility);
    }
    put(CARDCODE_TEXT("wiegand", "卡號 %1 超出 %2 的範圍:0 到 %3"), format.Card, fields.Card);
    if (Present(format.IssueLevel)) {
        put(CARDCODE_TEXT("wiegand", "發行次數 %1 超出 %2 的範圍:0 到 %3"), format.IssueLevel,
            fields.IssueLevel.value_or(format.IssueLevel.Usual));
    } else if (fields.IssueLevel.value_or(0) != 0) {
        throw TFrameError(Filled(OperatorText("wiegand", "%1 沒有發行次數"), {name}));
    }
    const auto usualOem = [&]() {
        for (const TFixedBits& fixed : format.Fixed) {
            if (fixed.First == format.Oem.First && fixed.Length == format.Oem.Length) return fixed.Value;
        }
        return format.Oem.Usual;
    };
    if (Present(format.Oem)) {
        put(CARDCODE_TEXT("wiegand", "OEM 碼 %1 超出 %2 的範圍:0 到 %3"), format.Oem, fields.Oem.value_or(usualOem()));
    } else if (fields.Oem.value_or(0) != 0) {
        throw TFrameError(Filled(OperatorText("wiegand", "%1 沒有 OEM 碼"), {name}));
    }
    for (const TFixedBits& fixed : format.Fixed) {
        const TFrameBits mask = FixedMask(format.Bits, fixed);
        const TFrameBits value = FixedValue(format.Bits, fixed);
        // A field over fixed bits (C37's OEM code, S12906b's facility code)
        // takes only the value those bits have.
        if (((frame.Value ^ value) & mask & written).Any()) {
            throw TFrameError(Filled(OperatorText("wiegand", "%1 的%2固定為 %3 (十進位 %4)"),
                                     {name, BitRun(fixed.First, fixed.First + fixed.Length - 1),
                                      BitsOf(fixed.Value, fixed.Length), std::to_string(fixed.Value)}));
        }
        frame.Value |= value;
    }
    for (const TParityBit& parity : format.Parity) {
        if (ParityOf(frame, parity)) frame.Value |= ValueBit(format.Bits, parity.Position);
    }
    return frame;
}

TFrame EncodeFrame(const TWiegandFormat& format, std::optional<std::uint64_t> facility, std::uint64_t card)
{
    return EncodeFrame(format, TCardFields{facility, card, std::nullopt, std::nullopt});
}

std::size_t TFrameDecoding::Matched() const
{
    return static_cast<std::size_t>(
        std::count_if(Readings.begin(), Readings.end(), [](const TFrameReading& reading) { return reading.ParityHolds; }));
}

TFrameDecoding DecodeFrame(const TFrame& frame, const TWiegandLayouts& layouts)
{
    TFrameDecoding decoding;
    std::vector<TFrameReading> failing;
    for (const TWiegandFormat* read : FormatsOfLength(frame.Bits, layouts)) {
        const TWiegandFormat& format = *read;
        TFrameReading reading{&format,
                              OptionalField(frame, format.Facility),
                              FieldOf(frame, format.Card),
                              OptionalField(frame, format.IssueLevel),
                              OptionalField(frame, format.Oem),
                              true,
                              Mismatch(format, frame)};
        reading.ParityHolds = reading.Failure.empty();
        if (reading.ParityHolds) {
            decoding.Readings.push_back(reading);
        } else {
            decoding.Failures.push_back(format.Name + ":" + reading.Failure);
            failing.push_back(reading);
        }
    }
    decoding.Readings.insert(decoding.Readings.end(), failing.begin(), failing.end());
    if (decoding.Readings.empty()) {
        decoding.Failures.push_back(
            Filled(OperatorText("wiegand", "沒有 %1 位元的格式 (已知的長度:%2)"), {std::to_string(frame.Bits), KnownLengths(layouts)}));
    }
    return decoding;
}

std::string MatchedLine(const TFrame& frame, const TFrameDecoding& decoding)
{
    return Filled(OperatorText("wiegand", "%1 位元的格式有 %2 種,%3 種的同位檢查相符"),
                  {std::to_string(frame.Bits), std::to_string(decoding.Readings.size()), std::to_string(decoding.Matched())});
}

// Every row of a list has both: the formats are found once.
TFrame W26Frame(std::uint32_t low24)
{
    static const TWiegandFormat& w26 = *FindWiegandFormat("H10301");
    return EncodeFrame(w26, low24 >> 16 & 0xFF, low24 & 0xFFFF);
}

TFrame W34Frame(std::uint32_t low32)
{
    static const TWiegandFormat& w34 = *FindWiegandFormat("H10306");
    return EncodeFrame(w34, low32 >> 16, low32 & 0xFFFF);
}

} // namespace cardcode
