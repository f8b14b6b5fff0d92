/*
 * Turns a written pattern, one letter a bit, into the same TWiegandFormat the built-in table
 * holds, so that frames can be encoded with it. ReadLayout settles the name and passes the pattern
 * to ReadLayoutPattern, which walks the letters once, growing fields, fixed runs and two parity
 * masks, then checks what only the whole pattern can show. AddLayout puts the result in the
 * caller's list, where names must stay unique. ReaderFrame goes the other way, splitting a card's
 * low bits into fields and leaving range checks, fixed bits and parity to EncodeFrame.
 */
#include "wiegand/layout_pattern.h"

#include "core/text.h"
#include "core/translatable.h"

#include <cctype>
#include <optional>

namespace cardcode {
namespace {

// A field's letter, and the second letter some manuals write it with
// (ZKTeco's C for the card number).
struct TFieldLetter {
    char Letter;
    char Alternative;
    // A pointer to member, so one branch of the pattern loop can fill whichever field the letter
    // names.
    TFrameField TWiegandFormat::*Field;
    const char* Name;
};

constexpr TFieldLetter FieldLetters[] = {
    {'F', 'F', &TWiegandFormat::Facility, CARDCODE_TEXT("wiegand", "場碼 (F)")},
    {'I', 'C', &TWiegandFormat::Card, CARDCODE_TEXT("wiegand", "卡號 (I、C)")},
    {'L', 'L', &TWiegandFormat::IssueLevel, CARDCODE_TEXT("wiegand", "發行次數 (L)")},
    {'M', 'M', &TWiegandFormat::Oem, CARDCODE_TEXT("wiegand", "OEM 碼 (M)")},
};

// Ignores case, which decides parity cover and not the field. Null means no field letter, and the
// caller goes on to test 0, 1, E, O and P, in upper case only.
const TFieldLetter* FieldLetterOf(char letter)
{
    const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
    for (const TFieldLetter& field : FieldLetters) {
        if (upper == field.Letter || upper == field.Alternative) return &field;
    }
    return nullptr;
}

bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }

// Positions count from the first bit sent, mask bits from the last: of 26 bits, position 0 is bit
// 25 and position 25 is bit 0.
TFrameBits ValueBit(int bits, int position) { return TFrameBits::Bit(bits - 1 - position); }

// A field's value is one machine word.
constexpr int LongestField = 64;

// Shifting a 64-bit word by 64 is undefined, so full width is answered apart.
std::uint64_t LowMask(int bits) { return bits >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << bits) - 1; }

std::string Number(int value) { return std::to_string(value); }

// The whole character a byte starts, for a message that names it: a
// Chinese character is several bytes.
std::string CharacterAt(const std::string& text, std::size_t at)
{
    // UTF-8 continuation bytes have 10 as their top two bits, so the loop stops at the next
    // character's first byte.
    std::size_t end = at + 1;
    while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) ++end;
    return text.substr(at, end - at);
}

// ReadLayout splits at "=", so a name cannot hold one. Only the built-in table is searched here,
// aliases included and case ignored, so "w26" is refused; AddLayout compares with the caller's own
// layouts.
void CheckName(std::string_view name)
{
    if (name.empty()) throw TFrameError(OperatorText("wiegand", "自訂格式須有名稱"));
    for (const char c : name) {
        if (IsSpace(c) || c == '=') {
            throw TFrameError(Filled(OperatorText("wiegand", "自訂格式的名稱「%1」不能有空白或「=」"), {std::string(name)}));
        }
    }
    if (FindWiegandFormat(name)) {
        throw TFrameError(Filled(OperatorText("wiegand", "「%1」是格式表裡已有的格式名稱,請換一個名稱"), {std::string(name)}));
    }
}

// One parity bit, E or O, and where it stands once found.
struct TParityLetter {
    std::optional<int> Position;
    // Gathers covered letters even before the parity letter is met, since that may come last or
    // not at all.
    TFrameBits Mask;
};

void PlaceParity(TParityLetter& parity, int position, const char* again)
{
    if (parity.Position) throw TFrameError(Filled(OperatorText("wiegand", again), {Number(position), Number(*parity.Position)}));
    parity.Position = position;
}

} // namespace

TWiegandFormat ReadLayoutPattern(std::string_view name, std::string_view pattern)
{
    const std::string trimmedName(Trimmed(name));
    CheckName(trimmedName);
    std::string letters;
    for (const char c : pattern) {
        if (!IsSpace(c)) letters += c;
    }
    if (letters.empty()) {
        throw TFrameError(OperatorText("wiegand", "樣式是空的:請每個位元寫一個字母,如 PFFFFFFFFIIIIiiiiiiiiiiiiP"));
    }
    if (letters.size() > static_cast<std::size_t>(LongestFrame)) {
        throw TFrameError(Filled(OperatorText("wiegand", "樣式有 %1 個位元,最多只能有 %2 個"),
                                 {std::to_string(letters.size()), Number(LongestFrame)}));
    }
    TWiegandFormat layout{trimmedName, "", std::string(Trimmed(pattern)), static_cast<int>(letters.size()), {}, {}, {}, {}, {}, {}};
    TParityLetter even;
    TParityLetter odd;
    for (int position = 0; position < layout.Bits; ++position) {
        const char c = letters[static_cast<std::size_t>(position)];
        if (const TFieldLetter* letter = FieldLetterOf(c)) {
            TFrameField& field = layout.*(letter->Field);
            // First + Length is the only position where the field may go on: eight F from position
            // 1 allow the next at 9. A change of case does not break a field, so IIIIiiii is one
            // number under two parity bits.
            if (field.Length > 0 && field.First + field.Length != position) {
                throw TFrameError(Filled(OperatorText("wiegand", "%1 的字母不相連:第 %2 位元後斷開,第 %3 位元又出現"),
                                         {TranslatedText("wiegand", letter->Name), Number(field.First + field.Length - 1), Number(position)}));
            }
            if (field.Length == 0) field.First = position;
            if (++field.Length > LongestField) {
                throw TFrameError(Filled(OperatorText("wiegand", "%1 最多 %2 個位元:第 %3 位元已是它的第 %4 個"),
                                         {TranslatedText("wiegand", letter->Name), Number(LongestField), Number(position), Number(field.Length)}));
            }
            (std::isupper(static_cast<unsigned char>(c)) ? even : odd).Mask |= ValueBit(layout.Bits, position);
        } else if (c == '0' || c == '1') {
            const std::uint64_t bit = c == '1' ? 1 : 0;
            // Adjacent fixed bits join one run, first sent most significant: 101 at position 0
            // becomes {0, 3, 5}. A run of 64 fills its word, so the next bit starts another.
            if (!layout.Fixed.empty() && layout.Fixed.back().First + layout.Fixed.back().Length == position &&
                layout.Fixed.back().Length < LongestField) {
                TFixedBits& run = layout.Fixed.back();
                run.Value = run.Value << 1 | bit;
                ++run.Length;
            } else {
                layout.Fixed.push_back({position, 1, bit});
            }
        } else if (c == 'E' || (c == 'P' && position == 0)) {
            PlaceParity(even, position, CARDCODE_TEXT("wiegand", "樣式第 %1 位元又是偶同位位元:第 %2 位元已是"));
        } else if (c == 'O' || (c == 'P' && position == layout.Bits - 1)) {
            PlaceParity(odd, position, CARDCODE_TEXT("wiegand", "樣式第 %1 位元又是奇同位位元:第 %2 位元已是"));
        } else if (c == 'P') {
            throw TFrameError(Filled(OperatorText("wiegand", "樣式第 %1 位元的 P 不在頭尾:P 在第一個位元是偶同位,在最後一個位元是奇同位"),
                                     {Number(position)}));
        } else {
            throw TFrameError(Filled(OperatorText("wiegand", "樣式第 %1 位元的「%2」不是樣式的字母:可用 F、I、C、L、M (大寫歸偶同位,小寫歸奇同位)、E、O、P、0、1"),
                                     {Number(position), CharacterAt(letters, static_cast<std::size_t>(position))}));
        }
    }
    if (layout.Card.Length == 0) throw TFrameError(OperatorText("wiegand", "樣式沒有卡號:請用 I 或 C 寫出卡號的位元"));
    if (even.Position && !even.Mask.Any()) {
        throw TFrameError(Filled(OperatorText("wiegand", "樣式第 %1 位元的偶同位沒有涵蓋的位元:偶同位涵蓋大寫的字母,樣式裡沒有"),
                                 {Number(*even.Position)}));
    }
    if (odd.Position && !odd.Mask.Any()) {
        throw TFrameError(Filled(OperatorText("wiegand", "樣式第 %1 位元的奇同位沒有涵蓋的位元:奇同位涵蓋小寫的字母,樣式裡沒有"),
                                 {Number(*odd.Position)}));
    }
    // In the order of the frame, as the table lists them.
    if (even.Position) layout.Parity.push_back({*even.Position, false, even.Mask});
    // An empty optional compares less than a set one, so without an even bit this inserts at the
    // end of an empty list.
    if (odd.Position) layout.Parity.insert(odd.Position < even.Position ? layout.Parity.begin() : layout.Parity.end(),
                                            {*odd.Position, true, odd.Mask});
    return layout;
}

std::string UsualLayoutName(int bits)
{
    return "layout" + std::to_string(bits);
}

TWiegandFormat ReadLayout(std::string_view text)
{
    const std::size_t equals = text.find('=');
    if (equals != std::string_view::npos) return ReadLayoutPattern(text.substr(0, equals), text.substr(equals + 1));
    int bits = 0;
    // Must count as ReadLayoutPattern does, skipping spaces, for the name to match the length.
    for (const char c : text) bits += IsSpace(c) ? 0 : 1;
    return ReadLayoutPattern(UsualLayoutName(bits), text);
}

void AddLayout(TWiegandLayouts& layouts, TWiegandFormat layout)
{
    if (FindWiegandFormat(layout.Name, layouts)) {
        throw TFrameError(Filled(OperatorText("wiegand", "已經有名為「%1」的自訂格式"), {layout.Name}));
    }
    // Growing the vector can move its elements, so pointers from FindWiegandFormat or
    // FormatsOfLength into this list, and decoded readings holding them, may dangle afterwards.
    layouts.push_back(std::move(layout));
}

TFrame ReaderFrame(const TWiegandFormat& layout, std::uint64_t low)
{
    const int cardBits = layout.Card.Length;
    TCardFields fields;
    fields.Card = low & LowMask(cardBits);
    // Stays unset without a facility field, as EncodeFrame throws when given one. With H10301,
    // 0x7B01C8 gives facility 123 and card 456.
    if (layout.Facility.Length > 0) fields.Facility = (cardBits >= 64 ? 0 : low >> cardBits) & LowMask(layout.Facility.Length);
    return EncodeFrame(layout, fields);
}

int ReaderFrameBits(const TWiegandFormat& layout)
{
    return layout.Facility.Length + layout.Card.Length;
}

} // namespace cardcode
