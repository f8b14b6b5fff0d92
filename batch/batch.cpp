#include "batch/batch.h"

#include "batch/card_formats.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <new>

namespace cardcode {
namespace {

bool IsCard(const TBatchRow& row) { return row.Reading.Status == TReadStatus::Converted; }

bool SameCard(const TCardReading& a, const TCardReading& b) { return a.Form == b.Form && a.Value == b.Value; }

// The 32 bits every code is cut from (hex positions 5 to 12): the low 32
// bits of a card, bits 16 to 47 of a negative value's two's complement.
std::uint32_t CodeBits(const TCardReading& reading)
{
    const auto bits = static_cast<std::uint64_t>(reading.Value);
    return static_cast<std::uint32_t>(reading.Form == TCardForm::Integer && reading.Value < 0 ? bits >> 16 : bits);
}

// The low 32 bits where the reading knows them; a value no card has where
// it does not.
std::uint64_t Low32Class(const TCardReading& reading)
{
    return reading.KnownBits >= 32 ? CodeBits(reading) : std::uint64_t{1} << 32;
}

bool IsEmptyLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

} // namespace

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
    if (mayHaveHeader && read.Rows.size() >= 2 && !isNumber(read.Rows.front()) && !IsEmptyLine(read.Rows.front().Input) &&
        std::all_of(read.Rows.begin() + 1, read.Rows.end(), isNumber)) {
        read.Header = std::move(read.Rows.front().Input);
        read.Rows.erase(read.Rows.begin());
    }
    return read;
}

std::size_t TBatch::Add(std::vector<TBatchRow> rows)
{
    const std::size_t first = m_rows.size();
    try {
        if (m_rows.empty()) {
            // A first list is never held twice: its storage becomes the batch's.
            m_rows = std::move(rows);
        } else {
            m_rows.reserve(first + rows.size());
            std::move(rows.begin(), rows.end(), std::back_inserter(m_rows));
        }
        for (std::size_t row = first; row < m_rows.size(); ++row) Flag(row);
    } catch (const std::bad_alloc&) {
        // Out of memory part of the way: the batch goes back to the rows it
        // had. Flagging them again in order gives the groups they had.
        m_rows.erase(m_rows.begin() + static_cast<std::ptrdiff_t>(first), m_rows.end());
        for (auto& cards : m_cards) cards.clear();
        m_low32.clear();
        m_low24.clear();
        for (std::size_t row = 0; row < first; ++row) Flag(row);
        throw;
    }
    return first;
}

void TBatch::Clear()
{
    *this = TBatch();
}

void TBatch::Flag(std::size_t index)
{
    TBatchRow& row = m_rows[index];
    if (!IsCard(row)) return;
    const TCardReading& card = row.Reading;

    const auto [first, isNew] = m_cards[static_cast<int>(card.Form)].try_emplace(card.Value, index);
    if (!isNew) row.RepeatOf = first->second;

    // In each group, the first row and the first that differs from it in
    // what the group compares: one of the two differs from this row too.
    const auto flagIn = [&](auto& groups, auto key, auto differs, std::optional<std::size_t>& clash) {
        const auto [entry, isNewGroup] = groups.try_emplace(key, TGroup{index, std::nullopt});
        if (isNewGroup) return;
        TGroup& group = entry->second;
        if (differs(m_rows[group.First].Reading, card)) {
            clash = group.First;
            if (!group.FirstDifferent) group.FirstDifferent = index;
        } else if (group.FirstDifferent) {
            clash = group.FirstDifferent;
        }
    };
    if (card.KnownBits >= 32) {
        flagIn(m_low32, CodeBits(card), [](const TCardReading& a, const TCardReading& b) { return !SameCard(a, b); },
               row.Clash32);
    }
    flagIn(m_low24, CodeBits(card) & 0xFFFFFF,
           [](const TCardReading& a, const TCardReading& b) { return Low32Class(a) != Low32Class(b); }, row.Clash24);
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
