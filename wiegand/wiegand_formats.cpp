#include "wiegand/wiegand_formats.h"

#include "core/translatable.h"

#include <algorithm>
#include <bitset>
#include <cctype>

namespace cardcode {

// Layouts and parity masks as HID's format guides give them and public
// format tables (Proxmark3's client/src/wiegand_formats.c) repeat them.
const std::vector<TWiegandFormat> WiegandFormats = {
    {"H10301", "W26", CARDCODE_TEXT("wiegand", "HID 26位元"), 26, {1, 8}, {9, 16},
     {{0, false, 0x1FFE000}, {25, true, 0x1FFE}}},
    {"H10306", "W34", CARDCODE_TEXT("wiegand", "HID 34位元"), 34, {1, 16}, {17, 16},
     {{0, false, 0x1FFFE0000}, {33, true, 0x1FFFE}}},
    {"C1k35s", "", CARDCODE_TEXT("wiegand", "HID Corporate 1000 35位元"), 35, {2, 12}, {14, 20},
     {{1, false, 0x1B6DB6DB6}, {34, true, 0x36DB6DB6C}, {0, true, 0x3FFFFFFFF}}},
    {"H10302", "", CARDCODE_TEXT("wiegand", "HID 37位元,只有卡號"), 37, {0, 0}, {1, 35},
     {{0, false, 0xFFFFC0000}, {36, true, 0x7FFFE}}},
    {"H10304", "", CARDCODE_TEXT("wiegand", "HID 37位元,含場碼"), 37, {1, 16}, {17, 19},
     {{0, false, 0xFFFFC0000}, {36, true, 0x7FFFE}}},
    {"C1k48s", "", CARDCODE_TEXT("wiegand", "HID Corporate 1000 48位元"), 48, {2, 22}, {24, 23},
     {{1, false, 0x1B6DB6DB6DB6}, {47, true, 0x36DB6DB6DB6C}, {0, true, 0x7FFFFFFFFFFF}}},
};

namespace {

bool SameName(std::string_view a, std::string_view b)
{
    return !a.empty() && a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::uint64_t ValueBit(int bits, int position) { return std::uint64_t{1} << (bits - 1 - position); }

bool ParityOf(const TFrame& frame, const TParityBit& parity)
{
    const bool even = std::bitset<64>(frame.Value & parity.Mask).count() % 2 != 0;
    return parity.Odd ? !even : even;
}

int FieldShift(int bits, const TFrameField& field) { return bits - field.First - field.Length; }

std::uint64_t FieldOf(const TFrame& frame, const TFrameField& field)
{
    return (frame.Value >> FieldShift(frame.Bits, field)) & FieldLimit(field);
}

// "第 1–12 位元" for a run, "交錯的 22 個位元" for an interleaved mask, which
// would read as a long list.
std::string Covered(int bits, std::uint64_t mask)
{
    std::vector<int> positions;
    for (int position = 0; position < bits; ++position) {
        if (mask & ValueBit(bits, position)) positions.push_back(position);
    }
    if (positions.back() - positions.front() + 1 == static_cast<int>(positions.size())) {
        return Filled(OperatorText("wiegand", "第 %1–%2 位元"), {std::to_string(positions.front()), std::to_string(positions.back())});
    }
    return Filled(OperatorText("wiegand", "交錯的 %1 個位元"), {std::to_string(positions.size())});
}

std::string ParityFailure(const TWiegandFormat& format, const TFrame& frame)
{
    std::string failures;
    for (const TParityBit& parity : format.Parity) {
        if (frame.BitAt(parity.Position) == ParityOf(frame, parity)) continue;
        const std::string sentence = parity.Odd ? OperatorText("wiegand", "第 %1 位元的同位檢查不符 (奇同位,涵蓋%2)")
                                                : OperatorText("wiegand", "第 %1 位元的同位檢查不符 (偶同位,涵蓋%2)");
        failures += (failures.empty() ? "" : "; ") +
                    Filled(sentence, {std::to_string(parity.Position), Covered(format.Bits, parity.Mask)});
    }
    return std::string(format.Name) + ":" + failures;
}

std::string KnownLengths()
{
    std::string lengths;
    for (const TWiegandFormat& format : WiegandFormats) {
        const std::string bits = std::to_string(format.Bits);
        if (lengths.find(bits) != std::string::npos) continue;
        lengths += (lengths.empty() ? "" : ", ") + bits;
    }
    return lengths;
}

} // namespace

const TWiegandFormat* FindWiegandFormat(std::string_view name)
{
    for (const TWiegandFormat& format : WiegandFormats) {
        if (SameName(name, format.Name) || SameName(name, format.Alias)) return &format;
    }
    return nullptr;
}

std::uint64_t FieldLimit(const TFrameField& field)
{
    return (std::uint64_t{1} << field.Length) - 1;
}

TFrame EncodeFrame(const TWiegandFormat& format, std::optional<std::uint64_t> facility, std::uint64_t card)
{
    // `sentence` names the field: "場碼 %1 超出 %2 的範圍:0 到 %3".
    const auto check = [&](const std::string& sentence, const TFrameField& field, std::uint64_t value) {
        if (value > FieldLimit(field)) {
            throw TFrameError(Filled(sentence, {std::to_string(value), std::string(format.Name),
                                                std::to_string(FieldLimit(field))}));
        }
    };
    TFrame frame{format.Bits, 0};
    if (format.Facility.Length == 0) {
        if (facility) throw TFrameError(Filled(OperatorText("wiegand", "%1 沒有場碼:只給卡號即可"), {std::string(format.Name)}));
    } else {
        if (!facility) throw TFrameError(Filled(OperatorText("wiegand", "%1 需要場碼和卡號"), {std::string(format.Name)}));
        check(OperatorText("wiegand", "場碼 %1 超出 %2 的範圍:0 到 %3"), format.Facility, *facility);
        frame.Value |= *facility << FieldShift(format.Bits, format.Facility);
    }
    check(OperatorText("wiegand", "卡號 %1 超出 %2 的範圍:0 到 %3"), format.Card, card);
    frame.Value |= card << FieldShift(format.Bits, format.Card);
    for (const TParityBit& parity : format.Parity) {
        if (ParityOf(frame, parity)) frame.Value |= ValueBit(format.Bits, parity.Position);
    }
    return frame;
}

TFrameDecoding DecodeFrame(const TFrame& frame)
{
    TFrameDecoding decoding;
    for (const TWiegandFormat& format : WiegandFormats) {
        if (format.Bits != frame.Bits) continue;
        const bool holds = std::all_of(format.Parity.begin(), format.Parity.end(), [&](const TParityBit& parity) {
            return frame.BitAt(parity.Position) == ParityOf(frame, parity);
        });
        if (!holds) {
            decoding.Failures.push_back(ParityFailure(format, frame));
            continue;
        }
        std::optional<std::uint64_t> facility;
        if (format.Facility.Length > 0) facility = FieldOf(frame, format.Facility);
        decoding.Readings.push_back({&format, facility, FieldOf(frame, format.Card)});
    }
    if (decoding.Readings.empty() && decoding.Failures.empty()) {
        decoding.Failures.push_back(
            Filled(OperatorText("wiegand", "沒有 %1 位元的格式 (已知的長度:%2)"), {std::to_string(frame.Bits), KnownLengths()}));
    }
    if (!decoding.Readings.empty()) decoding.Failures.clear();
    return decoding;
}

TFrame W26Frame(std::uint32_t low24)
{
    return EncodeFrame(WiegandFormats[0], low24 >> 16 & 0xFF, low24 & 0xFFFF);
}

TFrame W34Frame(std::uint32_t low32)
{
    return EncodeFrame(WiegandFormats[1], low32 >> 16, low32 & 0xFFFF);
}

} // namespace cardcode
