#include "batch/batch_export.h"

#include "batch/card_formats.h"

#include <cstdio>

namespace cardcode {
namespace {

void AppendJsonString(std::string& json, const std::string& text)
{
    json += '"';
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (byte < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", byte);
            json += escaped;
        } else {
            json += c;
        }
    }
    json += '"';
}

const char* FormKey(TCardForm form)
{
    switch (form) {
    case TCardForm::Integer: return "integer";
    case TCardForm::FacilityCard: return "facility-card";
    case TCardForm::Halves: return "halves";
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
    }
    return "";
}

void AppendJsonRow(std::string& json, const TBatchTable& table, std::size_t index)
{
    const TBatch& batch = table.Batch;
    const TBatchRow& row = batch.Rows()[index];
    const auto sourceName = [&](std::size_t source) {
        return source < table.SourceNames.size() ? table.SourceNames[source] : std::string("-");
    };
    const bool converted = row.Reading.Status == TReadStatus::Converted;
    const bool ambiguous = row.Reading.Status == TReadStatus::Ambiguous;
    const bool number = row.Reading.Status != TReadStatus::NotANumber && !ambiguous;

    json += "{\"line\":" + std::to_string(row.Line) + ",\"file\":";
    AppendJsonString(json, sourceName(row.Source));
    json += ",\"input\":";
    AppendJsonString(json, row.Input);
    json += std::string(",\"ok\":") + (converted ? "true" : "false");
    json += std::string(",\"status\":\"") + StatusKey(row.Reading.Status) + '"';
    json += ",\"card\":";
    json += converted && row.Reading.Form == TCardForm::Integer ? std::to_string(row.Reading.Value) : "null";
    json += ",\"form\":";
    json += number ? std::string("\"") + FormKey(row.Reading.Form) + '"' : "null";
    json += ",\"knownBits\":";
    json += number ? std::to_string(row.Reading.KnownBits) : "null";
    json += ",\"note\":";
    if (const std::string note = NoteText(row.Reading); !note.empty()) {
        AppendJsonString(json, note);
    } else {
        json += "null";
    }
    if (ambiguous) {
        const std::int64_t facilityCard = row.Reading.FacilityCardValue;
        json += ",\"readings\":[{\"form\":\"integer\",\"card\":" + std::to_string(row.Reading.Value) +
                "},{\"form\":\"facility-card\",\"facility\":" + std::to_string(facilityCard >> 16) +
                ",\"cardNumber\":" + std::to_string(facilityCard & 0xFFFF) + "}]";
    }

    json += ",\"codes\":{";
    const std::vector<std::string> codes = batch.Codes(index);
    bool first = true;
    for (std::size_t i = 0; i < codes.size(); ++i) {
        if (codes[i].empty()) continue;
        if (!first) json += ',';
        first = false;
        AppendJsonString(json, std::string(CardFormats[i].Key));
        json += ':';
        AppendJsonString(json, codes[i]);
    }
    json += '}';

    json += ",\"repeatOf\":" + (row.RepeatOf ? std::to_string(batch.Rows()[*row.RepeatOf].Line) : "null");
    json += ",\"repeatOfFile\":";
    if (row.RepeatOf) {
        AppendJsonString(json, sourceName(batch.Rows()[*row.RepeatOf].Source));
    } else {
        json += "null";
    }

    json += ",\"clashes\":[";
    first = true;
    for (const auto& clash : {row.Clash32, row.Clash24}) {
        if (!clash) continue;
        if (!first) json += ',';
        first = false;
        const TBatchRow& other = batch.Rows()[*clash];
        json += "{\"line\":" + std::to_string(other.Line) + ",\"file\":";
        AppendJsonString(json, sourceName(other.Source));
        json += ",\"formats\":[";
        const std::vector<std::size_t> shared = batch.SharedFormats(index, *clash);
        for (std::size_t i = 0; i < shared.size(); ++i) {
            if (i > 0) json += ',';
            AppendJsonString(json, std::string(CardFormats[shared[i]].Key));
        }
        json += "]}";
    }
    json += "]}";
}

} // namespace

std::vector<std::size_t> EveryRow(const TBatch& batch)
{
    std::vector<std::size_t> rows(batch.Rows().size());
    for (std::size_t i = 0; i < rows.size(); ++i) rows[i] = i;
    return rows;
}

TTableCells CellsOf(const TBatchTable& table)
{
    TTableCells cells;
    for (const TBatchColumn column : table.Columns) cells.Titles.push_back(ColumnTitle(column));
    cells.RowCount = table.Rows.size();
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

std::string JsonText(const TBatchTable& table)
{
    std::string json = "[";
    for (std::size_t i = 0; i < table.Rows.size(); ++i) {
        json += i == 0 ? "\n" : ",\n";
        AppendJsonRow(json, table, table.Rows[i]);
    }
    return json + "\n]\n";
}

} // namespace cardcode
