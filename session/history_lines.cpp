/*
 * Writes and parses tab-separated history lines; tabs inside an input become spaces, so the first
 * tab after it ends the field.
 */
#include "session/history_lines.h"

#include "files/utf8_text.h"


namespace cardcode {
namespace {

constexpr std::string_view TagMark = "UHF標籤\t";

} // namespace

QString ConversionHistoryLine(const QString& input, std::int64_t card, const std::string& logLine)
{
    constexpr std::int64_t Largest32BitCard = 0xFFFFFFFF;
    // 4294967295 still goes out as the log line alone; 4294967296, or a negative card, gets its
    // input in front.
    if (card >= 0 && card <= Largest32BitCard) return FromUtf8(logLine);
    QString field = input.trimmed();
    field.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return field + QLatin1Char('\t') + FromUtf8(logLine);
}

QString TagHistoryLine(std::string_view input, const TUhfOptions& options)
{
    QString tag = FromUtf8(input).trimmed();
    tag.replace(QLatin1Char('\t'), QLatin1Char(' '));
    return FromUtf8(TagMark) + tag + QLatin1Char('\t') + FromUtf8(SettingsText(options));
}

std::optional<std::string_view> TagOfHistoryLine(std::string_view line)
{
    if (line.substr(0, TagMark.size()) != TagMark) return std::nullopt;
    line.remove_prefix(TagMark.size());
    // With no second tab, the whole rest is the tag. The view points into the caller's text.
    return line.substr(0, line.find('\t'));
}

} // namespace cardcode
