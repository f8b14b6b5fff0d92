#pragma once

#include <cstdint>
#include <string_view>

namespace cardcode {

// How a line of a list was read.
enum class TCardForm {
    Integer,      // the main window's integer syntax: the whole card
    FacilityCard, // "ddd,ddddd", as SOCA and Wiegand 26 print it: the low 24 bits
    Halves,       // "ddddd:ddddd", the two 16-bit halves SOYAL prints: the low 32 bits
};

enum class TReadStatus { Converted, OutOfRange, NotANumber };

struct TCardReading {
    TReadStatus Status = TReadStatus::NotANumber;
    TCardForm Form = TCardForm::Integer;
    // The card, or as much of it as the form tells: the form's bits only.
    std::int64_t Value = 0;
    int KnownBits = 64;
};

// Reads one line of a list the way the main window reads its input, with
// two additions and nothing guessed:
// - a line that is exactly a printed facility code and card number or a
//   printed pair of halves is read as that form, and so is the main
//   window's own log line ("1234567890  轉成  18838:00722", by its halves);
// - otherwise a tab- or comma-separated line is read by its first field.
// A number above the largest card (or a facility code above 255, a half
// above 65535) is out of range.
TCardReading ReadCardLine(std::string_view line);

// Whether the line is one the main window's log writes for a conversion,
// not its header or a repeat's report.
bool IsLogConversionLine(std::string_view line);

} // namespace cardcode
