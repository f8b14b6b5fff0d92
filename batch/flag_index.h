#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <new>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace cardcode {

// Storage whose elements start as zero bytes, taken from calloc: for a large
// table the system hands out pages of zeros as they are first touched, so
// making room for millions of keys costs nothing until they come. An
// element that is not plain bytes is constructed as usual.
template <typename T>
struct TZeroedAllocator {
    using value_type = T;
    TZeroedAllocator() = default;
    template <typename U>
    TZeroedAllocator(const TZeroedAllocator<U>&)
    {
    }
    T* allocate(std::size_t count)
    {
        void* memory = std::calloc(count, sizeof(T));
        if (!memory) throw std::bad_alloc();
        return static_cast<T*>(memory);
    }
    void deallocate(T* memory, std::size_t) noexcept { std::free(memory); }
    template <typename U, typename... Arguments>
    void construct(U* place, Arguments&&... arguments)
    {
        if constexpr (sizeof...(Arguments) > 0 || !std::is_trivially_copyable_v<U>) {
            ::new (static_cast<void*>(place)) U(std::forward<Arguments>(arguments)...);
        }
    }
    friend bool operator==(const TZeroedAllocator&, const TZeroedAllocator&) { return true; }
    friend bool operator!=(const TZeroedAllocator&, const TZeroedAllocator&) { return false; }
};

// Keys to rows for a list of millions of cards: open addressing with linear
// probing in one array of small slots, at most 3/4 full, so a key costs
// a few bytes where a node of a standard map costs forty. A slot holds a
// Key, a Stored row and what else its table keeps of the key, all zero in
// an empty slot. Stored is the slot's state: EmptySlot, GoneSlot
// (forgotten, skipped by a search, taken again by a new key) or the key's
// first row, counted from FirstRowStored.
constexpr std::uint32_t EmptySlot = 0;
constexpr std::uint32_t GoneSlot = 1;
constexpr std::uint32_t FirstRowStored = 2;

template <typename TKey, typename TSlot>
class TRowTable {
public:
    static std::size_t RowOf(const TSlot& slot) { return slot.Stored - FirstRowStored; }

    const TSlot* Find(const TKey& key) const
    {
        if (m_slots.empty()) return nullptr;
        for (std::size_t at = Home(key);; at = Next(at)) {
            const TSlot& slot = m_slots[at];
            if (slot.Stored == EmptySlot) return nullptr;
            if (slot.Stored != GoneSlot && slot.Key == key) return &slot;
        }
    }
    TSlot* Find(const TKey& key) { return const_cast<TSlot*>(static_cast<const TRowTable*>(this)->Find(key)); }

    // The key's slot; a new one holds the row given. Throws std::bad_alloc
    // with the table as it was when it cannot grow.
    TSlot& Claim(const TKey& key, std::size_t row, bool& isNew)
    {
        if ((m_used + 1) * 4 > m_slots.size() * 3) Rebuild(2 * Live() + 1);
        TSlot* reusable = nullptr;
        for (std::size_t at = Home(key);; at = Next(at)) {
            TSlot& slot = m_slots[at];
            if (slot.Stored == GoneSlot) {
                if (!reusable) reusable = &slot;
                continue;
            }
            if (slot.Stored == EmptySlot) {
                if (!reusable) {
                    reusable = &slot;
                    ++m_used;
                }
                break;
            }
            if (slot.Key == key) {
                isNew = false;
                return slot;
            }
        }
        *reusable = TSlot{};
        reusable->Key = key;
        reusable->Stored = static_cast<std::uint32_t>(row + FirstRowStored);
        isNew = true;
        return *reusable;
    }

    // Calls forget(slot) on each slot in use; those it returns true for are
    // gone. Allocates nothing.
    template <typename Forget>
    void ForgetIf(Forget forget) noexcept
    {
        for (TSlot& slot : m_slots) {
            if (slot.Stored != EmptySlot && slot.Stored != GoneSlot && forget(slot)) slot.Stored = GoneSlot;
        }
    }

    // Room for this many more keys, made at once: a table growing as they
    // come holds itself twice at each step, and keeps twice the room it needs.
    void Reserve(std::size_t keys)
    {
        if ((m_used + keys) * 4 > m_slots.size() * 3) Rebuild(Live() + keys + keys / 8);
    }

private:
    std::size_t Home(const TKey& key) const
    {
        // Fibonacci hashing, so that cards counted up in steps keep apart,
        // then the high half scaled to the table's size.
        std::uint64_t bits = 0;
        if constexpr (std::is_integral_v<TKey>) {
            bits = static_cast<std::uint64_t>(key);
        } else {
            bits = std::hash<TKey>{}(key);
        }
        const std::uint64_t mixed = bits * 0x9E3779B97F4A7C15ULL;
        return static_cast<std::size_t>(((mixed >> 32) * m_slots.size()) >> 32);
    }
    std::size_t Next(std::size_t at) const { return at + 1 == m_slots.size() ? 0 : at + 1; }
    std::size_t Live() const
    {
        std::size_t live = 0;
        for (const TSlot& slot : m_slots) live += slot.Stored != EmptySlot && slot.Stored != GoneSlot;
        return live;
    }

    // A table of the size that holds that many keys 3/4 full, with the
    // keys it has; forgotten ones are left out.
    void Rebuild(std::size_t keys)
    {
        TSlots slots(keys + keys / 3 + 16);
        std::swap(slots, m_slots);
        m_used = 0;
        for (TSlot& slot : slots) {
            if (slot.Stored == EmptySlot || slot.Stored == GoneSlot) continue;
            std::size_t at = Home(slot.Key);
            while (m_slots[at].Stored != EmptySlot) at = Next(at);
            m_slots[at] = std::move(slot);
            ++m_used;
        }
    }

    using TSlots = std::vector<TSlot, TZeroedAllocator<TSlot>>;
    TSlots m_slots;
    std::size_t m_used = 0; // slots not empty
};

// The first row of each key: what a later row with that key repeats.
template <typename TKey>
class TFirstRows {
public:
    // The first row of the key, the row given if it is the first.
    std::size_t Claim(const TKey& key, std::size_t row)
    {
        bool isNew = false;
        return TTable::RowOf(m_table.Claim(key, row, isNew));
    }
    std::optional<std::size_t> Find(const TKey& key) const
    {
        const auto* slot = m_table.Find(key);
        return slot ? std::optional<std::size_t>(TTable::RowOf(*slot)) : std::nullopt;
    }
    void Reserve(std::size_t keys) { m_table.Reserve(keys); }
    // Forgets the rows from `first` on, without allocating.
    void ForgetFrom(std::size_t first) noexcept
    {
        m_table.ForgetIf([first](const auto& slot) { return TTable::RowOf(slot) >= first; });
    }

private:
    struct TSlot {
        TKey Key{};
        std::uint32_t Stored = EmptySlot;
    };
    using TTable = TRowTable<TKey, TSlot>;
    TTable m_table;
};

// Rows grouped by a key that a controller reads (the low 24 bits of a card,
// the bytes a reader sends), where rows of one group that differ in what
// they are clash. Each group keeps its first row and the first row of each
// different thing after it: a group of one card, the usual, costs no more
// than its first row, and a row is compared only with its group's different
// things, which are few.
template <typename TKey>
class TClashGroups {
public:
    // Adds the row to its key's group; calls clash(other) with the row it
    // clashes with, if any. differs(other) says whether the row differs
    // from another row of its group.
    template <typename Differs, typename Clash>
    void Add(const TKey& key, std::size_t row, Differs differs, Clash clash)
    {
        bool isNewGroup = false;
        TGroup& group = m_groups.Claim(key, row, isNewGroup);
        if (isNewGroup) return;
        const std::size_t first = TTable::RowOf(group);
        if (differs(first)) {
            clash(first);
            if (group.Different == 0) {
                m_different.emplace_back();
                group.Different = static_cast<std::uint32_t>(m_different.size());
            }
            std::vector<std::uint32_t>& different = m_different[group.Different - 1];
            if (std::all_of(different.begin(), different.end(), differs)) {
                different.push_back(static_cast<std::uint32_t>(row));
            }
        } else if (group.Different != 0 && !m_different[group.Different - 1].empty()) {
            clash(m_different[group.Different - 1].front());
        }
    }

    // The first row of each different thing the key's group holds, in order.
    std::vector<std::size_t> DistinctRows(const TKey& key) const
    {
        const TGroup* group = m_groups.Find(key);
        if (!group) return {};
        std::vector<std::size_t> rows{TTable::RowOf(*group)};
        if (group->Different != 0) {
            const std::vector<std::uint32_t>& different = m_different[group->Different - 1];
            rows.insert(rows.end(), different.begin(), different.end());
        }
        return rows;
    }

    // Whether each of them meets the test, asked with no list made: a row
    // of a list asks it twice.
    template <typename Test>
    bool EveryDistinctRow(const TKey& key, Test test) const
    {
        const TGroup* group = m_groups.Find(key);
        if (!group) return true;
        if (!test(TTable::RowOf(*group))) return false;
        if (group->Different == 0) return true;
        const std::vector<std::uint32_t>& different = m_different[group->Different - 1];
        return std::all_of(different.begin(), different.end(), [&](std::uint32_t row) { return test(row); });
    }
    std::size_t DistinctCount(const TKey& key) const
    {
        const TGroup* group = m_groups.Find(key);
        if (!group) return 0;
        return 1 + (group->Different == 0 ? 0 : m_different[group->Different - 1].size());
    }

    void Reserve(std::size_t keys) { m_groups.Reserve(keys); }
    void ForgetFrom(std::size_t first) noexcept
    {
        m_groups.ForgetIf([&](TGroup& group) {
            if (group.Different != 0) {
                std::vector<std::uint32_t>& different = m_different[group.Different - 1];
                while (!different.empty() && different.back() >= first) different.pop_back();
            }
            return TTable::RowOf(group) >= first;
        });
    }

private:
    struct TGroup {
        TKey Key{};
        std::uint32_t Stored = EmptySlot; // the group's first row
        // Its different things, kept apart as few groups have any: their
        // place in m_different, from 1; 0 for none.
        std::uint32_t Different = 0;
    };
    using TTable = TRowTable<TKey, TGroup>;
    TTable m_groups;
    std::vector<std::vector<std::uint32_t>> m_different;
};

} // namespace cardcode
