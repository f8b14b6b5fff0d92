#pragma once

#include "core/card_codes.h"
#include "log/log_field.h"

#include <cstddef>
#include <optional>
#include <string>

namespace cardcode {

// The duplicate scan exactly as the rule reads, comparing every pair and
// re-reading the line count at every test: the reference the product's scan
// is checked against. Gives up after maxSteps comparisons, since some logs
// never settle under the rule as written; stopWhereTheLogRepeats applies the
// product's one amendment (move on once every line from j on is a report of
// j that equals the kept line).
inline std::optional<bool> LiteralAppendConversion(TLogField& field, const TCardCodes& codes,
                                                   bool stopWhereTheLogRepeats, std::size_t maxSteps = 1000000)
{
    field.AppendLine(codes.Aba10 + "  轉成  " + codes.SoyalCode);
    if (field.LineCount() < 2) return false;
    std::size_t steps = 0;
    for (std::size_t i = 0; i < field.LineCount() - 1; ++i) {
        field.SetConversionCaption("轉換" + std::to_string(i + 1) + "次");
        const std::string s = field.Line(i);
        std::size_t repeatsHere = 0;
        for (std::size_t j = i + 1; j < field.LineCount();) {
            if (++steps > maxSteps) return std::nullopt;
            if (stopWhereTheLogRepeats && repeatsHere == field.LineCount() - j) break;
            if (field.Line(j) == s) {
                field.PlayTone(384, 80);
                field.PlayTone(584, 80);
                field.AppendLine(codes.Aba10 + "   重覆 " + std::to_string(j));
                field.DeleteLine(j);
                field.SetDuplicateCaption("重覆x次");
                ++repeatsHere;
            } else {
                ++j;
                repeatsHere = 0;
            }
        }
    }
    return true;
}

} // namespace cardcode
