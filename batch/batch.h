#pragma once

#include "batch/card_reading.h"
#include "core/card_codes.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace cardcode {

// What a UHF reader sends for a tag, on a row read off one. The row's card
// is the 4 bytes the reader sends as W34; as W26 it sends 3, which need not
// be the card's low 24 bits (a reader set to another start byte, or to
// reverse the bytes). Rows are the same tag by their EPC, whatever they
// send.
struct TTagSent {
    std::string Epc; // the tag's bytes
    std::uint32_t W26 = 0;
    std::string W26Bytes; // the bytes taken, in hex, in the order sent
    std::string W34Bytes;
    std::string Error; // why the line is no tag; empty for a tag
};

struct TBatchRow {
    std::size_t Source = 0; // which input of the batch the line came from
    std::size_t Line = 0;   // 1-based within that input, blank lines counted
    std::string Input;      // the line as given
    TCardReading Reading;

    // The rows (indexes into the batch) this one is flagged against.
    // The first earlier row with the same card, as far as the less complete
    // of the two forms shows it.
    std::optional<std::size_t> RepeatOf;
    // Another card with the same low 32 bits (8H10D), or only the same low
    // 24 bits (W26). A clash flags both rows: each names the first other
    // card it clashes with.
    std::optional<std::size_t> Clash32;
    std::optional<std::size_t> Clash24;

    // Only on a row read off a UHF tag. Its clashes are another tag's: the
    // same W34 number (Clash32) or the same W26 (Clash24).
    std::shared_ptr<const TTagSent> Tag;
};

// The rows one input gives before they join a batch, and the header line
// they were found under, if any.
struct TReadLines {
    std::vector<TBatchRow> Rows;
    std::optional<std::string> Header;
};

// Reads the lines of one input: every non-empty line becomes a row. A first
// line that is not a number is the input's header when the line after it is
// one (a number too large for a card still counts), as when a spreadsheet
// column is pasted with its heading; what comes further down does not matter.
// linesRead, when given, follows the reading for a progress bar.
TReadLines ReadLines(const std::vector<std::string_view>& lines, std::size_t source, bool mayHaveHeader,
                     std::atomic<std::size_t>* linesRead = nullptr);

// How many rows of a batch are of each kind, kept as rows are added.
struct TBatchCounts {
    std::size_t Converted = 0;
    std::size_t OutOfRange = 0;
    std::size_t NotNumbers = 0;
    std::size_t Ambiguous = 0;
    std::size_t Repeats = 0;
    std::size_t Clashes = 0; // rows with a clash of either kind
};

// A day's cards, checked for repeats and clashes as they are added. Two
// rows are the same card when they agree in every bit both forms know, so a
// printed "18838:00722" repeats 1234567890. A clash is a different card that
// a controller reading fewer bits would take for this one: the same low 24
// bits (one facility code and card number) or the same low 32 bits (one
// 8H10D). Flags come from hash maps, so adding a row costs the same however
// large the batch is.
class TBatch {
public:
    // Returns the index of the first row added; earlier rows may gain a
    // clash with them. When memory runs out, throws std::bad_alloc with the
    // batch as it was.
    std::size_t Add(std::vector<TBatchRow> rows);
    void Clear();

    const std::vector<TBatchRow>& Rows() const { return m_rows; }
    const TBatchCounts& Counts() const { return m_counts; }
    // The rows before the last Add's first that it flagged, as a clash
    // with a row it added.
    const std::vector<std::size_t>& EarlierRowsFlagged() const { return m_flaggedEarlier; }
    // The rows an operator has to look at, in order: flagged, or not
    // converted, or the main window's sample card.
    const std::vector<std::size_t>& AttentionRows() const;
    // Takes out the rows read from the main window's sample card, and flags
    // the rest again. Returns how many were taken out.
    std::size_t RemoveSampleCards();

    // The codes of a converted row, only those its form can know.
    std::vector<std::string> Codes(std::size_t row) const;
    // The formats whose texts two rows share, by the order of CardFormats.
    std::vector<std::size_t> SharedFormats(std::size_t row, std::size_t other) const;

private:
    // The first two rows of a group that differ in what the group compares.
    struct TGroup {
        std::size_t First;
        std::optional<std::size_t> FirstDifferent;
    };

    void Flag(std::size_t row);
    void FlagTag(std::size_t row);
    void Clash(std::size_t row, std::size_t other, std::optional<std::size_t> TBatchRow::*clash);
    // Undoes every flag and key from the row on, without allocating.
    void ForgetFrom(std::size_t first) noexcept;
    void Count(const TBatchRow& row) noexcept;

    std::vector<TBatchRow> m_rows;
    TBatchCounts m_counts;
    // The first row of each card as far as each form knows it: whole cards
    // by value, printed halves by their 32 bits, printed facility codes and
    // card numbers by their 24; any form knowing 32 bits, any form at all.
    std::unordered_map<std::int64_t, std::size_t> m_wholeCards;
    std::unordered_map<std::uint32_t, std::size_t> m_halves;
    std::unordered_map<std::uint32_t, std::size_t> m_facilityCards;
    std::unordered_map<std::uint32_t, std::size_t> m_known32;
    std::unordered_map<std::uint32_t, std::size_t> m_known24;
    // Whole cards by their low 32 bits; cards knowing 32 bits by their low 24.
    std::unordered_map<std::uint32_t, TGroup> m_low32;
    std::unordered_map<std::uint32_t, TGroup> m_low24;
    // Tags: the first row of each EPC, and tags by what W34 and W26 send.
    std::unordered_map<std::string, std::size_t> m_tags;
    std::unordered_map<std::uint32_t, TGroup> m_tagW34;
    std::unordered_map<std::uint32_t, TGroup> m_tagW26;
    std::size_t m_firstAdded = 0;
    std::vector<std::size_t> m_flaggedEarlier;
    mutable std::vector<std::size_t> m_attention;
    mutable bool m_attentionKnown = false;
};

bool NeedsAttention(const TBatchRow& row);

// The codes of a card as far as a reading knows it: the formats needing more
// bits than the reading has are empty.
std::vector<std::string> KnownCodes(const TCardReading& reading);

} // namespace cardcode
