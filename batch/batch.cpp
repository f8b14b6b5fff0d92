#include "batch/batch.h"

#include "batch/card_formats.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <new>

namespace cardcode {
namespace {

bool IsCard(const TBatchRow& row) { return row.Reading.Status == TReadStatus::Converted; }

bool HasClash(const TBatchRow& row) { return row.Clash32 || row.Clash24; }

std::uint32_t Low32(const TCardReading& reading) { return static_cast<std::uint32_t>(reading.Value); }

bool IsEmptyLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

template <typename Map>
void EraseRowsFrom(Map& map, std::size_t first) noexcept
{
    for (auto entry = map.begin(); entry != map.end();) {
        entry = entry->second >= first ? map.erase(entry) : std::next(entry);
    }
}

// In each group, the first row and the first that differs from it in what
// the group compares: one of the two differs from a new row too.
template <typename Groups, typename Differs, typename Clash>
void FlagInGroup(Groups& groups, std::uint32_t key, std::size_t row, Differs differs, Clash clash)
{
    const auto [entry, isNewGroup] = groups.try_emplace(key, typename Groups::mapped_type{row, std::nullopt});
    if (isNewGroup) return;
    auto& group = entry->second;
    if (differs(group.First)) {
        clash(group.First);
        if (!group.FirstDifferent) group.FirstDifferent = row;
    } else if (group.FirstDifferent) {
        clash(*group.FirstDifferent);
    }
}

} // namespace

bool NeedsAttention(const TBatchRow& row)
{
    return row.Reading.Status != TReadStatus::Converted || row.RepeatOf || row.Clash32 || row.Clash24 ||
           row.Reading.Note == TReadingNote::SampleCard;
}

TReadLines ReadLines(const std::vector<std::string_view>& lines, std::size_t source, bool mayHaveHeader,
                     std::atomic<std::size_t>* linesRead)
{
    constexpr std::size_t ProgressStep = 4096;
    TReadLines read;
    read.Rows.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (linesRead && i % ProgressStep == 0) linesRead->store(i, std::memory_order_relaxed);
        if (lines[i].empty()) continue;
        TBatchRow row;
        row.Source = source;
        row.Line = i + 1;
        row.Input = std::string(lines[i]);
        row.Reading = ReadCardLine(lines[i]);
        read.Rows.push_back(std::move(row));
    }
    const auto isNumber = [](const TBatchRow& row) { return row.Reading.Status != TReadStatus::NotANumber; };
    if (mayHaveHeader && read.Rows.size() >= 2 && !isNumber(read.Rows[0]) && !IsEmptyLine(read.Rows[0].Input) &&
        isNumber(read.Rows[1])) {
        read.Header = std::move(read.Rows.front().Input);
        read.Rows.erase(read.Rows.begin());
    }
    return read;
}

std::size_t TBatch::Add(std::vector<TBatchRow> rows)
{
    const std::size_t first = m_rows.size();
    m_attentionKnown = false;
    m_firstAdded = first;
    m_flaggedEarlier.clear();
    try {
        if (m_rows.empty()) {
            // A first list is never held twice: its storage becomes the batch's.
            m_rows = std::move(rows);
        } else {
            // Room made ahead, as a vector grows by itself: a scan at a time
            // must not move every row.
            const std::size_t needed = first + rows.size();
            if (m_rows.capacity() < needed) m_rows.reserve(std::max(needed, m_rows.capacity() + m_rows.capacity() / 2));
            std::move(rows.begin(), rows.end(), std::back_inserter(m_rows));
        }
        for (std::size_t row = first; row < m_rows.size(); ++row) {
            Flag(row);
            Count(m_rows[row]);
        }
    } catch (const std::bad_alloc&) {
        // Out of memory part of the way: the batch goes back to the rows it
        // had, by taking out what the new rows put in; undoing may not need
        // the memory that just ran out.
        ForgetFrom(first);
        throw;
    }
    return first;
}

void TBatch::ForgetFrom(std::size_t first) noexcept
{
    EraseRowsFrom(m_wholeCards, first);
    EraseRowsFrom(m_tags, first);
    for (auto* cards : {&m_halves, &m_facilityCards, &m_known32, &m_known24}) EraseRowsFrom(*cards, first);
    for (auto* groups : {&m_low32, &m_low24, &m_tagW34, &m_tagW26}) {
        for (auto entry = groups->begin(); entry != groups->end();) {
            TGroup& group = entry->second;
            if (group.First >= first) {
                entry = groups->erase(entry);
                continue;
            }
            if (group.FirstDifferent && *group.FirstDifferent >= first) group.FirstDifferent.reset();
            ++entry;
        }
    }
    for (std::size_t row = 0; row < first && row < m_rows.size(); ++row) {
        for (auto clash : {&TBatchRow::Clash32, &TBatchRow::Clash24}) {
            if (m_rows[row].*clash && *(m_rows[row].*clash) >= first) (m_rows[row].*clash).reset();
        }
    }
    m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(std::min(first, m_rows.size())), m_rows.end());
    m_counts = TBatchCounts();
    for (const TBatchRow& row : m_rows) Count(row);
    m_flaggedEarlier.clear();
    m_attentionKnown = false;
}

void TBatch::Clear()
{
    *this = TBatch();
}

const std::vector<std::size_t>& TBatch::AttentionRows() const
{
    if (!m_attentionKnown) {
        m_attention.clear();
        for (std::size_t row = 0; row < m_rows.size(); ++row) {
            if (NeedsAttention(m_rows[row])) m_attention.push_back(row);
        }
        m_attentionKnown = true;
    }
    return m_attention;
}

std::size_t TBatch::RemoveSampleCards()
{
    std::vector<TBatchRow> kept;
    for (TBatchRow& row : m_rows) {
        if (row.Reading.Note == TReadingNote::SampleCard) continue;
        row.RepeatOf.reset();
        row.Clash32.reset();
        row.Clash24.reset();
        kept.push_back(std::move(row));
    }
    const std::size_t removed = m_rows.size() - kept.size();
    Clear();
    Add(std::move(kept));
    return removed;
}

void TBatch::Count(const TBatchRow& row) noexcept
{
    switch (row.Reading.Status) {
    case TReadStatus::Converted: ++m_counts.Converted; break;
    case TReadStatus::OutOfRange: ++m_counts.OutOfRange; break;
    case TReadStatus::NotANumber: ++m_counts.NotNumbers; break;
    case TReadStatus::Ambiguous: ++m_counts.Ambiguous; break;
    }
    m_counts.Repeats += row.RepeatOf.has_value();
    m_counts.Clashes += HasClash(row);
}

// The other row was counted already; the row flagging it is counted after.
void TBatch::Clash(std::size_t row, std::size_t other, std::optional<std::size_t> TBatchRow::*clash)
{
    m_rows[row].*clash = other;
    if (m_rows[other].*clash) return;
    m_counts.Clashes += !HasClash(m_rows[other]);
    m_rows[other].*clash = row;
    if (other < m_firstAdded) m_flaggedEarlier.push_back(other);
}

void TBatch::Flag(std::size_t index)
{
    TBatchRow& row = m_rows[index];
    if (!IsCard(row)) return;
    if (row.Tag) {
        FlagTag(index);
        return;
    }
    const TCardReading card = row.Reading;
    const std::uint32_t low32 = Low32(card);
    const std::uint32_t low24 = low32 & 0xFFFFFF;

    // The same card, as far as the less complete of two forms shows it.
    const auto repeats = [&](const auto& cards, auto key) {
        const auto found = cards.find(key);
        if (found != cards.end() && (!row.RepeatOf || found->second < *row.RepeatOf)) row.RepeatOf = found->second;
    };
    switch (card.Form) {
    case TCardForm::Integer:
        repeats(m_wholeCards, card.Value);
        repeats(m_halves, low32);
        repeats(m_facilityCards, low24);
        m_wholeCards.try_emplace(card.Value, index);
        break;
    case TCardForm::Halves:
        repeats(m_known32, low32);
        repeats(m_facilityCards, low24);
        m_halves.try_emplace(low32, index);
        break;
    case TCardForm::FacilityCard:
        repeats(m_known24, low24);
        m_facilityCards.try_emplace(low24, index);
        break;
    }
    if (card.KnownBits >= 32) m_known32.try_emplace(low32, index);
    m_known24.try_emplace(low24, index);

    const auto flagIn = [&](auto& groups, std::uint32_t key, auto compared, std::optional<std::size_t> TBatchRow::*clash) {
        FlagInGroup(
            groups, key, index, [&](std::size_t other) { return compared(m_rows[other].Reading) != compared(card); },
            [&](std::size_t other) { Clash(index, other, clash); });
    };
    if (card.Form == TCardForm::Integer) {
        flagIn(m_low32, low32, [](const TCardReading& r) { return r.Value; }, &TBatchRow::Clash32);
    }
    if (card.KnownBits >= 32) flagIn(m_low24, low24, Low32, &TBatchRow::Clash24);
}

// A tag repeats the first row of its EPC, and clashes with another tag
// whose W34 or W26 is the same: the controller takes one for the other.
void TBatch::FlagTag(std::size_t index)
{
    TBatchRow& row = m_rows[index];
    const auto [first, isNew] = m_tags.try_emplace(row.Tag->Epc, index);
    if (!isNew) row.RepeatOf = first->second;
    const auto otherTag = [&](std::size_t other) { return m_rows[other].Tag->Epc != row.Tag->Epc; };
    const auto clash = [&](std::optional<std::size_t> TBatchRow::*which) {
        return [this, index, which](std::size_t other) { Clash(index, other, which); };
    };
    FlagInGroup(m_tagW34, Low32(row.Reading), index, otherTag, clash(&TBatchRow::Clash32));
    FlagInGroup(m_tagW26, row.Tag->W26, index, otherTag, clash(&TBatchRow::Clash24));
}

std::vector<std::string> KnownCodes(const TCardReading& reading)
{
    std::vector<std::string> codes(CardFormats.size());
    if (reading.Status != TReadStatus::Converted) return codes;
    const TCardCodes all = BuildCardCodes(reading.Value);
    for (std::size_t i = 0; i < CardFormats.size(); ++i) {
        if (CardFormats[i].BitsNeeded <= reading.KnownBits) codes[i] = CardFormats[i].Text(all);
    }
    return codes;
}

std::vector<std::string> TBatch::Codes(std::size_t row) const
{
    return KnownCodes(m_rows[row].Reading);
}

std::vector<std::size_t> TBatch::SharedFormats(std::size_t row, std::size_t other) const
{
    const std::vector<std::string> mine = Codes(row);
    const std::vector<std::string> theirs = Codes(other);
    std::vector<std::size_t> shared;
    for (std::size_t i = 0; i < mine.size(); ++i) {
        if (!mine[i].empty() && mine[i] == theirs[i]) shared.push_back(i);
    }
    return shared;
}

} // namespace cardcode
