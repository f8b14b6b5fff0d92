#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace cardcode {

// A mirror of the log's lines that finds repeated lines without comparing
// every pair. Lines live in slots whose order is line order, with room left
// between them for lines put in later; a line's index is the number of live
// slots before it.
class TLineIndex {
public:
    void Clear();
    // Returns the new line's slot.
    std::size_t Append(std::string_view text);
    // Puts the texts in as lines `line` on, before the line there now. May
    // give every slot a new number, when there is no room left at that place:
    // once for the whole run, however long it is.
    void InsertLines(std::size_t line, const std::vector<std::string>& texts);
    void Erase(std::size_t slot);
    void EraseLine(std::size_t line) { Erase(SlotOfLine(line)); }

    std::size_t LineCount() const { return m_liveCount; }
    std::size_t IndexOf(std::size_t slot) const;

    // The first slot from `from` on whose line appears again later.
    std::optional<std::size_t> FirstRepeatedFrom(std::size_t from) const;
    // The next slot after `slot` holding the same line.
    std::optional<std::size_t> NextEqual(std::size_t slot) const;

private:
    static constexpr std::size_t Free = static_cast<std::size_t>(-1);
    // Each line appended leaves this many slots before it free.
    static constexpr std::size_t Room = 3;

    std::size_t SlotOfLine(std::size_t line) const;
    std::size_t AddSlots(std::size_t free);
    void Fill(std::size_t slot, std::size_t textId);
    std::size_t TextId(std::string_view text);
    void MakeRoom(std::size_t widenedLine, std::size_t extra);
    void AddToCount(std::size_t slot, long delta);

    std::unordered_map<std::string, std::size_t> m_textIds;
    std::vector<std::set<std::size_t>> m_slotsOfText; // live slots, by text id
    std::vector<std::size_t> m_textOfSlot;            // text id, or Free
    std::vector<long> m_liveTree;                     // Fenwick tree of live slots, 1-based
    std::set<std::size_t> m_repeated;                 // slots with an equal line after them
    std::size_t m_liveCount = 0;
};

} // namespace cardcode
