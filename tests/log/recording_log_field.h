/*
 * Stands in for the log field in tests, holding its lines, captions and tones in memory. The
 * program under test writes through the TLogField overrides, while a test reads the public members
 * directly. Typing by the operator goes through EditByHand, which also moves the hand edit count.
 */
#pragma once

#include "log/log_field.h"

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace cardcode {

// The log field as plain lines, recording the tones it is asked to play.
class TRecordingLogField : public TLogField {
public:
    using Tone = std::pair<std::uint32_t, std::uint32_t>;

    std::vector<std::string> lines{"記錄:"};
    std::string conversionCaption = "轉換___次";
    std::string duplicateCaption = "重覆___次";
    std::vector<Tone> tones;

    // What the operator does by typing into the field.
    void EditByHand(std::vector<std::string> newLines)
    {
        lines = std::move(newLines);
        // Only typing is counted. Appending, deleting and clearing leave the count alone, so a
        // caller that compares it can tell the operator's changes from its own.
        ++m_handEdits;
    }

    std::size_t LineCount() const override { return lines.size(); }
    std::string Line(std::size_t index) const override { return lines.at(index); }
    void AppendLine(std::string_view text) override { lines.emplace_back(text); }
    // The index must be below LineCount: erase doesn't check it, unlike the at() in Line, which
    // throws.
    void DeleteLine(std::size_t index) override { lines.erase(lines.begin() + static_cast<long>(index)); }
    void ClearLines() override { lines.clear(); }
    void SetConversionCaption(std::string_view caption) override { conversionCaption = caption; }
    void SetDuplicateCaption(std::string_view caption) override { duplicateCaption = caption; }
    void PlayTone(std::uint32_t hertz, std::uint32_t milliseconds) override { tones.emplace_back(hertz, milliseconds); }
    std::uint64_t HandEditCount() const override { return m_handEdits; }

private:
    std::uint64_t m_handEdits = 0;
};

} // namespace cardcode
