#include "match/number_match.h"

#include "batch/card_reading.h"
#include "core/text.h"
#include "core/translatable.h"
#include "uhf/uhf_tag.h"
#include "wiegand/wiegand_formats.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <tuple>
#include <utility>

namespace cardcode {
namespace {

constexpr int MinimumFrameDigits = 26;
constexpr int CardBits = 48;
constexpr int UidBits = 32;
constexpr std::uint64_t CascadeTag = 0x88;

// A number one side stands for: the whole card, one byte window of a tag,
// one reading of a frame.
struct TView {
    std::uint64_t Value;
    int Bits;
    // Whether a controller may take only its low bits; a tag's window is
    // already what the reader cut out.
    bool MayBeCut;
    // Whether it is a UID's bytes, of which a reader may send only the first.
    bool Bytes;
    // Whether its reading leaves its width open, as a card typed or a
    // format's fields do: as the second side, it is compared at any width
    // it fits.
    bool AnyWidth;
    // How far the reading is from the number as given: answers are listed
    // simplest first.
    int Steps;
    std::string Key;
    std::string Sentence;
};

struct TSide {
    TMatchSide Shown;
    std::vector<TView> Views;
};

std::uint64_t Mask(int bits) { return bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1; }

std::uint64_t ReversedBytes(std::uint64_t value, int bits)
{
    std::uint64_t reversed = 0;
    for (int i = 0; i < bits / 8; ++i, value >>= 8) reversed = reversed << 8 | (value & 0xFF);
    return reversed;
}

std::uint64_t ReversedBits(std::uint64_t value, int bits)
{
    std::uint64_t reversed = 0;
    for (int i = 0; i < bits; ++i, value >>= 1) reversed = reversed << 1 | (value & 1);
    return reversed;
}

std::uint64_t BytesWithReversedBits(std::uint64_t value, int bits)
{
    std::uint64_t result = 0;
    for (int at = 0; at < bits; at += 8) result |= ReversedBits(value >> at & 0xFF, 8) << at;
    return result;
}

using TRuleResult = std::optional<std::uint64_t>;

// What a rule makes of the first number at a width; nothing where it has no
// meaning there.
struct TTransformRule {
    const char* Key;
    const char* Sentence;
    int Steps;
    TRuleResult (*Apply)(std::uint64_t a, int bits);
};

const TTransformRule Rules[] = {
    {"", "", 0, [](std::uint64_t a, int) -> TRuleResult { return a; }},
    {"reversed", CARDCODE_TEXT("match", "位元組順序相反:一邊從第一個位元組讀起,另一邊從最後一個讀起(例如手機APP對讀卡機,或讀卡機設成位元組反序)"), 1,
     [](std::uint64_t a, int bits) -> TRuleResult {
         if (bits % 8 != 0) return std::nullopt;
         return ReversedBytes(a, bits);
     }},
    {"inverted", CARDCODE_TEXT("match", "每個位元都反相:控制器端的D0和D1接反了"), 1,
     [](std::uint64_t a, int bits) -> TRuleResult { return ~a & Mask(bits); }},
    {"bitReversed", CARDCODE_TEXT("match", "整串位元的順序相反:一邊從最高位元送起,另一邊從最低位元送起"), 1,
     [](std::uint64_t a, int bits) -> TRuleResult { return ReversedBits(a, bits); }},
    {"byteBitReversed", CARDCODE_TEXT("match", "每個位元組裡的位元順序相反:讀卡機每個位元組先送最低位元"), 1,
     [](std::uint64_t a, int bits) -> TRuleResult {
         if (bits % 8 != 0) return std::nullopt;
         return BytesWithReversedBits(a, bits);
     }},
    {"halves", CARDCODE_TEXT("match", "前後兩半(各16位元)對調了"), 1,
     [](std::uint64_t a, int bits) -> TRuleResult {
         if (bits != 32) return std::nullopt;
         return (a & 0xFFFF) << 16 | a >> 16;
     }},
    {"shifted", CARDCODE_TEXT("match", "差一個位元,控制器的數字是兩倍:讀卡機和控制器的韋根位數不同(例如W34讀卡機接在W26輸入)"), 1,
     [](std::uint64_t a, int bits) -> TRuleResult {
         if ((a << 1 & Mask(bits)) == 0) return std::nullopt;
         return a << 1 & Mask(bits);
     }},
    {"shifted+1", CARDCODE_TEXT("match", "差一個位元,控制器的數字是兩倍再加一:多讀進了一個值為1的位元(例如把結尾的同位位元當成資料)"), 1,
     [](std::uint64_t a, int bits) -> TRuleResult { return (a << 1 | 1) & Mask(bits); }},
    {"shifted", CARDCODE_TEXT("match", "差一個位元,控制器的數字是一半:讀卡機和控制器的韋根位數不同(例如W26讀卡機接在W34輸入)"), 1,
     [](std::uint64_t a, int) -> TRuleResult {
         if (a <= 1) return std::nullopt;
         return a >> 1;
     }},
    {"bitReversed+inverted", CARDCODE_TEXT("match", "整串位元的順序相反,每個位元也反相:讀卡機的D0和D1接反,又從另一頭送起"), 2,
     [](std::uint64_t a, int bits) -> TRuleResult { return ~ReversedBits(a, bits) & Mask(bits); }},
    {"byteBitReversed+inverted", CARDCODE_TEXT("match", "每個位元組裡的位元順序相反,每個位元也反相:讀卡機每個位元組先送最低位元,D0和D1又接反了"), 2,
     [](std::uint64_t a, int bits) -> TRuleResult {
         if (bits % 8 != 0) return std::nullopt;
         return ~BytesWithReversedBits(a, bits) & Mask(bits);
     }},
    {"reversed+inverted", CARDCODE_TEXT("match", "位元組順序相反,每個位元也反相"), 2,
     [](std::uint64_t a, int bits) -> TRuleResult {
         if (bits % 8 != 0) return std::nullopt;
         return ~ReversedBytes(a, bits) & Mask(bits);
     }},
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

TSide FrameSide(std::string_view text, const TWiegandLayouts& layouts)
{
    const TFrame frame = ReadFrame(text);
    TSide side{{std::string(text), Filled(OperatorText("match", "%1位元韋根框"), {std::to_string(frame.Bits)}), FrameHex(frame), FrameBinary(frame)}, {}};
    const TFrameDecoding decoding = DecodeFrame(frame, layouts);
    // Formats that cut the same bits differently (H10301, ind26, Tecom26;
    // H10302, H10304) read the same number: one reading names them all.
    struct TFormatsReading {
        std::uint64_t Value;
        int Bits;
        bool Facility;
        std::string Names;
    };
    std::vector<TFormatsReading> readings;
    for (const TFrameReading& reading : decoding.Readings) {
        // A format without parity bits reads any frame of its length: its
        // reading links nothing.
        if (!reading.ParityHolds || reading.Format->Parity.empty()) continue;
        const int cardBits = reading.Format->Card.Length;
        const int bits = reading.Format->Facility.Length + cardBits;
        // A number is one machine word: a longer layout's reading is no card.
        if (bits > 64) continue;
        const std::uint64_t value = cardBits == 64 ? reading.Card : reading.Facility.value_or(0) << cardBits | reading.Card;
        const auto same = std::find_if(readings.begin(), readings.end(),
                                       [&](const auto& known) { return known.Value == value && known.Bits == bits; });
        if (same == readings.end()) {
            readings.push_back({value, bits, reading.Facility.has_value(), std::string(reading.Format->Name)});
        } else {
            same->Names += "、" + std::string(reading.Format->Name);
            same->Facility = same->Facility || reading.Facility.has_value();
        }
    }
    for (const TFormatsReading& reading : readings) {
        side.Views.push_back({reading.Value, reading.Bits, true, false, true, 0, "frame",
                              Filled(reading.Facility ? OperatorText("match", "讀的是%1韋根框裡的場碼和卡號")
                                                      : OperatorText("match", "讀的是%1韋根框裡的卡號"),
                                     {reading.Names})});
    }
    const bool read = !readings.empty();
    if (!read && frame.Bits > 2 && frame.Bits - 2 <= 64) {
        side.Views.push_back({(frame.Value >> 1).Low() & Mask(frame.Bits - 2), frame.Bits - 2, true, false, false, 0, "frame",
                              OperatorText("match", "讀的是韋根框頭尾同位位元之間的資料位元")});
    }
    if (frame.Bits > 64) return side;
    // The frame as one number: a frame of parity and data read whole, or
    // one that has no parity bits.
    side.Views.push_back(
        read ? TView{frame.Value.Low(), frame.Bits, false, false, false, 1, "parityAsData",
                     Filled(OperatorText("match", "把韋根框頭尾的同位位元也當成資料,讀了整個%1位元"), {std::to_string(frame.Bits)})}
             : TView{frame.Value.Low(), frame.Bits, false, false, false, 1, "noParity",
                     Filled(OperatorText("match", "韋根框沒有同位位元,%1個位元都是資料"), {std::to_string(frame.Bits)})});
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
            side.Views.push_back({value, count * 8, false, false, false, 1, "window",
                                  Filled(last ? OperatorText("match", "控制器收到的是EPC的第%1–%2位元組(最後%3個位元組,讀卡機的預設)")
                                              : OperatorText("match", "控制器收到的是EPC的第%1–%2位元組"),
                                         {std::to_string(first + 1), std::to_string(first + count), std::to_string(count)})});
        }
    }
    return side;
}

// Hex as a card prints it: a 4-byte UID, an EM4100 ID, a 7-byte UID.
TSide PrintedHexSide(std::string_view text, std::uint64_t value)
{
    const auto digits = std::count_if(text.begin(), text.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
    const int bits = static_cast<int>(digits) * 4;
    TSide side{{std::string(text), OperatorText("match", "4位元組UID"), HexDigits(value, static_cast<std::size_t>(bits / 4)), Binary(value, bits)},
               {{value, bits, true, true, false, 0, "", ""}}};
    if (bits == 40) {
        side.Shown.Reading = OperatorText("match", "EM4100 ID (40位元)");
        side.Views[0].Sentence = OperatorText("match", "這是125kHz EM4100卡的ID (40位元)");
    } else if (bits == 56) {
        side.Shown.Reading = OperatorText("match", "7位元組UID (56位元)");
        // What the card answers in the first round of anticollision: the
        // cascade tag and the first 3 bytes, as some libraries give the UID.
        side.Views.push_back({CascadeTag << 24 | value >> 32, UidBits, false, false, false, 1, "cascade",
                              OperatorText("match", "讀卡機送的是串接標記88加上UID的前3個位元組(7位元組UID第一輪防衝突的回答)")});
    }
    return side;
}

TSide CardSide(std::string_view text, const TCardReading& reading)
{
    const auto value = static_cast<std::uint64_t>(reading.Value);
    switch (reading.Form) {
    case TCardForm::FacilityCard:
        return {{std::string(text), OperatorText("match", "場碼,卡號 (低24位元)"), HexDigits(value, 6), Binary(value, 24)},
                {{value, 24, false, false, false, 0, "", ""}}};
    case TCardForm::Halves:
        return {{std::string(text), OperatorText("match", "前後兩半 (低32位元)"), HexDigits(value, 8), Binary(value, 32)},
                {{value, 32, false, false, false, 0, "halves", OperatorText("match", "控制器把32位元分成前後兩個16位元數字(高:低)顯示")}}};
    case TCardForm::ReversedHalves:
        return {{std::string(text), OperatorText("match", "飛麒兩段5碼 (低32位元)"), HexDigits(value, 8), Binary(value, 32)},
                {{value, 32, false, false, false, 0, "reversedHalves",
                  OperatorText("match", "控制器把4個位元組倒過來,再分成前後兩個16位元數字顯示(飛麒門禁機的寫法)")}}};
    case TCardForm::Integer: break;
    }
    if (reading.Note == TReadingNote::BareHex || reading.Note == TReadingNote::SevenByteUid) return PrintedHexSide(text, value);
    const int bits = std::max(BitLength(value), 1);
    // A number of 32 bits or fewer may be a UID's 4 bytes, as readers give
    // them in decimal.
    const bool uid = bits <= UidBits;
    return {{std::string(text), OperatorText("match", "卡號"), HexDigits(value, static_cast<std::size_t>((bits + 3) / 4)), Binary(value, bits)},
            {{value, uid ? UidBits : CardBits, true, uid, true, 0, "", ""}}};
}

// "00623,27706": a reader's halves (4H+4H), or 飛麒's of the byte-reversed
// card; the finder tries both.
TSide HalvesOrReversedSide(std::string_view text, const TCardReading& reading)
{
    TCardReading halves = reading;
    halves.Status = TReadStatus::Converted;
    halves.Form = TCardForm::Halves;
    halves.Value = reading.FacilityCardValue;
    TCardReading reversed = halves;
    reversed.Form = TCardForm::ReversedHalves;
    reversed.Value = reading.Value;
    TSide side = CardSide(text, halves);
    side.Shown.Reading = OperatorText("match", "讀卡機或飛麒的兩段5碼 (低32位元)");
    const TSide feiqi = CardSide(text, reversed);
    side.Views.insert(side.Views.end(), feiqi.Views.begin(), feiqi.Views.end());
    return side;
}

TSide ReadSide(std::string_view text, const TWiegandLayouts& layouts)
{
    if (text.find('/') != std::string_view::npos) return FrameSide(text, layouts);
    const TCardReading reading = ReadCardLine(text);
    if (reading.Status == TReadStatus::Converted) {
        if (reading.Value < 0) throw TFrameError(Filled(OperatorText("match", "「%1」:卡號不會是負數"), {std::string(text)}));
        return CardSide(text, reading);
    }
    if (reading.Status == TReadStatus::Ambiguous && reading.Note == TReadingNote::HalvesOrReversed) {
        return HalvesOrReversedSide(text, reading);
    }
    if (IsBinaryFrame(text)) return FrameSide(text, layouts);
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

// The ways the first side's number is brought to a width: whole, its low
// bits as a controller takes them, or its first bytes as a reader sends them.
struct TCut {
    std::uint64_t Value;
    int Steps;
    std::string Key;
    std::string Sentence;
};

std::vector<TCut> Cuts(const TView& view, int bits)
{
    if (view.Bits == bits) return {{view.Value, 0, "", ""}};
    std::vector<TCut> cuts;
    if (view.Bits < bits || (bits != 24 && bits != 32)) return cuts;
    if (view.MayBeCut) {
        cuts.push_back({view.Value & Mask(bits), 1, "low" + std::to_string(bits),
                        bits == 24 ? OperatorText("match", "控制器只取低24位元,當成場碼,卡號(W26)") : OperatorText("match", "控制器只取低32位元(W34 / 8H10D)")});
    }
    if (view.Bytes && view.Bits % 8 == 0) {
        cuts.push_back({view.Value >> (view.Bits - bits), 1, "first" + std::to_string(bits / 8),
                        Filled(OperatorText("match", "讀卡機只送前%1個位元組"), {std::to_string(bits / 8)})});
    }
    return cuts;
}

// Whether the second side's number is one of that width: a reading of a
// fixed width only at its own; a card or a frame's fields at any they fit.
bool Shows(const TView& view, int bits) { return view.Bits == bits || (view.AnyWidth && view.Value <= Mask(bits)); }

// One line: how the first side's number is taken, whether it is cut, the
// rule, and how the second side shows it.
TTransform Describe(const TView& from, const TCut& cut, const TTransformRule& rule, const TView& to)
{
    TTransform transform;
    for (const auto& [key, sentence] : {std::pair{from.Key, from.Sentence}, std::pair{cut.Key, cut.Sentence},
                                        std::pair{std::string(rule.Key), TranslatedText("match", rule.Sentence)},
                                        std::pair{to.Key, to.Sentence}}) {
        Join(transform.Key, key, "+");
        Join(transform.Sentence, sentence, ",");
    }
    if (transform.Key.empty()) {
        Join(transform.Sentence, OperatorText("match", "兩邊是同一個號碼"), ",");
        return {"same", transform.Sentence};
    }
    return transform;
}

// The widths two numbers are compared at: the readers' 32 and 24 bits, and
// the width of each reading, widest first, so that a link is told at the
// widest it holds.
std::vector<int> Widths(const TSide& a, const TSide& b)
{
    std::set<int, std::greater<>> widths{32, 24};
    for (const TSide* side : {&a, &b}) {
        for (const TView& view : side->Views) widths.insert(view.Bits);
    }
    return {widths.begin(), widths.end()};
}

} // namespace

TMatchResult FindTransforms(std::string_view first, std::string_view second, const TWiegandLayouts& layouts)
{
    const TSide a = ReadSide(first, layouts);
    const TSide b = ReadSide(second, layouts);
    TMatchResult result{{}, a.Shown, b.Shown};
    struct TFound {
        int Steps;
        TTransform Transform;
    };
    std::vector<TFound> found;
    // A rule that links two readings at one width is not told again at a
    // narrower one.
    std::set<std::tuple<std::size_t, std::size_t, std::size_t>> linked;
    std::set<std::string> told;
    for (const int bits : Widths(a, b)) {
        for (std::size_t i = 0; i < a.Views.size(); ++i) {
            for (const TCut& cut : Cuts(a.Views[i], bits)) {
                for (std::size_t j = 0; j < b.Views.size(); ++j) {
                    if (!Shows(b.Views[j], bits)) continue;
                    for (std::size_t r = 0; r < std::size(Rules); ++r) {
                        const TRuleResult made = Rules[r].Apply(cut.Value, bits);
                        // A rule that leaves the number as it was says nothing more than "the same".
                        if (!made || *made != b.Views[j].Value || (r != 0 && *made == cut.Value)) continue;
                        if (!linked.insert({i, j, r}).second) continue;
                        const TTransform transform = Describe(a.Views[i], cut, Rules[r], b.Views[j]);
                        if (!told.insert(transform.Key + transform.Sentence).second) continue;
                        found.push_back({a.Views[i].Steps + cut.Steps + Rules[r].Steps + b.Views[j].Steps, transform});
                    }
                }
            }
        }
    }
    std::stable_sort(found.begin(), found.end(), [](const TFound& x, const TFound& y) { return x.Steps < y.Steps; });
    for (TFound& link : found) result.Transforms.push_back(std::move(link.Transform));
    Align(result.First.Hex, result.Second.Hex);
    Align(result.First.Binary, result.Second.Binary);
    return result;
}

} // namespace cardcode
