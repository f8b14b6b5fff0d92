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
// every pair. Lines live in slots that only ever grow at the end, so slot
// order is line order; a line's index is the number of live slots before it.
class TLineIndex {
public:
    void Clear();
    std::size_t Append(std::string_view text); // the new line's slot
    void Erase(std::size_t slot);

    std::size_t LineCount() const { return m_liveCount; }
    std::size_t IndexOf(std::size_t slot) const;

    // The first slot from `from` on whose line appears again later.
    std::optional<std::size_t> FirstRepeatedFrom(std::size_t from) const;
    // The next slot after `slot` holding the same line.
    std::optional<std::size_t> NextEqual(std::size_t slot) const;

private:
    static constexpr std::size_t Erased = static_cast<std::size_t>(-1);

    void AddToCount(std::size_t slot, long delta);

    std::unordered_map<std::string, std::size_t> m_textIds;
    std::vector<std::set<std::size_t>> m_slotsOfText; // live slots, by text id
    std::vector<std::size_t> m_textOfSlot;            // text id, or Erased
    std::vector<long> m_liveTree;                     // Fenwick tree of live slots, 1-based
    std::set<std::size_t> m_repeated;                 // slots with an equal line after them
    std::size_t m_liveCount = 0;
};

} // namespace cardcode
