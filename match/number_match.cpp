#include "match/number_match.h"

#include "batch/card_reading.h"
#include "core/text.h"
#include "core/translatable.h"
#include "uhf/uhf_tag.h"
#include "wiegand/wiegand_formats.h"

#include <algorithm>
#include <cstdint>
#include <set>
#include <tuple>

namespace cardcode {
namespace {

constexpr int MinimumFrameDigits = 26;
constexpr int CardBits = 48;

// A number one side stands for: the whole card, one byte window of a tag,
// one reading of a frame.
struct TView {
    std::uint64_t Value;
    int Bits;
    // Whether a controller may take only its low bits; a tag's window is
    // already what the reader cut out.
    bool MayBeCut;
    std::string Key;
    std::string Sentence;
};

struct TSide {
    TMatchSide Shown;
    std::vector<TView> Views;
};

struct TTransformRule {
    const char* Key;
    const char* Sentence;
    bool (*Links)(std::uint64_t a, std::uint64_t b, int bits);
};

std::uint64_t Mask(int bits) { return bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1; }

std::uint64_t ReversedBytes(std::uint64_t value, int bits)
{
    std::uint64_t reversed = 0;
    for (int i = 0; i < bits / 8; ++i, value >>= 8) reversed = reversed << 8 | (value & 0xFF);
    return reversed;
}

const TTransformRule Rules[] = {
    {"", "", [](std::uint64_t a, std::uint64_t b, int) { return a == b; }},
    {"reversed", CARDCODE_TEXT("match", "位元組順序相反:一邊從第一個位元組讀起,另一邊從最後一個讀起(例如手機APP對讀卡機)"),
     [](std::uint64_t a, std::uint64_t b, int bits) { return ReversedBytes(a, bits) == b && a != b; }},
    {"inverted", CARDCODE_TEXT("match", "每個位元都反相:控制器端的D0和D1接反了"),
     [](std::uint64_t a, std::uint64_t b, int bits) { return (~a & Mask(bits)) == b; }},
    {"halves", CARDCODE_TEXT("match", "前後兩半(各16位元)對調了"),
     [](std::uint64_t a, std::uint64_t b, int bits) {
         return bits == 32 && ((a & 0xFFFF) << 16 | a >> 16) == b && a != b;
     }},
    {"shifted", CARDCODE_TEXT("match", "差一個位元,控制器的數字是兩倍:讀卡機和控制器的韋根位數不同(例如W34讀卡機接在W26輸入)"),
     [](std::uint64_t a, std::uint64_t b, int bits) { return b == (a << 1 & Mask(bits)) && b != 0; }},
    {"shifted+1", CARDCODE_TEXT("match", "差一個位元,控制器的數字是兩倍再加一:多讀進了一個值為1的位元(例如把結尾的同位位元當成資料)"),
     [](std::uint64_t a, std::uint64_t b, int bits) { return b == ((a << 1 | 1) & Mask(bits)); }},
    {"shifted", CARDCODE_TEXT("match", "差一個位元,控制器的數字是一半:讀卡機和控制器的韋根位數不同(例如W26讀卡機接在W34輸入)"),
     [](std::uint64_t a, std::uint64_t b, int) { return a >> 1 == b && a > 1; }},
};

std::string Binary(std::uint64_t value, int bits)
{
    std::string binary;
    for (int bit = std::max(1, bits) - 1; bit >= 0; --bit) binary += (value >> bit & 1) ? '1' : '0';
    return binary;
}

int BitLength(std::uint64_t value)
{
    int bits = 0;
    for (; value != 0; value >>= 1) ++bits;
    return bits;
}

bool IsBinaryFrame(std::string_view text)
{
    const auto digits = std::count_if(text.begin(), text.end(), [](char c) { return c == '0' || c == '1'; });
    return digits >= MinimumFrameDigits && text.find_first_not_of("01 ") == std::string_view::npos;
}

TSide FrameSide(std::string_view text)
{
    const TFrame frame = ReadFrame(text);
    TSide side{{std::string(text), Filled(OperatorText("match", "%1位元韋根框"), {std::to_string(frame.Bits)}), FrameHex(frame), FrameBinary(frame)}, {}};
    const TFrameDecoding decoding = DecodeFrame(frame);
    bool read = false;
    for (const TFrameReading& reading : decoding.Readings) {
        // A format without parity bits reads any frame of its length: its
        // reading links nothing.
        if (!reading.ParityHolds || reading.Format->Parity.empty()) continue;
        read = true;
        const int cardBits = reading.Format->Card.Length;
        const int bits = reading.Format->Facility.Length + cardBits;
        const std::uint64_t value = reading.Facility.value_or(0) << cardBits | reading.Card;
        // Formats that cut the same bits differently (H10301, ind26, Tecom26)
        // link the same number: the first names it.
        if (std::any_of(side.Views.begin(), side.Views.end(),
                        [&](const auto& view) { return view.Value == value && view.Bits == bits; })) {
            continue;
        }
        side.Views.push_back({value, bits, true, "frame",
                              Filled(OperatorText("match", "讀的是%1韋根框裡的場碼和卡號"), {std::string(reading.Format->Name)})});
    }
    if (!read && frame.Bits > 2) {
        side.Views.push_back({frame.Value >> 1 & Mask(frame.Bits - 2), frame.Bits - 2, true, "frame",
                              OperatorText("match", "讀的是韋根框頭尾同位位元之間的資料位元")});
    }
    return side;
}

TSide TagSide(std::string_view text)
{
    const std::vector<std::uint8_t> bytes = ReadTagBytes(text);
    TSide side{{std::string(text), Filled(OperatorText("match", "UHF標籤 (%1位元組)"), {std::to_string(bytes.size())}), BytesHex(bytes), ""}, {}};
    for (const std::uint8_t byte : bytes) side.Shown.Binary += Binary(byte, 8);
    for (const int count : {W34Bytes, W26Bytes}) {
        for (std::size_t first = 0; first + count <= bytes.size(); ++first) {
            std::uint64_t value = 0;
            for (int i = 0; i < count; ++i) value = value << 8 | bytes[first + i];
            const bool last = first + count == bytes.size();
            side.Views.push_back({value, count * 8, false, "window",
                                  Filled(last ? OperatorText("match", "控制器收到的是EPC的第%1–%2位元組(最後%3個位元組,讀卡機的預設)")
                                              : OperatorText("match", "控制器收到的是EPC的第%1–%2位元組"),
                                         {std::to_string(first + 1), std::to_string(first + count), std::to_string(count)})});
        }
    }
    return side;
}

TSide CardSide(std::string_view text, const TCardReading& reading)
{
    const auto value = static_cast<std::uint64_t>(reading.Value) & Mask(CardBits);
    switch (reading.Form) {
    case TCardForm::FacilityCard:
        return {{std::string(text), OperatorText("match", "場碼,卡號 (低24位元)"), HexDigits(value, 6), Binary(value, 24)},
                {{value, 24, false, "", ""}}};
    case TCardForm::Halves:
        return {{std::string(text), OperatorText("match", "前後兩半 (低32位元)"), HexDigits(value, 8), Binary(value, 32)},
                {{value, 32, false, "halves", OperatorText("match", "控制器把32位元分成前後兩個16位元數字(高:低)顯示")}}};
    case TCardForm::ReversedHalves:
        return {{std::string(text), OperatorText("match", "飛麒兩段5碼 (低32位元)"), HexDigits(value, 8), Binary(value, 32)},
                {{value, 32, false, "reversedHalves",
                  OperatorText("match", "控制器把4個位元組倒過來,再分成前後兩個16位元數字顯示(飛麒門禁機的寫法)")}}};
    case TCardForm::Integer: break;
    }
    const int bits = std::max(BitLength(value), 1);
    return {{std::string(text), OperatorText("match", "卡號"), HexDigits(value, static_cast<std::size_t>(std::max(1, (bits + 3) / 4))), Binary(value, bits)}, {{value, CardBits, true, "", ""}}};
}

TSide ReadSide(std::string_view text)
{
    if (text.find('/') != std::string_view::npos) return FrameSide(text);
    const TCardReading reading = ReadCardLine(text);
    if (reading.Status == TReadStatus::Converted) {
        if (reading.Value < 0) throw TFrameError(Filled(OperatorText("match", "「%1」:卡號不會是負數"), {std::string(text)}));
        return CardSide(text, reading);
    }
    if (IsBinaryFrame(text)) return FrameSide(text);
    if (reading.Status == TReadStatus::OutOfRange) {
        throw TFrameError(Filled(OperatorText("match", "「%1」比任何卡號都大"), {std::string(text)}));
    }
    try {
        return TagSide(text);
    } catch (const TFrameError&) {
        throw TFrameError(Filled(OperatorText("match", "「%1」不是卡號、韋根框或標籤"), {std::string(text)}));
    }
}

void Join(std::string& text, const std::string& part, const char* separator)
{
    if (part.empty()) return;
    if (!text.empty()) text += separator;
    text += part;
}

// The same width for both, so that they read one above the other.
void Align(std::string& a, std::string& b)
{
    const std::size_t width = std::max(a.size(), b.size());
    a.insert(0, width - a.size(), ' ');
    b.insert(0, width - b.size(), ' ');
}

// One line: how the first side's number is taken, whether the controller
// cuts it, the rule, and how the second side shows it.
TTransform Describe(const TView& from, const TView& to, const TTransformRule& rule, int bits)
{
    TTransform transform;
    Join(transform.Key, from.Key, "+");
    Join(transform.Sentence, from.Sentence, ",");
    if (from.Value > Mask(bits)) {
        Join(transform.Key, "low" + std::to_string(bits), "+");
        Join(transform.Sentence,
             bits == 24 ? OperatorText("match", "控制器只取低24位元,當成場碼,卡號(W26)") : OperatorText("match", "控制器只取低32位元(W34 / 8H10D)"), ",");
    }
    Join(transform.Key, rule.Key, "+");
    Join(transform.Sentence, TranslatedText("match", rule.Sentence), ",");
    Join(transform.Key, to.Key, "+");
    Join(transform.Sentence, to.Sentence, ",");
    if (transform.Key.empty()) return {"same", OperatorText("match", "兩邊是同一個號碼")};
    return transform;
}

bool Fits(const TView& view, int bits) { return view.Bits >= bits && (view.MayBeCut || view.Bits == bits); }

} // namespace

TMatchResult FindTransforms(std::string_view first, std::string_view second)
{
    const TSide a = ReadSide(first);
    const TSide b = ReadSide(second);
    TMatchResult result{{}, a.Shown, b.Shown};
    // A rule that links two numbers by 32 bits is not told again for their
    // low 24.
    std::set<std::tuple<std::size_t, std::size_t, std::size_t>> linked;
    std::set<std::string> told;
    for (const int bits : {32, 24}) {
        for (std::size_t i = 0; i < a.Views.size(); ++i) {
            if (!Fits(a.Views[i], bits)) continue;
            for (std::size_t j = 0; j < b.Views.size(); ++j) {
                if (!Fits(b.Views[j], bits) || b.Views[j].Value > Mask(bits)) continue;
                const std::uint64_t from = a.Views[i].Value & Mask(bits);
                for (std::size_t r = 0; r < std::size(Rules); ++r) {
                    if (linked.count({i, j, r}) || !Rules[r].Links(from, b.Views[j].Value, bits)) continue;
                    linked.insert({i, j, r});
                    const TTransform transform = Describe(a.Views[i], b.Views[j], Rules[r], bits);
                    if (told.insert(transform.Key + transform.Sentence).second) result.Transforms.push_back(transform);
                }
            }
        }
    }
    Align(result.First.Hex, result.Second.Hex);
    Align(result.First.Binary, result.Second.Binary);
    return result;
}

} // namespace cardcode
