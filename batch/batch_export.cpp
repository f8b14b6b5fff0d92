/*
 * Writes chosen rows of a batch out as JSON, CSV, TSV or a workbook. The last three share one
 * path: CellsOf wraps the table in callbacks, and the functions for TTableCells take titles and
 * rows from them. JSON is built here row by row and handed to a sink in pieces, and the whole-text
 * form only gathers those pieces. Both paths turn a position in table.Rows into a batch index
 * before they read the batch.
 */
#include "batch/batch_export.h"

#include "batch/card_formats.h"
#include "batch/frame_column.h"
#include "batch/json_writer.h"

namespace cardcode {
namespace {

// These words are for programs and do not follow the operator's language; FormText has the
// translated ones.
const char* FormKey(TCardForm form)
{
    switch (form) {
    case TCardForm::Integer: return "integer";
    case TCardForm::FacilityCard: return "facility-card";
    case TCardForm::Halves: return "halves";
    case TCardForm::ReversedHalves: return "reversed-halves";
    }
    return "";
}

const char* StatusKey(TReadStatus status)
{
    switch (status) {
    case TReadStatus::Converted: return "converted";
    case TReadStatus::OutOfRange: return "out-of-range";
    case TReadStatus::NotANumber: return "not-a-number";
    case TReadStatus::Ambiguous: return "ambiguous";
    case TReadStatus::ColumnUnknown: return "card-column-unknown";
    }
    return "";
}

// index counts in batch.Rows(), not in table.Rows; WriteJson passes the looked-up value.
void WriteJsonRow(TJsonWriter& json, const TBatchTable& table, std::size_t index)
{
    const TBatch& batch = table.Batch;
    const TBatchRow& row = batch.Rows()[index];
    // An input without a name is written "-" here, where RowTexts leaves the cell empty.
    const auto sourceName = [&](std::size_t source) {
        return source < table.SourceNames.size() ? table.SourceNames[source] : std::string("-");
    };
    const bool converted = row.Reading.Status == TReadStatus::Converted;
    const bool ambiguous = row.Reading.Status == TReadStatus::Ambiguous;
    // An out-of-range line was still read as a number, so it keeps its form and known bits
    // although ok is false and card is null.
    const bool number = row.Reading.Status == TReadStatus::Converted || row.Reading.Status == TReadStatus::OutOfRange;

    json.BeginObject();
    json.Key("line").Number(static_cast<std::int64_t>(row.Line));
    json.Key("file").String(sourceName(row.Source));
    json.Key("input").String(row.Input);
    json.Key("ok").Bool(converted);
    json.Key("status").String(StatusKey(row.Reading.Status));
    // The value is worked out before the flag is looked at, so a caller must not dereference a
    // missing row in it; repeatOf below guards its own pointer for that reason.
    const auto when = [](bool known, std::int64_t value) { return known ? std::optional(value) : std::nullopt; };
    json.Key("card").NumberOrNull(when(converted && row.Reading.Form == TCardForm::Integer, row.Reading.Value));
    json.Key("form").StringOrNull(number ? FormKey(row.Reading.Form) : "");
    json.Key("knownBits").NumberOrNull(when(number, row.Reading.KnownBits));
    json.Key("note").StringOrNull(NoteText(row.Reading));
    if (ambiguous) {
        // An ambiguous line carries two readings, one here and one in Value. Which form each
        // stands for depends on Note, so the name fits only the default case.
        const std::int64_t facilityCard = row.Reading.FacilityCardValue;
        json.Key("readings").BeginArray();
        switch (row.Reading.Note) {
        case TReadingNote::HalvesOrReversed:
            json.BeginObject().Key("form").String("halves").Key("lowBits").Number(facilityCard).EndObject();
            json.BeginObject().Key("form").String("reversed-halves").Key("lowBits").Number(row.Reading.Value).EndObject();
            break;
        case TReadingNote::HexOrDecimal:
            json.BeginObject().Key("form").String("integer").Key("card").Number(row.Reading.Value).EndObject();
            json.BeginObject().Key("form").String("hex").Key("card").Number(facilityCard).EndObject();
            break;
        default:
            json.BeginObject().Key("form").String("integer").Key("card").Number(row.Reading.Value).EndObject();
            // Facility above, card number in the low 16 bits: 12345678 gives 12345678 >> 16 = 188
            // and 12345678 & 0xFFFF = 24910. The object stays open for the next statement, which
            // closes it.
            json.BeginObject().Key("form").String("facility-card").Key("facility").Number(facilityCard >> 16);
            json.Key("cardNumber").Number(facilityCard & 0xFFFF).EndObject();
            break;
        }
        json.EndArray();
    }

    // The fixed formats are written whatever table.Columns holds; a code that is empty for this
    // row has no key at all.
    json.Key("codes").BeginObject();
    const std::vector<std::string> codes = batch.Codes(index);
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (!codes[i].empty()) json.Key(CardFormats[i].Key).String(codes[i]);
    }
    // Frames, unlike the fixed formats, appear only for layouts among the table's columns.
    for (const TBatchColumn column : table.Columns) {
        if (!column.IsFrame()) continue;
        const std::string frame = FrameColumnText(*column.Layout, row.Reading);
        if (!frame.empty()) json.Key(FrameColumnKey(*column.Layout)).String(frame);
    }
    json.EndObject();

    // RepeatOf is a batch index. It is written as line and file together, because each input may
    // have a line of the same number.
    const TBatchRow* repeated = row.RepeatOf ? &batch.Rows()[*row.RepeatOf] : nullptr;
    json.Key("repeatOf").NumberOrNull(when(repeated, repeated ? static_cast<std::int64_t>(repeated->Line) : 0));
    json.Key("repeatOfFile").StringOrNull(repeated ? sourceName(repeated->Source) : "");

    json.Key("matches").BeginArray();
    if (row.MatchesSeveral) {
        for (const std::size_t other : batch.Rule().SeveralMatches(batch, index)) {
            json.BeginObject();
            json.Key("line").Number(static_cast<std::int64_t>(batch.Rows()[other].Line));
            json.Key("file").String(sourceName(batch.Rows()[other].Source));
            json.EndObject();
        }
    }
    json.EndArray();

    json.Key("clashes").BeginArray();
    // Each of the two may be set or not, so a row lists at most two clashes, the 32-bit one first.
    for (const auto& clash : {row.Clash32, row.Clash24}) {
        if (!clash) continue;
        const TBatchRow& other = batch.Rows()[*clash];
        json.BeginObject();
        json.Key("line").Number(static_cast<std::int64_t>(other.Line));
        json.Key("file").String(sourceName(other.Source));
        json.Key("formats").BeginArray();
        for (const std::size_t format : batch.SharedFormats(index, *clash)) json.String(CardFormats[format].Key);
        json.EndArray().EndObject();
    }
    json.EndArray().EndObject();
}

} // namespace

std::vector<std::size_t> EveryRow(const TBatch& batch)
{
    // The list runs from 0 to FlaggedRows() - 1; that count, not Rows().size(), bounds it.
    std::vector<std::size_t> rows(batch.FlaggedRows());
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = i;
    return rows;
}

// The callbacks hold table by reference and make a row's texts only when asked, so the table must
// outlive the cells.
TTableCells CellsOf(const TBatchTable& table)
{
    TTableCells cells;
    for (const TBatchColumn column : table.Columns) cells.Titles.push_back(ColumnTitle(column));
    cells.RowCount = table.Rows.size();
    // row is a position in table.Rows here; table.Rows[row] is the batch index.
    cells.Row = [&table](std::size_t row) {
        return RowTexts(table.Batch, table.Rows[row], table.Columns, table.SourceNames);
    };
    cells.MayBeWide = [&table](std::size_t row) { return NeedsAttention(table.Batch.Rows()[table.Rows[row]]); };
    return cells;
}

std::string CsvText(const TBatchTable& table)
{
    return CsvText(CellsOf(table));
}

std::string TsvText(const TBatchTable& table, bool withHeader)
{
    return TsvText(CellsOf(table), withHeader);
}

void WriteCsv(const TBatchTable& table, const TTextSink& sink)
{
    WriteCsv(CellsOf(table), sink);
}

void WriteTsv(const TBatchTable& table, bool withHeader, const TTextSink& sink)
{
    WriteTsv(CellsOf(table), withHeader, sink);
}

std::string WriteXlsx(const TBatchTable& table, const std::string& path, const std::string& scratchFolder,
                      std::size_t rowsPerSheet)
{
    return WriteXlsx(CellsOf(table), "cards", path, scratchFolder, rowsPerSheet);
}

void WriteJson(const TBatchTable& table, const TTextSink& sink)
{
    // The size is checked after a whole row, so no row is split and a piece may exceed 65536 bytes
    // by part of its last row.
    constexpr std::size_t PieceBytes = 64 * 1024;
    std::string text;
    TJsonWriter json(text);
    json.BeginArray(true);
    for (const std::size_t row : table.Rows) {
        WriteJsonRow(json, table, row);
        if (text.size() >= PieceBytes) {
            sink(text);
            // The writer goes on appending to this same string, so it is emptied, not replaced.
            text.clear();
        }
    }
    json.EndArray();
    // The closing bracket and a newline go out even when there are no rows, so the sink is called
    // at least once.
    sink(text + "\n");
}

std::string JsonText(const TBatchTable& table)
{
    std::string text;
    WriteJson(table, [&text](std::string_view piece) { text += piece; });
    return text;
}

} // namespace cardcode
