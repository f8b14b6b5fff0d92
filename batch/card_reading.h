#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace cardcode {

// How a line of a list was read.
enum class TCardForm : std::uint8_t {
    Integer,      // the main window's integer syntax: the whole card
    FacilityCard, // "ddd,ddddd", as SOCA and Wiegand 26 print it: the low 24 bits
    Halves,       // "ddddd:ddddd", the two 16-bit halves SOYAL prints: the low 32 bits
    ReversedHalves, // "ddddd,ddddd", the halves of the byte-reversed card, as 飛麒 prints them: the low 32 bits
};

// Ambiguous: the line reads as two different cards and neither is taken.
// ColumnUnknown: a line of a table with several columns of numbers, none
// named the card's, so none is taken for it.
enum class TReadStatus : std::uint8_t { Converted, OutOfRange, NotANumber, Ambiguous, ColumnUnknown };

// What the operator should know of how a line was read.
enum class TReadingNote : std::uint8_t {
    None,
    GroupedDigits, // "1,234,567,890": thousands separators left out
    SampleCard,    // the main window's log line for the card it converts when given none
    UnknownForm,   // not a number: which forms a card is read in
    BareHex,       // "0A004D7603": hex digits with a letter, as EM4100 IDs and UIDs are printed
    SevenByteUid,  // "04A3C6CAE26180": a MIFARE UID of 7 bytes, 56 bits
    HexOrDecimal,  // "12345678" among UIDs of 8 hex digits: ambiguous, decimal or hex
    MoreFieldsThanTheHeader, // a table's row whose fields do not line up with its header's
    HalvesOrReversed, // "00623,27706": a reader's halves (4H+4H) or 飛麒's reversed ones: ambiguous
    TotalRow,      // a table's row of totals (合計, Total) under its cards
    NoFacility,    // a W26 card number with its facility code's field empty: Value the number
    FacilityMismatch, // a card whose facility code is not its field's: Value the card's, FacilityCardValue the field's
    TitleLine,     // a line above a table's header, its title
};

// Laid out largest first: a row of a big list holds one.
struct TCardReading {
    // The card, or as much of it as the form tells: the form's bits only.
    // An ambiguous line's first reading, a whole card.
    std::int64_t Value = 0;
    // An ambiguous line's second reading: a facility code and card number,
    // as facility << 16 | card; with the note HexOrDecimal, its digits read
    // as hex; with HalvesOrReversed, the halves as a reader types them (the
    // first reading, Value, is then 飛麒's, byte-reversed, both 32 bits).
    std::int64_t FacilityCardValue = 0;
    int KnownBits = 64;
    TReadStatus Status = TReadStatus::NotANumber;
    TCardForm Form = TCardForm::Integer;
    TReadingNote Note = TReadingNote::None;
};

// Reads one line of a list the way the main window reads its input, with
// the forms lists are written in and nothing guessed:
// - spaces and tabs around the line are not part of it;
// - a line that is exactly a printed facility code and card number
//   ("077,30211", "77,30211"), a printed pair of halves ("18838:00722") is
//   read as that form, and so is the main window's own log line
//   ("1234567890  轉成 18838:00722", by its halves), a note typed after it
//   or not; five digits a side apart by a comma ("53762,38473") are 飛麒's
//   reversed halves or a reader's halves (4H+4H), and ambiguous;
// - digits grouped by threes ("1,234,567,890", "12 345 678") are the number;
// - 8, 10 or 14 hex digits with a letter among them ("0A004D7603", an
//   EM4100 ID; "04A3C6CA", a UID) are hex without its "$"; digits alone are
//   decimal; a 7-byte UID ("04A3C6CAE26180") is a card of 56 bits, beyond
//   the main window's largest;
// - two short numbers apart by a comma in none of these forms ("12345,678")
//   are not a card;
// - otherwise a tab- or comma-separated line is read by its first field.
// A line that reads two ways, such as "1,234" (1234, or facility code 1 and
// card 234) or "077,30211,李四" (card 77, or facility code 77 and card
// 30211), is ambiguous. A negative number, or one above the largest card (or
// a facility code above 255, a half above 65535), is out of range.
TCardReading ReadCardLine(std::string_view line);

// The fields of a line of a table: separated by tabs, semicolons or commas
// (given), a field in quotes holding the separator, "" a quote.
std::vector<std::string> TableFields(std::string_view line, char separator);
// The separator of a table by its header line: tab, else semicolon, else
// comma.
char TableSeparator(std::string_view header);
// A table's field that holds a card, read as a line of only that field is.
TCardReading ReadCardField(std::string_view field);
// A facility code and a card number in fields of their own, as W26
// controllers' software lists them: the low 24 bits; a card number too
// large for W26, or a printed one, is the card, its facility code in it,
// which the field's must be. A W26 card number without its facility code
// is not read.
TCardReading ReadFacilityAndNumber(std::string_view facility, std::string_view number, bool hex = false);
// A line read as no card, the note saying why: a table's row with more
// fields than its header, its title, its row of totals ("合計,2").
TCardReading NoCardReading(TReadingNote why);
// Whether a field says its row is a total: 合計, 總計, 小計, Total, Sum.
bool NamesATotal(std::string_view field);
// A field of a column of cards in hex: its digits are hex, letter or none.
TCardReading ReadHexField(std::string_view field);
// The text ReadCardLine reads a card from when the line is no printed form:
// the line, or its first field, unquoted, a formula's text.
std::string CardTextOfLine(std::string_view line);
// The text ReadCardField reads a card from: trimmed, a formula's text.
std::string_view CardTextOfField(std::string_view field);
// Whether a card's text is written as hex cards print theirs (8, 10 or 14
// hex digits), and, where it is, whether with a letter among them.
enum class THexShape : std::uint8_t { None, DigitsOnly, WithLetter };
THexShape HexShapeOf(std::string_view text);
// Digits alone, as wide as the hex cards of the list they are in: read as
// both the decimal card and the hex one, and ambiguous.
TCardReading HexOrDecimal(std::string_view digits);
// Whether the line is one card written with a comma or a colon, read whole
// rather than as fields: "077,30211", "1,234,567,890", "18838:00722".
bool IsPrintedCard(std::string_view line);
// Whether a header's field names the column of cards: 卡號, 卡片號碼, Card
// No., CardNo, UID and the like, in any case, spaces and marks aside.
bool NamesTheCardColumn(std::string_view field);
// Whether it is a column's title by its name, in any case, spaces and
// marks aside, alone ("card hex", as this program's English exports title
// it) or in brackets after another ("卡號16進位 (card hex)").
bool TitlesColumn(std::string_view field, std::string_view english);
// Whether it says the cards are written in hex: 卡號(16進位), Card (Hex).
bool SaysHex(std::string_view field);
// Whether it names a column of facility codes, the cards' numbers in
// another: 場碼, FC, Facility Code, Site Code.
bool NamesTheFacilityColumn(std::string_view field);
// Whether it names a column of numbers that are no cards: 電話, 工號,
// Phone, Emp No and the like.
bool NamesOtherNumbers(std::string_view field);

// Whether the line is one the main window's log writes for a conversion,
// not its header or a repeat's report.
bool IsLogConversionLine(std::string_view line);

// "有歧義:..." for an ambiguous reading: both readings, and how to write the
// one meant so that it reads one way. Empty for any other reading.
std::string AmbiguityText(const TCardReading& reading);

} // namespace cardcode
