#include "batch/batch.h"

#include "batch/card_formats.h"
#include "core/text.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <new>

namespace cardcode {
namespace {

bool HasClash(const TBatchRow& row) { return row.Clash32 || row.Clash24; }

bool IsEmptyLine(std::string_view line) { return line.find_first_not_of(" \t") == std::string_view::npos; }

} // namespace

bool NeedsAttention(const TBatchRow& row)
{
    return row.Reading.Status != TReadStatus::Converted || row.RepeatOf || row.Clash32 || row.Clash24 ||
           row.Reading.Note == TReadingNote::SampleCard;
}

namespace {

// The card's column of a table by its header, or as chosen; none for a list
// read by its lines' first fields.
std::optional<std::size_t> CardColumnOf(const std::vector<std::string>& header,
                                        const std::optional<TColumnChoice>& choice)
{
    if (choice && choice->Number > 0) return choice->Number - 1;
    for (std::size_t i = 0; i < header.size(); ++i) {
        const bool named = choice ? Trimmed(header[i]) == Trimmed(choice->Name) : NamesTheCardColumn(header[i]);
        if (named) return i;
    }
    if (!choice) return std::nullopt;
    std::string names;
    for (const std::string& field : header) names += (names.empty() ? "「" : "、「") + std::string(Trimmed(field)) + "」";
    throw TColumnNotFound("清單的表頭沒有「" + choice->Name + "」這一欄;它的欄位是 " + names);
}

} // namespace

TReadLines ReadLines(const std::vector<std::string_view>& lines, std::size_t source, bool mayHaveHeader,
                     std::atomic<std::size_t>* linesRead, const std::optional<TColumnChoice>& column)
{
    constexpr std::size_t ProgressStep = 4096;
    TReadLines read;
    // A table whose header names its card column, or one whose column is
    // chosen, is read by that column.
    const auto first = std::find_if(lines.begin(), lines.end(), [](std::string_view line) { return !IsEmptyLine(line); });
    char separator = ',';
    bool byColumn = false;
    std::size_t headerLine = lines.size();
    if (first != lines.end()) {
        separator = TableSeparator(*first);
        const std::vector<std::string> header = TableFields(*first, separator);
        const bool mayName = mayHaveHeader && (header.size() >= 2 || column);
        const auto found = mayName ? CardColumnOf(header, column) : std::nullopt;
        // Cards in the first field are read from the whole line as ever,
        // where a printed "077,30211" is one card and not two fields.
        if (found && (*found > 0 || column)) {
            byColumn = true;
            read.CardColumn = *found + 1;
            // The first line is the header, unless the column was chosen by
            // its number and the first line holds a card there.
            const bool firstIsCard = *found < header.size() &&
                                     ReadCardField(header[*found]).Status != TReadStatus::NotANumber;
            if (!firstIsCard) {
                headerLine = static_cast<std::size_t>(first - lines.begin());
                read.Header = std::string(*first);
                if (*found < header.size()) read.CardColumnName = std::string(Trimmed(header[*found]));
            }
        }
    }
    read.Rows.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (linesRead && i % ProgressStep == 0) linesRead->store(i, std::memory_order_relaxed);
        if (lines[i].empty() || i == headerLine) continue;
        TBatchRow row;
        row.Source = source;
        row.Line = i + 1;
        row.Input = std::string(lines[i]);
        if (byColumn) {
            const std::vector<std::string> fields = TableFields(lines[i], separator);
            const std::size_t index = *read.CardColumn - 1;
            row.Reading = index < fields.size() ? ReadCardField(fields[index]) : TCardReading();
        } else {
            row.Reading = ReadCardLine(lines[i]);
        }
        read.Rows.push_back(std::move(row));
    }
    const auto isNumber = [](const TBatchRow& row) { return row.Reading.Status != TReadStatus::NotANumber; };
    if (!byColumn && mayHaveHeader && read.Rows.size() >= 2 && !isNumber(read.Rows[0]) &&
        !IsEmptyLine(read.Rows[0].Input) && isNumber(read.Rows[1])) {
        read.Header = std::move(read.Rows.front().Input);
        read.Rows.erase(read.Rows.begin());
    }
    return read;
}

TBatch::TBatch(TFlagRuleMaker makeRule) : m_makeRule(makeRule), m_rule(makeRule()) {}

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
            if (m_rows[row].Reading.Status == TReadStatus::Converted) m_rule->Flag(*this, row);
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
    m_rule->ForgetFrom(first);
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
    *this = TBatch(m_makeRule);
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

void TBatch::MarkRepeat(std::size_t row, std::size_t first)
{
    std::optional<std::size_t>& repeat = m_rows[row].RepeatOf;
    if (!repeat || first < *repeat) repeat = first;
}

// The other row was counted already; the row flagging it is counted after.
void TBatch::MarkClash(std::size_t row, std::size_t other, std::optional<std::size_t> TBatchRow::*clash)
{
    m_rows[row].*clash = other;
    if (m_rows[other].*clash) return;
    m_counts.Clashes += !HasClash(m_rows[other]);
    m_rows[other].*clash = row;
    if (other < m_firstAdded) m_flaggedEarlier.push_back(other);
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
