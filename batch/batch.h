#pragma once

#include "batch/card_column.h"
#include "batch/card_reading.h"
#include "batch/flag_rule.h"
#include "batch/line_text.h"
#include "batch/row_link.h"
#include "core/card_codes.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cardcode {

// What a row read off something other than a list of cards carries besides
// its card (a UHF tag's bytes), shown in columns of its own.
class TRowDetail {
public:
    virtual ~TRowDetail() = default;
    // The text of its column of that number; empty where it has none.
    virtual std::string Cell(std::size_t column) const = 0;
    // Why the line is not what its list holds; empty when it is.
    virtual std::string Error() const { return {}; }
};

// A list of millions of lines keeps millions of these: each field is as
// small as what it holds allows.
struct TBatchRow {
    std::uint32_t Source = 0; // which input of the batch the line came from
    std::uint32_t Line = 0;   // 1-based within that input, blank lines counted
    TLineText Input;          // the line as given
    TCardReading Reading;

    // The rows (indexes into the batch) this one is flagged against.
    // The first earlier row with the same card, as far as the less complete
    // of the two forms shows it.
    TRowLink RepeatOf;
    // Another card with the same low 32 bits (8H10D), or only the same low
    // 24 bits (W26). A clash flags both rows: each names the first other
    // card it clashes with.
    TRowLink Clash32;
    TRowLink Clash24;
    // A form of fewer bits that matches several different cards before it:
    // a repeat of none, as the operator must not take it for one.
    bool MatchesSeveral = false;

    // Only on a row read off something other than a card (a UHF tag).
    std::shared_ptr<const TRowDetail> Detail;
};

// The rows one input gives before they join a batch, and the header line
// they were found under, if any.
struct TReadLines {
    std::vector<TBatchRow> Rows;
    std::optional<std::string> Header;
    std::size_t HeaderLine = 0; // its line, from 1
    // The column the cards were read from, when the list is a table read by
    // a column rather than by whole lines: 1-based, and its header's name.
    std::optional<std::size_t> CardColumn;
    std::string CardColumnName;
    // Read as hex, as its header says; with the facility codes in this
    // column of their own.
    bool CardsInHex = false;
    std::optional<TTableColumn> FacilityColumn;
    // A table with no column named the card's and several whose fields read
    // as cards: its rows are not converted, and these are the columns the
    // operator can choose from.
    std::vector<TTableColumn> CandidateColumns;
};

// The column of a table to read the cards from, as the operator names it:
// by its number from 1, or by its header's name. None: the column the
// header names as the card's (卡號, Card No…), else the first field.
struct TColumnChoice {
    std::size_t Number = 0; // 0: by name
    std::string Name;
};

// Whether a line is blank, and no row: blanks alone, the wide ones too, or
// a table's empty row (",,," as Excel saves one).
bool IsBlankLine(std::string_view line);

// Reads the lines of one input: every line not blank becomes a row. A first
// line that is not a number is the input's header when the line after it is
// one (a number too large for a card still counts) written otherwise, as
// when a spreadsheet column is pasted with its heading; what comes further
// down does not matter. linesRead, when given, follows the reading for a
// progress bar.
// A table is read by the column its header names as the card's (卡號, Card
// No…), else the column chosen, else the only column whose fields read as
// cards. With several such columns and none named, no row is converted
// (ColumnUnknown) and CandidateColumns names them. Throws TColumnNotFound
// when the chosen column is not there.
TReadLines ReadLines(const std::vector<std::string_view>& lines, std::size_t source, bool mayHaveHeader,
                     std::atomic<std::size_t>* linesRead = nullptr,
                     const std::optional<TColumnChoice>& column = std::nullopt);

// A column chosen that the list does not have; what() names the columns it has.
class TColumnNotFound : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// How many rows of a batch are of each kind, kept as rows are added.
struct TBatchCounts {
    std::size_t Converted = 0;
    std::size_t OutOfRange = 0;
    std::size_t NotNumbers = 0;
    std::size_t Ambiguous = 0;
    std::size_t ColumnUnknown = 0;
    std::size_t Repeats = 0;
    std::size_t Clashes = 0; // rows with a clash of either kind
    std::size_t SeveralMatches = 0;
};

// A day's cards, checked for repeats and clashes as they are added, by its
// rule: for cards, two rows are the same card when they agree in every bit
// both forms know, so a printed "18838:00722" repeats 1234567890, and a
// clash is a different card that a controller reading fewer bits would take
// for this one: the same low 24 bits (one facility code and card number) or
// the same low 32 bits (one 8H10D). Flags come from hash maps, so adding a
// row costs the same however large the batch is.
class TBatch {
public:
    explicit TBatch(TFlagRuleMaker makeRule = MakeCardFlags);
    TBatch(TBatch&&) noexcept = default;
    TBatch& operator=(TBatch&&) noexcept = default;

    // Returns the index of the first row added; earlier rows may gain a
    // clash with them. When memory runs out, throws std::bad_alloc with the
    // batch as it was.
    std::size_t Add(std::vector<TBatchRow> rows);
    void Clear();

    // Adding a part at a time, for a window that must answer while millions
    // of rows are flagged: the rows join at once (returns the first), and
    // FlagJoined flags at most `most` more of them, returning how many are
    // left. A row joined is no part of the batch until it is flagged: not
    // counted, flagged against, nor among EveryRow's. Rows joined earlier
    // are flagged before others join. Both throw std::bad_alloc with the
    // batch as it was before the rows joined.
    std::size_t Join(std::vector<TBatchRow> rows);
    std::size_t FlagJoined(std::size_t most);
    static constexpr std::size_t Everything = static_cast<std::size_t>(-1);
    // Takes the rows joined last out again, flagged or not.
    void ForgetJoined();
    std::size_t FlaggedRows() const { return m_flagged; }

    // Flagged rows, and rows joined as far as they have come over.
    const std::vector<TBatchRow>& Rows() const { return m_rows; }
    const TBatchCounts& Counts() const { return m_counts; }
    // The rows before the last rows joined that these flagged, as a clash
    // with one of them.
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
    const TFlagRule& Rule() const { return *m_rule; }

    // For its rule: the row repeats `first` (the earliest such row stays);
    // the row clashes with another, which is flagged back.
    void MarkRepeat(std::size_t row, std::size_t first);
    void MarkClash(std::size_t row, std::size_t other, TRowLink TBatchRow::*clash);
    void MarkMatchesSeveral(std::size_t row) { m_rows[row].MatchesSeveral = true; }

private:
    // Undoes every flag and key from the row on, without allocating.
    void ForgetFrom(std::size_t first) noexcept;
    void Count(const TBatchRow& row) noexcept;
    std::size_t Joined() const { return m_rows.size() + m_joining.size() - m_joiningMoved; }

    TFlagRuleMaker m_makeRule;
    std::unique_ptr<TFlagRule> m_rule;
    std::vector<TBatchRow> m_rows;
    std::size_t m_flagged = 0; // the rows before it are flagged
    std::size_t m_counted = 0; // the rows before it are counted for the room they take
    // Rows joined that are still to come over into m_rows, from m_joiningMoved on.
    std::vector<TBatchRow> m_joining;
    std::size_t m_joiningMoved = 0;
    static constexpr std::size_t CountedPerFlagged = 16;
    TBatchCounts m_counts;
    std::size_t m_firstAdded = 0;
    std::vector<std::size_t> m_flaggedEarlier;
    // Kept as rows are flagged, once asked for: rows flagged later that
    // clash with earlier ones put those in m_attentionLate, merged in when
    // asked for again.
    mutable std::vector<std::size_t> m_attention;
    mutable std::vector<std::size_t> m_attentionLate;
    mutable bool m_attentionKnown = true;
};

bool NeedsAttention(const TBatchRow& row);

// The codes of a card as far as a reading knows it: the formats needing more
// bits than the reading has are empty.
std::vector<std::string> KnownCodes(const TCardReading& reading);

} // namespace cardcode
