#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <optional>
#include <unordered_map>
#include <vector>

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
// they are clash. Each group keeps its first row and the first row of each
// different thing after it: a group of one card, the usual, costs no more
// than its first row, and a row is compared only with its group's different
// things, which are few.
template <typename Key>
class TClashGroups {
public:
    // Adds the row to its key's group; calls clash(other) with the row it
    // clashes with, if any. differs(other) says whether the row differs
    // from another row of its group.
    template <typename Differs, typename Clash>
    void Add(const Key& key, std::size_t row, Differs differs, Clash clash)
    {
        const auto [entry, isNewGroup] = m_groups.try_emplace(key, TGroup{row, {}});
        if (isNewGroup) return;
        TGroup& group = entry->second;
        if (differs(group.First)) {
            clash(group.First);
            if (std::all_of(group.Different.begin(), group.Different.end(), differs)) group.Different.push_back(row);
        } else if (!group.Different.empty()) {
            clash(group.Different.front());
        }
    }

    // The first row of each different thing the key's group holds, in order.
    std::vector<std::size_t> DistinctRows(const Key& key) const
    {
        const auto found = m_groups.find(key);
        if (found == m_groups.end()) return {};
        std::vector<std::size_t> rows{found->second.First};
        rows.insert(rows.end(), found->second.Different.begin(), found->second.Different.end());
        return rows;
    }

    void ForgetFrom(std::size_t first) noexcept
    {
        for (auto entry = m_groups.begin(); entry != m_groups.end();) {
            TGroup& group = entry->second;
            if (group.First >= first) {
                entry = m_groups.erase(entry);
                continue;
            }
            while (!group.Different.empty() && group.Different.back() >= first) group.Different.pop_back();
            ++entry;
        }
    }

private:
    struct TGroup {
        std::size_t First;
        std::vector<std::size_t> Different;
    };
    std::unordered_map<Key, TGroup> m_groups;
};

} // namespace cardcode
