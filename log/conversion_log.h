#pragma once

#include "core/card_codes.h"
#include "log/line_index.h"
#include "log/log_field.h"
#include "log/long_time.h"

#include <cstdint>
#include <optional>
#include <string>

namespace cardcode {

// "1234567890  轉成  18838:00722": the line the log holds for one card.
std::string ConversionLine(const TCardCodes& codes);

// The on-screen log of conversions. The field holds the lines; this class
// keeps a mirror of them to find repeats quickly, and brings the lines the
// operator has edited by hand into it before each scan.
class TConversionLog {
public:
    explicit TConversionLog(TLogField& field);

    // Appends the conversion line and removes every repeated line after its
    // first occurrence, with a double tone and a report line for each.
    // Returns whether the scan ran: the log held two lines or more.
    bool AppendConversion(const TCardCodes& codes);

    // The Clear button: a tone, then only the time-stamped header.
    void ResetLog(const TTimeOfDay& now);

private:
    void SyncWithField();
    void RemoveRepeats(const std::string& aba10);
    std::size_t AppendLine(const std::string& text);

    TLogField& m_field;
    TLineIndex m_index;
    bool m_synced = false; // the mirror was read from the field once
};

} // namespace cardcode
