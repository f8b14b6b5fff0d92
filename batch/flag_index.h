#pragma once

#include <cstddef>
#include <iterator>
#include <optional>
#include <unordered_map>

namespace cardcode {

// The first row of each key: what a later row with that key repeats.
template <typename Key>
class TFirstRows {
public:
    // The first row of the key, the row given if it is the first.
    std::size_t Claim(const Key& key, std::size_t row) { return m_first.try_emplace(key, row).first->second; }
    std::optional<std::size_t> Find(const Key& key) const
    {
        const auto found = m_first.find(key);
        return found == m_first.end() ? std::nullopt : std::optional<std::size_t>(found->second);
    }
    // Forgets the rows from `first` on, without allocating.
    void ForgetFrom(std::size_t first) noexcept
    {
        for (auto entry = m_first.begin(); entry != m_first.end();) {
            entry = entry->second >= first ? m_first.erase(entry) : std::next(entry);
        }
    }

private:
    std::unordered_map<Key, std::size_t> m_first;
};

// Rows grouped by a key that a controller reads (the low 24 bits of a card,
// the bytes a reader sends), where rows of one group that differ in what
// they are clash. Each group keeps its first row and the first that differs
// from it: one of the two differs from any later row that differs at all,
// so a row costs the same however large its group.
template <typename Key>
class TClashGroups {
public:
    // Adds the row to its key's group; calls clash(other) with the row it
    // clashes with, if any. differs(other) says whether the row differs
    // from another row of its group.
    template <typename Differs, typename Clash>
    void Add(const Key& key, std::size_t row, Differs differs, Clash clash)
    {
        const auto [entry, isNewGroup] = m_groups.try_emplace(key, TGroup{row, std::nullopt});
        if (isNewGroup) return;
        TGroup& group = entry->second;
        if (differs(group.First)) {
            clash(group.First);
            if (!group.FirstDifferent) group.FirstDifferent = row;
        } else if (group.FirstDifferent) {
            clash(*group.FirstDifferent);
        }
    }

    void ForgetFrom(std::size_t first) noexcept
    {
        for (auto entry = m_groups.begin(); entry != m_groups.end();) {
            TGroup& group = entry->second;
            if (group.First >= first) {
                entry = m_groups.erase(entry);
                continue;
            }
            if (group.FirstDifferent && *group.FirstDifferent >= first) group.FirstDifferent.reset();
            ++entry;
        }
    }

private:
    struct TGroup {
        std::size_t First;
        std::optional<std::size_t> FirstDifferent;
    };
    std::unordered_map<Key, TGroup> m_groups;
};

} // namespace cardcode
