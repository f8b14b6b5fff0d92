#include "batch/batch_table.h"

#include "batch/card_formats.h"

#include "wiegand/wiegand_formats.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <thread>
#include <tuple>
#include <type_traits>

namespace cardcode {
namespace {

struct TRowColumnName {
    std::string_view Chinese;
    std::string_view English;
};

constexpr TRowColumnName RowColumnNames[RowColumnCount] = {
    {"來源", "source"}, {"行", "line"},  {"輸入", "input"}, {"狀態", "status"},
    {"讀法", "form"},   {"標記", "flags"}, {"卡號", "card"},
};

struct TTagColumnName {
    std::string_view Key;
    std::string_view Chinese;
    std::string_view English;
};

constexpr TTagColumnName TagColumnNames[TagColumnCount] = {
    {"w26Bytes", "W26位元組", "W26 bytes"},
    {"w26", "W26場碼,卡號", "W26 FC,CN"},
    {"w26Frame", "W26韋根框", "W26 frame hex"},
    {"w34Bytes", "W34位元組", "W34 bytes"},
};

// The card's formats that a tag's row leaves to its W26 columns: made of
// the W34 bytes' low 24 bits, they would show a second, other W26 when the
// reader takes W26 from other bytes.
bool StandsForW26(std::string_view formatKey)
{
    return formatKey == "facility" || formatKey == "cardNumber" || formatKey == "w26Frame";
}

// As SOCA prints a facility code and card number: "ddd,ddddd".
std::string FacilityCardText(std::uint32_t low24)
{
    char text[16];
    std::snprintf(text, sizeof text, "%03u,%05u", static_cast<unsigned>(low24 >> 16 & 0xFF),
                  static_cast<unsigned>(low24 & 0xFFFF));
    return text;
}

std::string TagText(const TTagSent& tag, TTagColumn column)
{
    if (!tag.Error.empty()) return {};
    switch (column) {
    case TTagColumn::W26Taken: return tag.W26Bytes;
    case TTagColumn::W26: return FacilityCardText(tag.W26);
    case TTagColumn::W26Frame: return FramePaddedHex(W26Frame(tag.W26));
    case TTagColumn::W34Taken: return tag.W34Bytes;
    }
    return {};
}

std::string Join(std::string_view a, std::string_view between, std::string_view b)
{
    return std::string(a).append(between).append(b);
}

// "第3行", or "a.csv 第3行" when the row is from another input than `from`.
std::string RowName(const TBatch& batch, std::size_t row, std::size_t from, const std::vector<std::string>& sourceNames)
{
    const TBatchRow& named = batch.Rows()[row];
    std::string name = "第" + std::to_string(named.Line) + "行";
    if (named.Source != batch.Rows()[from].Source && named.Source < sourceNames.size()) {
        name = sourceNames[named.Source] + " " + name;
    }
    return name;
}

// A tag clashes by what the readers send: "衝突 第3行 (W26、W34)".
std::string TagClashText(const TBatch& batch, std::size_t row, const std::vector<std::string>& sourceNames)
{
    const TBatchRow& flagged = batch.Rows()[row];
    const auto clash = [&](std::size_t other, const char* numbers) {
        return "衝突 " + RowName(batch, other, row, sourceNames) + " (" + numbers + ")";
    };
    if (flagged.Clash32 && flagged.Clash24 && *flagged.Clash32 == *flagged.Clash24) {
        return clash(*flagged.Clash32, "W26、W34");
    }
    std::string text;
    if (flagged.Clash24) text = clash(*flagged.Clash24, "W26");
    if (flagged.Clash32) text += (text.empty() ? "" : "; ") + clash(*flagged.Clash32, "W34");
    return text;
}

std::string ClashText(const TBatch& batch, std::size_t row, std::size_t other,
                      const std::vector<std::string>& sourceNames)
{
    std::string text = "衝突 " + RowName(batch, other, row, sourceNames) + " (";
    const std::vector<std::size_t> shared = batch.SharedFormats(row, other);
    // Cards alike in their low 32 bits look the same in every format that
    // does not show the whole card: saying so reads better than the list.
    const auto knows32 = [&](std::size_t r) { return batch.Rows()[r].Reading.KnownBits >= 32; };
    std::size_t formatsOf32Bits = 0;
    for (const TCardFormat& format : CardFormats) formatsOf32Bits += format.BitsNeeded <= 32 ? 1 : 0;
    if (knows32(row) && knows32(other) && shared.size() == formatsOf32Bits) return text + "每種門禁格式都相同)";
    for (std::size_t i = 0; i < shared.size(); ++i) {
        if (i > 0) text += "、";
        text += CardFormats[shared[i]].Chinese;
    }
    return text + ")";
}

} // namespace

std::vector<TBatchColumn> AllBatchColumns()
{
    std::vector<TBatchColumn> columns;
    for (std::size_t i = 0; i < RowColumnCount + CardFormats.size(); ++i) columns.push_back({i});
    return columns;
}

std::vector<TBatchColumn> AllTagColumns()
{
    std::vector<TBatchColumn> columns;
    for (const TRowColumn column : {TRowColumn::Source, TRowColumn::Line, TRowColumn::Input, TRowColumn::Status,
                                    TRowColumn::Flags}) {
        columns.push_back(TBatchColumn::Of(column));
    }
    for (std::size_t i = 0; i < TagColumnCount; ++i) columns.push_back(TBatchColumn::Of(static_cast<TTagColumn>(i)));
    // What a W34 reader sends, as a controller shows it, beside its bytes.
    const auto isW34 = [](std::string_view key) { return key == "aba10" || key == "w34Frame"; };
    for (std::size_t i = 0; i < CardFormats.size(); ++i) {
        if (isW34(CardFormats[i].Key)) columns.push_back(TBatchColumn::Format(i));
    }
    for (std::size_t i = 0; i < CardFormats.size(); ++i) {
        if (!isW34(CardFormats[i].Key) && !StandsForW26(CardFormats[i].Key)) columns.push_back(TBatchColumn::Format(i));
    }
    return columns;
}

std::string ColumnTitle(TBatchColumn column)
{
    if (column.IsTag()) {
        const TTagColumnName& name = TagColumnNames[static_cast<std::size_t>(column.TagColumn())];
        return Join(name.Chinese, " (", name.English) + ")";
    }
    if (column.IsFormat()) {
        const TCardFormat& format = CardFormats[column.FormatIndex()];
        return Join(format.Chinese, " (", format.English) + ")";
    }
    const TRowColumnName& name = RowColumnNames[column.Index];
    return Join(name.Chinese, " (", name.English) + ")";
}

std::string ColumnKey(TBatchColumn column)
{
    if (column.IsTag()) return std::string(TagColumnNames[static_cast<std::size_t>(column.TagColumn())].Key);
    if (column.IsFormat()) return std::string(CardFormats[column.FormatIndex()].Key);
    return std::string(RowColumnNames[column.Index].English);
}

std::string ColumnShortTitle(TBatchColumn column)
{
    if (column.IsTag()) return std::string(TagColumnNames[static_cast<std::size_t>(column.TagColumn())].Chinese);
    if (column.IsFormat()) return std::string(CardFormats[column.FormatIndex()].Chinese);
    return std::string(RowColumnNames[column.Index].Chinese);
}

std::string StatusText(TReadStatus status)
{
    switch (status) {
    case TReadStatus::Converted: return "已轉換";
    case TReadStatus::OutOfRange: return "超出範圍";
    case TReadStatus::NotANumber: return "不是數字";
    case TReadStatus::Ambiguous: return "有歧義";
    }
    return {};
}

std::string FormText(const TCardReading& reading)
{
    if (reading.Status == TReadStatus::NotANumber || reading.Status == TReadStatus::Ambiguous) return {};
    switch (reading.Form) {
    case TCardForm::Integer: return "整數";
    case TCardForm::FacilityCard: return "場碼,卡號 (只知低24位元)";
    case TCardForm::Halves: return "兩段5碼 (只知低32位元)";
    }
    return {};
}

std::string NoteText(const TCardReading& reading)
{
    if (reading.Status == TReadStatus::Ambiguous) return AmbiguityText(reading);
    switch (reading.Note) {
    case TReadingNote::None: return {};
    case TReadingNote::GroupedDigits: return "由千分位分隔的數字讀出";
    case TReadingNote::SampleCard: return "樣本卡:主視窗沒有輸入或超出範圍時轉換的預設卡號,可能不是刷卡";
    }
    return {};
}

std::string FlagsText(const TBatch& batch, std::size_t row, const std::vector<std::string>& sourceNames)
{
    const TBatchRow& flagged = batch.Rows()[row];
    std::string text;
    const auto add = [&text](const std::string& flag) { text += (text.empty() ? "" : "; ") + flag; };
    if (const std::string note = NoteText(flagged.Reading); !note.empty()) add(note);
    if (flagged.RepeatOf) {
        std::string repeat = "重覆 " + RowName(batch, *flagged.RepeatOf, row, sourceNames);
        if (std::min(flagged.Reading.KnownBits, batch.Rows()[*flagged.RepeatOf].Reading.KnownBits) < 64) {
            repeat += " (就此寫法所知)";
        }
        add(repeat);
    }
    if (flagged.Tag) {
        if (const std::string clashes = TagClashText(batch, row, sourceNames); !clashes.empty()) add(clashes);
        return text;
    }
    if (flagged.Clash32) add(ClashText(batch, row, *flagged.Clash32, sourceNames));
    if (flagged.Clash24) add(ClashText(batch, row, *flagged.Clash24, sourceNames));
    return text;
}

std::vector<std::string> RowTexts(const TBatch& batch, std::size_t row, const std::vector<TBatchColumn>& columns,
                                  const std::vector<std::string>& sourceNames)
{
    const TBatchRow& r = batch.Rows()[row];
    std::vector<std::string> codes;
    std::vector<std::string> texts;
    texts.reserve(columns.size());
    for (const TBatchColumn column : columns) {
        if (column.IsTag()) {
            texts.push_back(r.Tag ? TagText(*r.Tag, column.TagColumn()) : std::string());
            continue;
        }
        if (column.IsFormat()) {
            if (codes.empty()) codes = batch.Codes(row);
            texts.push_back(codes[column.FormatIndex()]);
            continue;
        }
        switch (static_cast<TRowColumn>(column.Index)) {
        case TRowColumn::Source:
            texts.push_back(r.Source < sourceNames.size() ? sourceNames[r.Source] : std::string());
            break;
        case TRowColumn::Line: texts.push_back(std::to_string(r.Line)); break;
        case TRowColumn::Input: texts.push_back(r.Input); break;
        case TRowColumn::Status:
            texts.push_back(r.Tag && !r.Tag->Error.empty() ? r.Tag->Error : StatusText(r.Reading.Status));
            break;
        case TRowColumn::Form: texts.push_back(FormText(r.Reading)); break;
        case TRowColumn::Flags: texts.push_back(FlagsText(batch, row, sourceNames)); break;
        case TRowColumn::Card:
            texts.push_back(r.Reading.Status == TReadStatus::Converted && r.Reading.Form == TCardForm::Integer
                                ? std::to_string(r.Reading.Value)
                                : std::string());
            break;
        }
    }
    return texts;
}

namespace {

// The key a row sorts by in a column: its input and line, its card as a
// whole number, or the column's text (a code's text costs a conversion).
template <typename Use>
auto WithSortKey(const TBatch& batch, TBatchColumn column, const std::vector<std::string>& sourceNames, Use use)
{
    if (column == TBatchColumn::Of(TRowColumn::Line)) {
        return use([&](std::size_t row) {
            const TBatchRow& r = batch.Rows()[row];
            return std::make_tuple(r.Source, r.Line);
        });
    }
    if (column == TBatchColumn::Of(TRowColumn::Card)) {
        return use([&](std::size_t row) {
            const TCardReading& reading = batch.Rows()[row].Reading;
            const bool card = reading.Status == TReadStatus::Converted && reading.Form == TCardForm::Integer;
            return card ? reading.Value : std::int64_t{-1};
        });
    }
    return use([&](std::size_t row) {
        if (!column.IsFormat()) return RowTexts(batch, row, {column}, sourceNames).front();
        const TCardFormat& format = CardFormats[column.FormatIndex()];
        const TCardReading& reading = batch.Rows()[row].Reading;
        if (reading.Status != TReadStatus::Converted || format.BitsNeeded > reading.KnownBits) return std::string();
        return format.Text(BuildCardCodes(reading.Value));
    });
}

} // namespace

std::vector<std::size_t> SortedRows(const TBatch& batch, std::vector<std::size_t> rows, TBatchColumn column,
                                    bool descending, const std::vector<std::string>& sourceNames)
{
    return WithSortKey(batch, column, sourceNames, [&](const auto& keyOf) {
        using TKey = std::decay_t<decltype(keyOf(0))>;
        // The keys are made on two threads: a code's text costs a conversion.
        std::vector<TKey> keys(rows.size());
        const auto makeKeys = [&](std::size_t first, std::size_t last) {
            for (std::size_t i = first; i < last; ++i) keys[i] = keyOf(rows[i]);
        };
        const std::size_t half = rows.size() / 2;
        std::thread other(makeKeys, half, rows.size());
        makeKeys(0, half);
        other.join();
        std::vector<std::size_t> places(rows.size());
        for (std::size_t i = 0; i < places.size(); ++i) places[i] = i;
        std::stable_sort(places.begin(), places.end(), [&](std::size_t a, std::size_t b) {
            return descending ? keys[b] < keys[a] : keys[a] < keys[b];
        });
        std::vector<std::size_t> sorted(rows.size());
        for (std::size_t i = 0; i < places.size(); ++i) sorted[i] = rows[places[i]];
        return sorted;
    });
}

std::size_t SortedPlace(const TBatch& batch, const std::vector<std::size_t>& sorted, std::size_t row,
                        TBatchColumn column, bool descending, const std::vector<std::string>& sourceNames)
{
    return WithSortKey(batch, column, sourceNames, [&](const auto& keyOf) {
        const auto key = keyOf(row);
        const auto place = std::upper_bound(sorted.begin(), sorted.end(), row, [&](std::size_t, std::size_t other) {
            const auto otherKey = keyOf(other);
            return descending ? otherKey < key : key < otherKey;
        });
        return static_cast<std::size_t>(place - sorted.begin());
    });
}

} // namespace cardcode
