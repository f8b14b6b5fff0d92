#include "batch/batch_export.h"

#include "batch/card_formats.h"

#include <cstdio>
#include <string_view>

namespace cardcode {
namespace {

// "-5", "+12", "3.5": a spreadsheet reads these as the numbers they are.
bool IsPlainNumber(std::string_view text)
{
    if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
    const std::size_t point = text.find('.');
    const auto digits = [](std::string_view part) {
        return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
    };
    return point == std::string_view::npos ? digits(text) : digits(text.substr(0, point)) && digits(text.substr(point + 1));
}

// A cell a spreadsheet would take for a formula ("=HYPERLINK(...)", "@SUM(...)")
// is written as text, behind the apostrophe spreadsheets themselves use.
std::string DefusedCell(const std::string& text)
{
    if (text.empty() || std::string_view("=+-@\t\r").find(text.front()) == std::string_view::npos || IsPlainNumber(text)) {
        return text;
    }
    return "'" + text;
}

std::string CsvField(const std::string& cell)
{
    const std::string text = DefusedCell(cell);
    if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
    std::string quoted = "\"";
    for (const char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

std::string TsvField(std::string text)
{
    for (char& c : text) {
        if (c == '\t' || c == '\r' || c == '\n') c = ' ';
    }
    return text;
}

template <typename Field>
std::string Lines(const TBatchTable& table, bool withHeader, const char* separator, const char* lineEnd, Field field)
{
    std::string text;
    const auto add = [&](const std::vector<std::string>& cells) {
        for (std::size_t i = 0; i < cells.size(); ++i) {
            if (i > 0) text += separator;
            text += field(cells[i]);
        }
        text += lineEnd;
    };
    if (withHeader) {
        std::vector<std::string> titles;
        for (const TBatchColumn column : table.Columns) titles.push_back(ColumnTitle(column));
        add(titles);
    }
    for (const std::size_t row : table.Rows) add(RowTexts(table.Batch, row, table.Columns, table.SourceNames));
    return text;
}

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

std::string CsvText(const TBatchTable& table)
{
    return "\xEF\xBB\xBF" + Lines(table, true, ",", "\r\n", CsvField);
}

std::string TsvText(const TBatchTable& table, bool withHeader)
{
    return Lines(table, withHeader, "\t", "\n", TsvField);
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
