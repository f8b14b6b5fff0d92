/*
 * Keeps lines in numbered slots whose order is the line order, with free slots between them for
 * later insertions. A Fenwick tree counts the live slots, so a slot turns into a line number and
 * back without renumbering after a deletion. Each text has the ordered set of its slots, and a
 * slot with an equal line after it is also in m_repeated. Fill and Erase keep all of these in
 * step; MakeRoom and Clear make slot numbers handed out earlier invalid.
 */
#include "log/line_index.h"

#include <iterator>
#include <tuple>
#include <utility>

namespace cardcode {
namespace {

// ~n + 1 is the two's-complement negative, so 12 (binary 1100) gives 4.
std::size_t LowestBit(std::size_t n) { return n & (~n + 1); }

} // namespace

void TLineIndex::Clear()
{
    *this = TLineIndex();
}

std::size_t TLineIndex::TextId(std::string_view text)
{
    // A new text's id is the index its slot set is about to get. Ids outlive the lines that use
    // them, until Clear.
    const auto [entry, isNew] = m_textIds.try_emplace(std::string(text), m_slotsOfText.size());
    if (isNew) m_slotsOfText.emplace_back();
    return entry->second;
}

// Adds `free` free slots and one more at the end, and returns that one.
std::size_t TLineIndex::AddSlots(std::size_t free)
{
    for (std::size_t i = 0; i <= free; ++i) {
        // A Fenwick node n covers the slots (n - lowbit(n), n]; a new node's
        // sum is what the nodes below it already hold.
        const std::size_t node = m_textOfSlot.size() + 1;
        long sum = 0;
        // Node 4, for example, adds up nodes 3 and 2, which cover slots 2 and 0 to 1.
        for (std::size_t child = node - 1, stop = node - LowestBit(node); child > stop; child -= LowestBit(child)) {
            sum += m_liveTree[child - 1];
        }
        m_liveTree.push_back(sum);
        m_textOfSlot.push_back(Free);
    }
    return m_textOfSlot.size() - 1;
}

// The slot must exist and be free. The new line can make the nearest equal line before it
// repeated, and is repeated itself if an equal one follows.
void TLineIndex::Fill(std::size_t slot, std::size_t textId)
{
    m_textOfSlot[slot] = textId;
    AddToCount(slot, 1);
    ++m_liveCount;
    auto& slots = m_slotsOfText[textId];
    const auto it = slots.insert(slot).first;
    if (it != slots.begin()) m_repeated.insert(*std::prev(it));
    if (std::next(it) != slots.end()) m_repeated.insert(slot);
}

std::size_t TLineIndex::Append(std::string_view text)
{
    const std::size_t textId = TextId(text);
    const std::size_t slot = AddSlots(Room);
    Fill(slot, textId);
    return slot;
}

void TLineIndex::InsertLines(std::size_t line, const std::vector<std::string>& texts)
{
    if (line >= m_liveCount) {
        for (const std::string& text : texts) Append(text);
        return;
    }
    // The free slots before a line, as a half-open range from just after the previous live slot;
    // the line must exist.
    const auto roomBefore = [this](std::size_t at) {
        return std::pair{at == 0 ? 0 : SlotOfLine(at - 1) + 1, SlotOfLine(at)};
    };
    auto [first, next] = roomBefore(line);
    if (next - first < texts.size()) {
        // This renumbers the slots, so the range has to be read again.
        MakeRoom(line, texts.size());
        std::tie(first, next) = roomBefore(line);
    }
    // The middle of the room, so that more lines fit either side.
    std::size_t slot = first + (next - first - texts.size()) / 2;
    for (const std::string& text : texts) Fill(slot++, TextId(text));
}

// Gives every line its room again, keeping the order, and `extra` more
// slots before line `widenedLine`.
void TLineIndex::MakeRoom(std::size_t widenedLine, std::size_t extra)
{
    std::vector<std::size_t> lines;
    lines.reserve(m_liveCount);
    for (const std::size_t textId : m_textOfSlot) {
        if (textId != Free) lines.push_back(textId);
    }
    m_textOfSlot.clear();
    m_liveTree.clear();
    m_repeated.clear();
    m_liveCount = 0;
    // Only the slots are emptied: the ids gathered in `lines` still index these sets.
    for (auto& slots : m_slotsOfText) slots.clear();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        Fill(AddSlots(i == widenedLine ? Room + extra : Room), lines[i]);
    }
}

// The slot must hold a line. If it was the last of its text, the equal line before it stops being
// repeated; otherwise that line still has a later equal, and only this slot leaves m_repeated.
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
    m_textOfSlot[slot] = Free;
    AddToCount(slot, -1);
    --m_liveCount;
}

void TLineIndex::AddToCount(std::size_t slot, long delta)
{
    // Visits the nodes that cover the slot: slot 4 in a tree of 8 updates nodes 5, 6 and 8.
    for (std::size_t node = slot + 1; node <= m_liveTree.size(); node += LowestBit(node)) {
        m_liveTree[node - 1] += delta;
    }
}

std::size_t TLineIndex::IndexOf(std::size_t slot) const
{
    long before = 0;
    // Nodes count from 1, so starting at node `slot` leaves the slot itself out: slot 6 adds nodes
    // 6 and 4.
    for (std::size_t node = slot; node > 0; node -= LowestBit(node)) before += m_liveTree[node - 1];
    return static_cast<std::size_t>(before);
}

// The live slot with `line` live slots before it: down the Fenwick tree
// from its largest power of two.
std::size_t TLineIndex::SlotOfLine(std::size_t line) const
{
    std::size_t step = 1;
    while (step * 2 <= m_liveTree.size()) step *= 2;
    std::size_t node = 0;
    auto before = static_cast<long>(line);
    for (; step > 0; step /= 2) {
        if (node + step <= m_liveTree.size() && m_liveTree[node + step - 1] <= before) {
            node += step;
            before -= m_liveTree[node - 1];
        }
    }
    return node;
}

std::optional<std::size_t> TLineIndex::FirstRepeatedFrom(std::size_t from) const
{
    // A repeated line at `from` itself counts, whereas NextEqual looks strictly after its slot.
    const auto it = m_repeated.lower_bound(from);
    if (it == m_repeated.end()) return std::nullopt;
    return *it;
}

std::optional<std::size_t> TLineIndex::NextEqual(std::size_t slot) const
{
    // The slot must be live, as its text id is used as an index here.
    const auto& slots = m_slotsOfText[m_textOfSlot[slot]];
    const auto it = slots.upper_bound(slot);
    if (it == slots.end()) return std::nullopt;
    return *it;
}

} // namespace cardcode
