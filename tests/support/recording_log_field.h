#pragma once

#include "log/log_field.h"

#include <algorithm>
#include <cstdint>
#include <optional>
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

    // What the operator does by typing into the field: from line `first`
    // on, `removed` lines give way to `added` ones.
    void EditByHand(std::size_t first, std::size_t removed, const std::vector<std::string>& added)
    {
        first = std::min(first, lines.size());
        removed = std::min(removed, lines.size() - first);
        const std::size_t before = lines.size();
        const auto at = lines.begin() + static_cast<long>(first);
        lines.insert(lines.erase(at, at + static_cast<long>(removed)), added.begin(), added.end());
        const TLineChange change{first, removed, added.size()};
        m_handEdits = m_handEdits ? Merged(*m_handEdits, change, before) : change;
    }

    // Every line replaced by hand.
    void EditByHand(const std::vector<std::string>& newLines) { EditByHand(0, lines.size(), newLines); }

    std::size_t LineCount() const override { return lines.size(); }
    std::string Line(std::size_t index) const override { return lines.at(index); }
    void AppendLine(std::string_view text) override { lines.emplace_back(text); }
    void DeleteLine(std::size_t index) override { lines.erase(lines.begin() + static_cast<long>(index)); }
    void ClearLines() override { lines.clear(); }
    void SetConversionCaption(std::string_view caption) override { conversionCaption = caption; }
    void SetDuplicateCaption(std::string_view caption) override { duplicateCaption = caption; }
    void PlayTone(std::uint32_t hertz, std::uint32_t milliseconds) override { tones.emplace_back(hertz, milliseconds); }
    std::optional<TLineChange> TakeHandEdits() override { return std::exchange(m_handEdits, std::nullopt); }

private:
    std::optional<TLineChange> m_handEdits;
};

} // namespace cardcode
