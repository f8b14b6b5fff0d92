#include "log/line_index.h"

#include <iterator>

namespace cardcode {
namespace {

std::size_t LowestBit(std::size_t n) { return n & (~n + 1); }

} // namespace

void TLineIndex::Clear()
{
    *this = TLineIndex();
}

std::size_t TLineIndex::Append(std::string_view text)
{
    const auto [entry, isNew] = m_textIds.try_emplace(std::string(text), m_slotsOfText.size());
    if (isNew) m_slotsOfText.emplace_back();
    const std::size_t textId = entry->second;
    const std::size_t slot = m_textOfSlot.size();
    m_textOfSlot.push_back(textId);

    // A Fenwick node n covers the slots (n - lowbit(n), n]; the new node's
    // sum is its own 1 plus the live slots the nodes below it already hold.
    const std::size_t node = slot + 1;
    long sum = 1;
    for (std::size_t child = node - 1, stop = node - LowestBit(node); child > stop; child -= LowestBit(child)) {
        sum += m_liveTree[child - 1];
    }
    m_liveTree.push_back(sum);
    ++m_liveCount;

    auto& slots = m_slotsOfText[textId];
    if (!slots.empty()) m_repeated.insert(*slots.rbegin());
    slots.insert(slots.end(), slot);
    return slot;
}

void TLineIndex::Erase(std::size_t slot)
{
    const std::size_t textId = m_textOfSlot[slot];
    auto& slots = m_slotsOfText[textId];
    const auto it = slots.find(slot);
    if (std::next(it) == slots.end()) {
        if (it != slots.begin()) m_repeated.erase(*std::prev(it));
    } else {
        m_repeated.erase(slot);
    }
    slots.erase(it);
    m_textOfSlot[slot] = Erased;
    AddToCount(slot, -1);
    --m_liveCount;
}

void TLineIndex::AddToCount(std::size_t slot, long delta)
{
    for (std::size_t node = slot + 1; node <= m_liveTree.size(); node += LowestBit(node)) {
        m_liveTree[node - 1] += delta;
    }
}

std::size_t TLineIndex::IndexOf(std::size_t slot) const
{
    long before = 0;
    for (std::size_t node = slot; node > 0; node -= LowestBit(node)) before += m_liveTree[node - 1];
    return static_cast<std::size_t>(before);
}

std::optional<std::size_t> TLineIndex::FirstRepeatedFrom(std::size_t from) const
{
    const auto it = m_repeated.lower_bound(from);
    if (it == m_repeated.end()) return std::nullopt;
    return *it;
}

std::optional<std::size_t> TLineIndex::NextEqual(std::size_t slot) const
{
    const auto& slots = m_slotsOfText[m_textOfSlot[slot]];
    const auto it = slots.upper_bound(slot);
    if (it == slots.end()) return std::nullopt;
    return *it;
}

} // namespace cardcode
