#include "batch/batch.h"

#include "batch/card_formats.h"
#include "core/text.h"
#include "core/translatable.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <map>
#include <new>

namespace cardcode {
namespace {

bool HasClash(const TBatchRow& row) { return row.Clash32 || row.Clash24; }

} // namespace

bool IsBlankLine(std::string_view line)
{
    std::string_view rest = Trimmed(line);
    while (!rest.empty() && (rest.front() == ',' || rest.front() == ';')) rest = Trimmed(rest.substr(1));
    return rest.empty();
}

bool NeedsAttention(const TBatchRow& row)
{
    return row.Reading.Status != TReadStatus::Converted || row.RepeatOf || row.Clash32 || row.Clash24 ||
           row.MatchesSeveral ||
           row.Reading.Note == TReadingNote::SampleCard;
}

namespace {

// The columns of a table its header names the card's, or the one chosen.
std::vector<std::size_t> CardColumnsOf(const std::vector<std::string>& header,
                                       const std::optional<TColumnChoice>& choice)
{
    if (choice && choice->Number > 0) return {choice->Number - 1};
    std::vector<std::size_t> named;
    for (std::size_t i = 0; i < header.size(); ++i) {
        if (choice ? TitlesColumn(header[i], choice->Name) : NamesTheCardColumn(header[i])) named.push_back(i);
        if (choice && !named.empty()) return named;
    }
    if (!choice) return named;
    std::string names;
    for (const std::string& field : header) {
        if (!names.empty()) names += OperatorText("batch", "、");
        names += Filled(OperatorText("batch", "「%1」"), {std::string(Trimmed(field))});
    }
    throw TColumnNotFound(Filled(OperatorText("batch", "清單的表頭沒有「%1」這一欄;它的欄位是 %2"), {choice->Name, names}));
}

} // namespace

namespace {

// How the rows of a list are read: whole lines, a column's fields, or
// neither, for a table whose card column is not known.
enum class TReading { Lines, Column, NoColumn };

struct TListLayout {
    TReading Way = TReading::Lines;
    char Separator = ',';
    std::size_t Column = 0; // 0-based, when read by a column
    std::size_t HeaderFields = 0; // with a header: its fields, which a row's must not outnumber
    bool Hex = false;       // the header says the column's cards are hex
    std::optional<std::size_t> FacilityColumn; // beside a column of card numbers
    // This program's own export: its columns a card is read back from.
    struct TOwnExport {
        std::size_t Input = 0;
        std::optional<std::size_t> Hex;
        std::optional<std::size_t> Halves;
        std::optional<std::size_t> FacilityCard;
        std::optional<std::size_t> Facility;
        std::optional<std::size_t> CardNumber;
    };
    std::optional<TOwnExport> OwnExport;
    std::optional<std::size_t> HeaderLine;
    std::size_t HeaderEnd = 0; // its last, past the first where a quoted name holds a line break
    // A table's records, which a quoted field's line break runs on over
    // lines; a list's lines are each its own.
    bool Records = false;
};

// The lines below a possible header that tell a table's columns: enough to
// see, few enough to look at at once.
std::vector<std::string_view> LinesBelow(const std::vector<std::string_view>& lines, std::size_t first)
{
    constexpr std::size_t Looked = 1000;
    std::vector<std::string_view> below;
    for (std::size_t i = first + 1; i < lines.size() && below.size() < Looked; ++i) {
        if (!IsBlankLine(lines[i])) below.push_back(lines[i]);
    }
    return below;
}

// Whether a quoted field is open at the line's end, a quote opening one only
// where a field starts, blanks before it aside, as TableFields reads it;
// `open`: one was open as the line began.
bool EndsInQuotes(std::string_view line, char separator, bool open)
{
    bool fieldBlank = !open;
    for (std::size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (open) {
            if (c != '"') continue;
            if (i + 1 < line.size() && line[i + 1] == '"') {
                ++i;
            } else {
                open = false;
            }
        } else if (c == separator) {
            fieldBlank = true;
        } else if (c != ' ' && c != '\t') {
            open = c == '"' && fieldBlank;
            fieldBlank = false;
        }
    }
    return open;
}

// The last line of a table's record: a quoted field holds line breaks (a
// note typed with Alt+Enter in Excel) and runs on until it closes; one
// never closed, within a thousand lines, is its line's own.
std::size_t RecordEnd(const std::vector<std::string_view>& lines, std::size_t first, char separator)
{
    constexpr std::size_t MostLines = 1000;
    bool open = false;
    for (std::size_t i = first; i < lines.size() && i < first + MostLines; ++i) {
        open = EndsInQuotes(lines[i], separator, open);
        if (!open) return i;
    }
    return first;
}

// A record's lines joined as they were, line breaks kept.
std::string RecordText(const std::vector<std::string_view>& lines, std::size_t first, std::size_t end)
{
    std::string text(lines[first]);
    for (std::size_t part = first + 1; part <= end; ++part) (text += '\n') += lines[part];
    return text;
}

std::string FieldAt(const std::vector<std::string>& fields, std::size_t column)
{
    return column < fields.size() ? std::string(Trimmed(fields[column])) : std::string();
}

// The header's lines, from `first` to `end`, left out of the rows and named.
void TakeHeader(std::size_t first, std::size_t end, std::string text, TListLayout& layout, TReadLines& read)
{
    layout.HeaderLine = first;
    layout.HeaderEnd = end;
    read.Header = std::move(text);
    read.HeaderLine = first + 1;
}

// A column's name as the operator is told it, on one line: a name in the
// header may hold a line break.
std::string ColumnName(const std::vector<std::string>& header, std::size_t column)
{
    std::string name = FieldAt(header, column);
    std::replace(name.begin(), name.end(), '\n', ' ');
    return name;
}

// A table none of whose columns its header names the card's: the only
// column of cards, or none known among several. A comma-separated table
// whose cards are in its first column is read by whole lines.
void FindCardColumn(const std::vector<std::string_view>& lines, std::size_t first, bool mayHaveHeader,
                    TListLayout& layout, TReadLines& read)
{
    std::vector<std::string_view> below = LinesBelow(lines, first);
    if (below.empty()) below.push_back(lines[first]);
    // Lines of one field under a title ("日期 2026-12-01", "列印者 管理員")
    // are more of it, not of the table.
    const auto preamble = std::find_if(below.begin(), below.end(), [&](std::string_view line) {
        return TableFields(line, layout.Separator).size() >= 2;
    });
    if (preamble != below.end() && preamble != below.begin() && TableFields(lines[first], layout.Separator).size() < 2) {
        below.erase(below.begin(), preamble);
    }
    if (!IsTable(below, layout.Separator)) return;
    layout.Records = true;
    const auto byWholeLines = [&](const std::vector<std::size_t>& columns) {
        return columns.empty() || (columns == std::vector<std::size_t>{1} && layout.Separator == ',');
    };
    std::vector<std::size_t> columns = CardLikeColumns(below, layout.Separator);
    if (byWholeLines(columns)) return;
    const std::vector<std::string> header = TableFields(lines[first], layout.Separator);
    // A line of one field over a table's columns is its title, no header.
    const bool isHeader =
        mayHaveHeader && header.size() >= 2 && std::none_of(columns.begin(), columns.end(), [&](std::size_t column) {
            return ReadCardField(FieldAt(header, column - 1)).Status != TReadStatus::NotANumber;
        });
    // A first line of cards, or a title, counts with the lines below it.
    if (!isHeader && below.front().data() != lines[first].data()) {
        below.insert(below.begin(), lines[first]);
        columns = CardLikeColumns(below, layout.Separator);
        if (byWholeLines(columns)) return;
    }
    if (isHeader) TakeHeader(first, first, std::string(lines[first]), layout, read);
    // A column the header names as something else (電話, 工號) is no card's
    // by its numbers alone: the operator chooses it.
    const bool namedOtherwise = isHeader && columns.size() == 1 && NamesOtherNumbers(FieldAt(header, columns[0] - 1));
    if (columns.size() == 1 && !namedOtherwise) {
        layout.Way = TReading::Column;
        layout.Column = columns[0] - 1;
        read.CardColumn = columns[0];
        if (isHeader) read.CardColumnName = ColumnName(header, layout.Column);
        return;
    }
    layout.Way = TReading::NoColumn;
    for (const std::size_t column : columns) {
        read.CandidateColumns.push_back({column, isHeader ? ColumnName(header, column - 1) : std::string()});
    }
}

// The lines of a header naming the card's column: the first line, or a
// record a few lines down under a title ("門禁卡片清單 2026-12-01") or a
// blank; a quoted name of its may hold a line break, as a data field may.
// A title may name the card too ("Card No,Issued 2026-12-01"): of the
// lines that name it, the header is the one of the most fields.
struct THeaderLines {
    std::size_t First = 0;
    std::size_t End = 0;
};

THeaderLines HeaderLinesOf(const std::vector<std::string_view>& lines, std::size_t first,
                           const std::optional<TColumnChoice>& column)
{
    constexpr std::size_t LooksAt = 20;
    if (column && column->Number > 0) return {first, first};
    std::optional<THeaderLines> best;
    std::size_t bestFields = 0;
    std::size_t looked = 0;
    for (std::size_t i = first; i < lines.size() && looked < LooksAt; ++i) {
        if (IsBlankLine(lines[i])) continue;
        ++looked;
        const THeaderLines header{i, RecordEnd(lines, i, TableSeparator(lines[i]))};
        const std::string text = RecordText(lines, header.First, header.End);
        const std::vector<std::string> fields = TableFields(text, TableSeparator(text));
        const bool names = std::any_of(fields.begin(), fields.end(), [&](const std::string& field) {
            return column ? TitlesColumn(field, column->Name) : NamesTheCardColumn(field);
        });
        if (names && (fields.size() >= 2 || column) && fields.size() > bestFields) {
            best = header;
            bestFields = fields.size();
        }
    }
    return best.value_or(THeaderLines{first, first});
}

// This program's own export, by its columns of the card and of the input:
// the card is read back from its own column, as the operator sees it and
// may have mended it in Excel; else whole from its hex (a 7-byte UID, past
// the decimals read); else as far as the printed forms tell it (the card's
// own columns are empty where only they know the card); else not at all.
void ReadBackOwnExport(const std::vector<std::string>& header, std::size_t card, TListLayout& layout)
{
    const auto titled = [&](std::string_view english) -> std::optional<std::size_t> {
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (TitlesColumn(header[i], english)) return i;
        }
        return std::nullopt;
    };
    const auto input = titled("input");
    if (!input || !TitlesColumn(header[card], "card")) return;
    layout.OwnExport = TListLayout::TOwnExport{*input,          titled("card hex"),         titled("5.5 high:low"),
                                               titled("W26 FC,CN"), titled("W26 facility code"), titled("W26 card number")};
}

// A column chosen by its number that no line of the list reaches.
void CheckColumnNumber(const std::vector<std::string_view>& lines, std::size_t first, char separator,
                       const std::optional<TColumnChoice>& column)
{
    if (!column || column->Number == 0) return;
    std::size_t most = 0;
    for (const std::string_view line : LinesBelow(lines, first)) most = std::max(most, TableFields(line, separator).size());
    most = std::max(most, TableFields(lines[first], separator).size());
    if (column->Number <= most) return;
    throw TColumnNotFound(Filled(OperatorText("batch", "清單沒有第 %1 欄;它最多只有 %2 欄"),
                                 {std::to_string(column->Number), std::to_string(most)}));
}

TListLayout LayoutOf(const std::vector<std::string_view>& lines, bool mayHaveHeader,
                     const std::optional<TColumnChoice>& column, TReadLines& read)
{
    TListLayout layout;
    const auto first = std::find_if(lines.begin(), lines.end(), [](std::string_view line) { return !IsBlankLine(line); });
    if (first == lines.end()) return layout;
    const auto firstFilled = static_cast<std::size_t>(first - lines.begin());
    const THeaderLines headerLines =
        mayHaveHeader ? HeaderLinesOf(lines, firstFilled, column) : THeaderLines{firstFilled, firstFilled};
    const std::size_t firstLine = headerLines.First;
    const std::string headerText = RecordText(lines, headerLines.First, headerLines.End);
    layout.Separator = TableSeparator(headerText);
    CheckColumnNumber(lines, firstLine, layout.Separator, column);
    const std::vector<std::string> header = TableFields(headerText, layout.Separator);
    const bool mayName = mayHaveHeader && (header.size() >= 2 || column);
    const std::vector<std::size_t> named = mayName ? CardColumnsOf(header, column) : std::vector<std::size_t>();
    if (named.empty()) {
        if (!column) FindCardColumn(lines, firstLine, mayHaveHeader, layout, read);
        return layout;
    }
    if (named.size() > 1) {
        // Two columns named the card's may hold two cards: the operator
        // chooses.
        layout.Way = TReading::NoColumn;
        layout.Records = true;
        TakeHeader(firstLine, headerLines.End, headerText, layout, read);
        for (const std::size_t i : named) read.CandidateColumns.push_back({i + 1, ColumnName(header, i)});
        return layout;
    }
    std::size_t found = named.front();
    // The first line is the header, unless the column was chosen by its
    // number and the first line holds a card there.
    const bool isHeader = !(found < header.size() && ReadCardField(header[found]).Status != TReadStatus::NotANumber);
    if (isHeader && !column) ReadBackOwnExport(header, found, layout);
    if (isHeader && !layout.OwnExport) {
        layout.Hex = SaysHex(FieldAt(header, found));
        for (std::size_t i = 0; i < header.size(); ++i) {
            if (i != found && NamesTheFacilityColumn(header[i])) {
                layout.FacilityColumn = i;
                break;
            }
        }
    }
    // Cards in the first field of a comma-separated table are read from the
    // whole line as ever, where a printed "077,30211" is one card and not
    // two fields; apart by semicolons or tabs, the field is the card's.
    layout.Records = true;
    if (found == 0 && !column && !layout.Hex && !layout.FacilityColumn && layout.Separator == ',') {
        // A header under a title is known here; the first line's is told
        // by the lines under it, as a list's.
        if (firstLine != firstFilled) TakeHeader(firstLine, headerLines.End, headerText, layout, read);
        return layout;
    }
    layout.Way = TReading::Column;
    layout.Column = found;
    read.CardColumn = found + 1;
    read.CardsInHex = layout.Hex;
    if (layout.FacilityColumn) read.FacilityColumn = TTableColumn{*layout.FacilityColumn + 1, ColumnName(header, *layout.FacilityColumn)};
    if (isHeader) {
        TakeHeader(firstLine, headerLines.End, headerText, layout, read);
        // A header over a column chosen by its number may be a title.
        if (!column || column->Number == 0) layout.HeaderFields = header.size();
        read.CardColumnName = ColumnName(header, found);
    }
    return layout;
}

TCardReading ReadColumn(std::string_view line, const TListLayout& layout)
{
    const std::vector<std::string> fields = TableFields(line, layout.Separator);
    // More fields than the header has ("A,1,234,567,890" under "Name,Card"):
    // which of them is the card's is not known.
    for (std::size_t i = layout.HeaderFields; layout.HeaderFields > 0 && i < fields.size(); ++i) {
        if (!Trimmed(fields[i]).empty()) return NoCardReading(TReadingNote::MoreFieldsThanTheHeader);
    }
    // A row of totals under the cards ("合計,2"): its count is no card.
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i != layout.Column && NamesATotal(fields[i])) return NoCardReading(TReadingNote::TotalRow);
    }
    const std::string card = FieldAt(fields, layout.Column);
    if (const auto& own = layout.OwnExport) {
        const TCardReading decimal = ReadCardField(card);
        if (!card.empty() && decimal.Status != TReadStatus::OutOfRange) return decimal;
        const auto field = [&](const std::optional<std::size_t>& column) {
            return column ? FieldAt(fields, *column) : std::string();
        };
        if (const std::string hex = field(own->Hex); !hex.empty()) return ReadHexField(hex);
        for (const auto printed : {own->Halves, own->FacilityCard}) {
            if (!field(printed).empty()) return ReadCardField(field(printed));
        }
        if (!field(own->CardNumber).empty()) return ReadFacilityAndNumber(field(own->Facility), field(own->CardNumber));
        // None: a line that did not convert, whose input read again, out of
        // its list, could give another card.
        const TCardReading again = ReadCardLine(FieldAt(fields, own->Input));
        return again.Status == TReadStatus::Converted ? NoCardReading(TReadingNote::UnknownForm) : again;
    }
    if (layout.FacilityColumn) return ReadFacilityAndNumber(FieldAt(fields, *layout.FacilityColumn), card, layout.Hex);
    if (layout.Hex) return ReadHexField(card);
    return ReadCardField(card);
}

// The text of a row that it was read by as a card.
std::string CardTextOf(const TBatchRow& row, const TListLayout& layout)
{
    const std::string_view line = row.Input;
    return layout.Way == TReading::Column
               ? std::string(CardTextOfField(FieldAt(TableFields(line, layout.Separator), layout.Column)))
               : CardTextOfLine(line);
}

// UIDs and EM4100 IDs print in hex, nearly every one with a letter; the few
// without one read as decimal cards, wrongly where they are hex too. In a
// list whose cards of a width are mostly hex with a letter, those of digits
// alone are ambiguous, and say how to write the hex one.
void MarkHexOrDecimal(std::vector<TBatchRow>& rows, const TListLayout& layout)
{
    const auto isHex = [](const TBatchRow& row) {
        return row.Reading.Note == TReadingNote::BareHex || row.Reading.Note == TReadingNote::SevenByteUid;
    };
    if (std::none_of(rows.begin(), rows.end(), isHex)) return;
    const auto mayBeHex = [](const TBatchRow& row) {
        return row.Reading.Status == TReadStatus::Converted && row.Reading.Form == TCardForm::Integer &&
               row.Reading.Note == TReadingNote::None;
    };
    struct TWidth {
        std::size_t WithLetter = 0;
        std::size_t DigitsOnly = 0;
    };
    std::map<std::size_t, TWidth> widths;
    for (const TBatchRow& row : rows) {
        if (!isHex(row) && !mayBeHex(row)) continue;
        const std::string text = CardTextOf(row, layout);
        switch (HexShapeOf(text)) {
        case THexShape::WithLetter: ++widths[text.size()].WithLetter; break;
        case THexShape::DigitsOnly: ++widths[text.size()].DigitsOnly; break;
        case THexShape::None: break;
        }
    }
    for (TBatchRow& row : rows) {
        if (!mayBeHex(row)) continue;
        const std::string text = CardTextOf(row, layout);
        const auto width = widths.find(text.size());
        if (HexShapeOf(text) == THexShape::DigitsOnly && width != widths.end() &&
            width->second.WithLetter > width->second.DigitsOnly) {
            row.Reading = HexOrDecimal(text);
        }
    }
}

} // namespace

TReadLines ReadLines(const std::vector<std::string_view>& lines, std::size_t source, bool mayHaveHeader,
                     std::atomic<std::size_t>* linesRead, const std::optional<TColumnChoice>& column)
{
    constexpr std::size_t ProgressStep = 4096;
    TReadLines read;
    const TListLayout layout = LayoutOf(lines, mayHaveHeader, column, read);
    read.Rows.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (linesRead && i % ProgressStep == 0) linesRead->store(i, std::memory_order_relaxed);
        const bool header = layout.HeaderLine && i >= *layout.HeaderLine && i <= layout.HeaderEnd;
        if (IsBlankLine(lines[i]) || header) continue;
        TBatchRow row;
        row.Source = static_cast<std::uint32_t>(source);
        row.Line = static_cast<std::uint32_t>(i + 1);
        std::string record;
        // The title above a header is no record of the table.
        const bool title = layout.HeaderLine && i < *layout.HeaderLine;
        if (layout.Records && !title) {
            const std::size_t end = RecordEnd(lines, i, layout.Separator);
            if (end > i) {
                record = RecordText(lines, i, end);
                i = end;
            }
        }
        const std::string_view input = record.empty() ? lines[row.Line - 1] : std::string_view(record);
        row.Input = input;
        if (title && layout.Way != TReading::Lines) {
            row.Reading = NoCardReading(TReadingNote::TitleLine);
            read.Rows.push_back(std::move(row));
            continue;
        }
        switch (layout.Way) {
        case TReading::Lines: row.Reading = ReadCardLine(input); break;
        case TReading::Column: row.Reading = ReadColumn(input, layout); break;
        case TReading::NoColumn: row.Reading.Status = TReadStatus::ColumnUnknown; break;
        }
        read.Rows.push_back(std::move(row));
    }
    if (!layout.Hex) MarkHexOrDecimal(read.Rows, layout);
    // A list of lines: a first line that is no number heads the numbers
    // under it, unless it is written as they are.
    const auto isNumber = [](const TBatchRow& row) { return row.Reading.Status != TReadStatus::NotANumber; };
    if (layout.Way == TReading::Lines && !layout.HeaderLine && mayHaveHeader && read.Rows.size() >= 2 &&
        !isNumber(read.Rows[0]) && isNumber(read.Rows[1]) &&
        !SameShape(read.Rows[0].Input, read.Rows[1].Input)) {
        read.Header = read.Rows.front().Input.String();
        read.HeaderLine = read.Rows.front().Line;
        read.Rows.erase(read.Rows.begin());
    }
    return read;
}

TBatch::TBatch(TFlagRuleMaker makeRule) : m_makeRule(makeRule), m_rule(makeRule()) {}

std::size_t TBatch::Add(std::vector<TBatchRow> rows)
{
    const std::size_t first = Join(std::move(rows));
    FlagJoined(Everything);
    return first;
}

std::size_t TBatch::Join(std::vector<TBatchRow> rows)
{
    FlagJoined(Everything);
    const std::size_t first = m_rows.size();
    if (first + rows.size() >= TRowLink::Limit) throw std::bad_alloc();
    m_firstAdded = first;
    m_flaggedEarlier.clear();
    try {
        if (m_rows.empty()) {
            // A first list is never held twice: its storage becomes the batch's.
            m_rows = std::move(rows);
        } else {
            // Room made ahead, as a vector grows by itself: a scan at a time
            // must not move every row. The rows come over a part at a time,
            // as they are flagged.
            const std::size_t needed = first + rows.size();
            if (m_rows.capacity() < needed) m_rows.reserve(std::max(needed, m_rows.capacity() + m_rows.capacity() / 2));
            m_joining = std::move(rows);
            m_joiningMoved = 0;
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

std::size_t TBatch::FlagJoined(std::size_t most)
{
    // Rows are brought over, then counted for the room they take in the
    // rule's indexes, a part at a time too: a row costs far less to move
    // or count than to flag.
    const auto part = [most](std::size_t left) {
        return most >= left / CountedPerFlagged ? left : most * CountedPerFlagged;
    };
    try {
        if (m_joiningMoved < m_joining.size()) {
            const std::size_t end = m_joiningMoved + part(m_joining.size() - m_joiningMoved);
            std::move(m_joining.begin() + static_cast<std::ptrdiff_t>(m_joiningMoved),
                      m_joining.begin() + static_cast<std::ptrdiff_t>(end), std::back_inserter(m_rows));
            m_joiningMoved = end;
            if (m_joiningMoved < m_joining.size()) return Joined() - m_flagged;
            m_joining = {};
            m_joiningMoved = 0;
        }
        if (m_counted < m_rows.size()) {
            const std::size_t end = m_counted + part(m_rows.size() - m_counted);
            m_rule->CountRoom(*this, m_counted, end);
            m_counted = end;
            if (m_counted < m_rows.size()) return m_rows.size() - m_flagged;
            m_rule->MakeRoom();
        }
        const std::size_t end = m_flagged + std::min(most, m_rows.size() - m_flagged);
        for (; m_flagged < end; ++m_flagged) {
            if (m_rows[m_flagged].Reading.Status == TReadStatus::Converted) m_rule->Flag(*this, m_flagged);
            Count(m_rows[m_flagged]);
            if (m_attentionKnown && NeedsAttention(m_rows[m_flagged])) m_attention.push_back(m_flagged);
        }
    } catch (const std::bad_alloc&) {
        ForgetFrom(m_firstAdded);
        throw;
    }
    return m_rows.size() - m_flagged;
}

void TBatch::ForgetJoined()
{
    ForgetFrom(m_firstAdded);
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
    m_flagged = std::min(m_flagged, m_rows.size());
    m_counted = std::min(m_counted, m_rows.size());
    m_joining = {};
    m_joiningMoved = 0;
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
        m_attentionLate.clear();
        for (std::size_t row = 0; row < m_flagged; ++row) {
            if (NeedsAttention(m_rows[row])) m_attention.push_back(row);
        }
        m_attentionKnown = true;
    }
    if (!m_attentionLate.empty()) {
        const auto flaggedBefore = static_cast<std::ptrdiff_t>(m_attention.size());
        std::sort(m_attentionLate.begin(), m_attentionLate.end());
        m_attention.insert(m_attention.end(), m_attentionLate.begin(), m_attentionLate.end());
        std::inplace_merge(m_attention.begin(), m_attention.begin() + flaggedBefore, m_attention.end());
        m_attentionLate.clear();
    }
    return m_attention;
}

std::size_t TBatch::RemoveSampleCards()
{
    std::vector<TBatchRow> kept;
    for (TBatchRow& row : m_rows) {
        if (row.Reading.Note == TReadingNote::SampleCard) continue;
        row.RepeatOf.reset();
        row.MatchesSeveral = false;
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
    case TReadStatus::ColumnUnknown: ++m_counts.ColumnUnknown; break;
    }
    m_counts.Repeats += row.RepeatOf.has_value();
    m_counts.SeveralMatches += row.MatchesSeveral;
    m_counts.Clashes += HasClash(row);
}

void TBatch::MarkRepeat(std::size_t row, std::size_t first)
{
    TRowLink& repeat = m_rows[row].RepeatOf;
    if (!repeat || first < *repeat) repeat = first;
}

// The other row was counted already; the row flagging it is counted after.
void TBatch::MarkClash(std::size_t row, std::size_t other, TRowLink TBatchRow::*clash)
{
    m_rows[row].*clash = other;
    if (m_rows[other].*clash) return;
    m_counts.Clashes += !HasClash(m_rows[other]);
    if (m_attentionKnown && !NeedsAttention(m_rows[other])) m_attentionLate.push_back(other);
    m_rows[other].*clash = row;
    if (other < m_firstAdded) m_flaggedEarlier.push_back(other);
}

std::vector<std::string> KnownCodes(const TCardReading& reading)
{
    std::vector<std::string> codes(CardFormats.size());
    if (reading.Status != TReadStatus::Converted) return codes;
    const TCardCodes all = CardCodes(reading.Value);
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
