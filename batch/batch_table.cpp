/*
 * Gives a batch's columns their titles and keys, makes the text of each cell, and puts rows in
 * order by a column. A column is a frame, a detail, a card format or one of the row's own, and
 * each function picks its source by testing for these in turn. Sorting and finding a late row's
 * place both take their keys from WithSortKey, so the two agree on what a column sorts by. Sorting
 * returns batch indexes and leaves the batch itself as it is.
 */
#include "batch/batch_table.h"

#include "batch/card_formats.h"
#include "batch/frame_column.h"
#include "core/text.h"
#include "core/translatable.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <thread>
#include <tuple>
#include <type_traits>

namespace cardcode {
namespace {

struct TRowColumnName {
    std::string_view Chinese;
    std::string_view English;
};

// Indexed by TRowColumn, so the order must follow that enum. ColumnKey returns the English name as
// the column's key, so changing one here also changes what settings are looked up by.
constexpr TRowColumnName RowColumnNames[RowColumnCount] = {
    {CARDCODE_TEXT("batch", "來源"), "source"}, {CARDCODE_TEXT("batch", "行"), "line"},
    {CARDCODE_TEXT("batch", "輸入"), "input"},  {CARDCODE_TEXT("batch", "狀態"), "status"},
    {CARDCODE_TEXT("batch", "讀法"), "form"},   {CARDCODE_TEXT("batch", "標記"), "flags"},
    {CARDCODE_TEXT("batch", "卡號"), "card"},
};

// A column's name in the operator's language: beside the English key in a
// Chinese one ("卡號 (card)"), alone in English.
std::string Title(std::string_view context, std::string_view chinese, std::string_view english)
{
    // A string_view need not end in a zero byte, so each is copied to a string for c_str(); the
    // copies live until the call returns.
    const std::string name = TranslatedText(std::string(context).c_str(), std::string(chinese).c_str());
    return Filled(OperatorText("batch", "%1 (%2)"), {name, std::string(english)});
}

std::string ShortTitle(std::string_view context, std::string_view chinese)
{
    return TranslatedText(std::string(context).c_str(), std::string(chinese).c_str());
}

// "第3行", or "a.csv 第3行" when the row is from another input than `from`.
std::string RowName(const TBatch& batch, std::size_t row, std::size_t from, const std::vector<std::string>& sourceNames)
{
    const TBatchRow& named = batch.Rows()[row];
    std::string name = Filled(OperatorText("batch", "第%1行"), {std::to_string(named.Line)});
    // A row from another input that has no name gets its line number alone.
    if (named.Source != batch.Rows()[from].Source && named.Source < sourceNames.size()) {
        name = sourceNames[named.Source] + " " + name;
    }
    return name;
}

} // namespace

std::vector<TBatchColumn> AllBatchColumns()
{
    std::vector<TBatchColumn> columns;
    // Covers the row's own columns and then the card formats. Detail and frame columns are left
    // out, as each needs a Name or Layout that an index alone does not give.
    for (std::size_t i = 0; i < RowColumnCount + CardFormats.size(); ++i) columns.push_back({i});
    return columns;
}

// ColumnKey, ColumnShortTitle and RowTexts test in this same order. What passes all three tests
// has an Index below RowColumnCount, and only such an Index may be used on RowColumnNames: a frame
// column's is the largest size_t.
std::string ColumnTitle(TBatchColumn column)
{
    if (column.IsFrame()) {
        return Filled(OperatorText("batch", "%1 (%2)"), {FrameColumnChinese(*column.Layout), FrameColumnEnglish(*column.Layout)});
    }
    if (column.IsDetail()) {
        const TColumnName& name = *column.Name;
        return Title("uhf", name.Chinese, name.English);
    }
    if (column.IsFormat()) {
        const TCardFormat& format = CardFormats[column.FormatIndex()];
        return Title("batch", format.Chinese, format.English);
    }
    const TRowColumnName& name = RowColumnNames[column.Index];
    return Title("batch", name.Chinese, name.English);
}

// Nothing here passes through translation, except as FrameColumnKey may decide, so a key does not
// change with the operator's language.
std::string ColumnKey(TBatchColumn column)
{
    if (column.IsFrame()) return FrameColumnKey(*column.Layout);
    if (column.IsDetail()) return std::string(column.Name->Key);
    if (column.IsFormat()) return std::string(CardFormats[column.FormatIndex()].Key);
    return std::string(RowColumnNames[column.Index].English);
}

std::string ColumnShortTitle(TBatchColumn column)
{
    if (column.IsFrame()) return FrameColumnChinese(*column.Layout);
    if (column.IsDetail()) return ShortTitle("uhf", column.Name->Chinese);
    if (column.IsFormat()) return ShortTitle("batch", CardFormats[column.FormatIndex()].Chinese);
    return ShortTitle("batch", RowColumnNames[column.Index].Chinese);
}

std::string StatusText(TReadStatus status)
{
    switch (status) {
    case TReadStatus::Converted: return OperatorText("batch", "已轉換");
    case TReadStatus::OutOfRange: return OperatorText("batch", "超出範圍");
    case TReadStatus::NotANumber: return OperatorText("batch", "不是數字");
    case TReadStatus::Ambiguous: return OperatorText("batch", "有歧義");
    case TReadStatus::ColumnUnknown: return OperatorText("batch", "卡號欄不明");
    }
    return {};
}

std::string FormText(const TCardReading& reading)
{
    // Form has a meaning only when a number was read, in range or not; the JSON export applies the
    // same condition.
    if (reading.Status != TReadStatus::Converted && reading.Status != TReadStatus::OutOfRange) return {};
    switch (reading.Form) {
    case TCardForm::Integer: return OperatorText("batch", "整數");
    case TCardForm::FacilityCard: return OperatorText("batch", "場碼,卡號 (只知低24位元)");
    case TCardForm::Halves: return OperatorText("batch", "兩段5碼 (只知低32位元)");
    case TCardForm::ReversedHalves: return OperatorText("batch", "飛麒兩段5碼 (只知低32位元)");
    }
    return {};
}

std::string NoteText(const TCardReading& reading)
{
    // An ambiguous status is answered before Note is looked at, so both readings are told even
    // where Note is none of the cases below.
    if (reading.Status == TReadStatus::Ambiguous) return AmbiguityText(reading);
    switch (reading.Note) {
    case TReadingNote::None: return {};
    case TReadingNote::GroupedDigits: return OperatorText("batch", "由千分位分隔的數字讀出");
    case TReadingNote::SampleCard:
        return OperatorText("batch", "樣本卡:主視窗沒有輸入或超出範圍時轉換的預設卡號,可能不是刷卡");
    case TReadingNote::BareHex: return OperatorText("batch", "讀成16進位 (含A–F的8、10或14位數)");
    case TReadingNote::SevenByteUid: {
        // A reader that sends 4 of the 7 bytes sends the first 4, or the
        // cascade tag 88 and the first 3, as the card answers its first
        // anticollision round.
        const auto uid = static_cast<std::uint64_t>(reading.Value);
        // Dropping the low 24 of 56 bits leaves the first four bytes: 0x04A3C6CAE26180 gives
        // 04A3C6CA. The low 32 bits, shown first in the text, are CAE26180.
        const std::uint64_t first4 = uid >> 24;
        // The shift binds before the OR: the first three bytes, 04A3C6, go below the 88, giving
        // 8804A3C6.
        const std::uint64_t cascade = 0x88000000 | uid >> 32;
        const auto decimal = [](std::uint64_t low32) { return CardCodes(static_cast<std::int64_t>(low32)).Aba10; };
        return Filled(OperatorText("batch", "7位元組UID (56位元):各格式取後4位元組 %1;只送4位元組的讀卡機常送前4位元組 %2 "
                                            "(十進位 %3),或串接標記88加前3位元組 %4 (十進位 %5)"),
                      {HexDigits(uid & 0xFFFFFFFF, 8), HexDigits(first4, 8), decimal(first4), HexDigits(cascade, 8),
                       decimal(cascade)});
    }
    case TReadingNote::HexOrDecimal:
    case TReadingNote::HalvesOrReversed: return AmbiguityText(reading);
    case TReadingNote::TotalRow: return OperatorText("batch", "合計列,不是卡號");
    case TReadingNote::TitleLine: return OperatorText("batch", "表頭之上的標題,不是卡號");
    case TReadingNote::NoFacility:
        return Filled(OperatorText("batch", "場碼欄是空的:%1 只是W26卡號,不知場碼,未轉換"), {std::to_string(reading.Value)});
    case TReadingNote::FacilityMismatch:
        // FacilityCardValue holds the facility column's number here, not a second reading. The
        // card's own facility is bits 16 to 23 of Value: 12345678 gives 188.
        return Filled(OperatorText("batch", "場碼欄的 %1 與這張卡的場碼 %2 不合,未轉換"),
                      {std::to_string(reading.FacilityCardValue), std::to_string(reading.Value >> 16 & 0xFF)});
    case TReadingNote::MoreFieldsThanTheHeader:
        return OperatorText("batch", "這一列的欄位比表頭多,對不上表頭,卡號欄不確定 (卡號含逗號時請加引號)");
    case TReadingNote::UnknownForm:
        return OperatorText("batch", "可讀的寫法:卡號 (0012345678、$BC614E、00BC614E)、場碼,卡號 (188,24910)、"
                                     "兩段5碼 (00188:24910)、飛麒兩段5碼 (20065,48128)、千分位 (12,345,678)、"
                                     "卡上印的16進位 (0A004D7603、04A3C6CAE26180)");
    }
    return {};
}

// Joins the note, the repeat, the several matches and the clashes, in that order, with "; ". A row
// with none of them gives an empty text.
std::string FlagsText(const TBatch& batch, std::size_t row, const std::vector<std::string>& sourceNames)
{
    const TBatchRow& flagged = batch.Rows()[row];
    std::string text;
    const auto add = [&text](const std::string& flag) { text += (text.empty() ? "" : "; ") + flag; };
    if (const std::string note = NoteText(flagged.Reading); !note.empty()) add(note);
    if (flagged.RepeatOf) {
        const std::string other = RowName(batch, *flagged.RepeatOf, row, sourceNames);
        // The less known of the two rows decides the wording: one known to 24 bits beside one
        // known to 64 gives 24, so the repeat holds only as far as those bits go.
        add(std::min(flagged.Reading.KnownBits, batch.Rows()[*flagged.RepeatOf].Reading.KnownBits) < 64
                ? Filled(OperatorText("batch", "重覆 %1 (就此寫法所知)"), {other})
                : Filled(OperatorText("batch", "重覆 %1"), {other}));
    }
    // The matching rows are looked up only for a row flagged so, and are named together in one
    // flag.
    if (flagged.MatchesSeveral) {
        std::string rows;
        for (const std::size_t other : batch.Rule().SeveralMatches(batch, row)) {
            if (!rows.empty()) rows += OperatorText("batch", "、");
            rows += RowName(batch, other, row, sourceNames);
        }
        add(Filled(OperatorText("batch", "符合多張卡 %1 (就此寫法所知,不算重覆)"), {rows}));
    }
    for (const TClashNote& clash : batch.Rule().ClashNotes(batch, row)) {
        add(Filled(OperatorText("batch", "衝突 %1 (%2)"), {RowName(batch, clash.Other, row, sourceNames), clash.Shared}));
    }
    return text;
}

// Each column adds exactly one text, empty where it has nothing to say, so the cells stay in line
// with the titles made from the same columns.
std::vector<std::string> RowTexts(const TBatch& batch, std::size_t row, const std::vector<TBatchColumn>& columns,
                                  const std::vector<std::string>& sourceNames)
{
    const TBatchRow& r = batch.Rows()[row];
    std::vector<std::string> codes;
    std::vector<std::string> texts;
    texts.reserve(columns.size());
    for (const TBatchColumn column : columns) {
        if (column.IsFrame()) {
            texts.push_back(FrameColumnText(*column.Layout, r.Reading));
            continue;
        }
        if (column.IsDetail()) {
            texts.push_back(r.Detail ? r.Detail->Cell(column.DetailIndex()) : std::string());
            continue;
        }
        if (column.IsFormat()) {
            // Codes makes the row's texts for the formats together, so it is called at the first
            // format column and its result serves the later ones. A row shown without format
            // columns costs no conversion.
            if (codes.empty()) codes = batch.Codes(row);
            texts.push_back(codes[column.FormatIndex()]);
            continue;
        }
        switch (static_cast<TRowColumn>(column.Index)) {
        case TRowColumn::Source:
            texts.push_back(r.Source < sourceNames.size() ? sourceNames[r.Source] : std::string());
            break;
        case TRowColumn::Line: texts.push_back(std::to_string(r.Line)); break;
        case TRowColumn::Input: texts.push_back(r.Input.String()); break;
        case TRowColumn::Status:
            // A detail's own error, when it has one, takes the place of the general status text.
            texts.push_back(r.Detail && !r.Detail->Error().empty() ? r.Detail->Error() : StatusText(r.Reading.Status));
            break;
        case TRowColumn::Form: texts.push_back(FormText(r.Reading)); break;
        case TRowColumn::Flags: texts.push_back(FlagsText(batch, row, sourceNames)); break;
        case TRowColumn::Card:
            // Only a converted whole number is a card number to show; the other forms give just
            // its low bits, as FormText says.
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
    // The key's type differs by column: a pair, a number or a text. So the work is passed in as
    // use and built once for each type, and it must return the same type for all three.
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
            // Rows without a whole card number share -1, which puts them before card 0 going up
            // and after it going down.
            return card ? reading.Value : std::int64_t{-1};
        });
    }
    return use([&](std::size_t row) {
        // Asks RowTexts for this one column, so the order follows what the cell shows.
        if (!column.IsFormat()) return RowTexts(batch, row, {column}, sourceNames).front();
        const TCardFormat& format = CardFormats[column.FormatIndex()];
        const TCardReading& reading = batch.Rows()[row].Reading;
        // Only the one format is made here, not the row's whole set of codes. A format that needs
        // 32 bits gives an empty text for a row known to 24, and empty texts come first going up.
        if (reading.Status != TReadStatus::Converted || format.BitsNeeded > reading.KnownBits) return std::string();
        return format.Text(CardCodes(reading.Value));
    });
}

} // namespace

std::vector<std::size_t> SortedRows(const TBatch& batch, std::vector<std::size_t> rows, TBatchColumn column,
                                    bool descending, const std::vector<std::string>& sourceNames,
                                    const std::function<void()>& step)
{
    return WithSortKey(batch, column, sourceNames, [&](const auto& keyOf) {
        using TMadeKey = std::decay_t<decltype(keyOf(0))>;
        // Texts kept as a line's text is, in half the room: millions of keys.
        using TKey = std::conditional_t<std::is_same_v<TMadeKey, std::string>, TLineText, TMadeKey>;
        constexpr std::size_t StepEvery = 1 << 16;
        // Millions of rows: each list is as small as it can be, and let go
        // before the next is made.
        std::vector<std::uint32_t> places(rows.begin(), rows.end());
        // Swapping with an empty vector gives the memory back, which clear() need not do. The
        // places are 32-bit from here on, so batch indexes must fit in that.
        std::vector<std::size_t>().swap(rows);
        // The keys are made on two threads: a code's text costs a conversion.
        std::vector<TKey> keys(places.size());
        // Each thread fills its own range of keys, so no element is written by both. keyOf runs on
        // both at the same time and must therefore only read.
        const auto makeKeys = [&](std::size_t first, std::size_t last, bool stepping) {
            for (std::size_t i = first; i < last; ++i) {
                keys[i] = keyOf(places[i]);
                // Only the calling thread steps, so step need not be thread-safe.
                if (stepping && step && i % StepEvery == 0) step();
            }
        };
        const std::size_t half = places.size() / 2;
        std::thread other(makeKeys, half, places.size(), false);
        // step may throw to end the sort. The other thread writes to keys and must be joined
        // before they go out of scope, and destroying a std::thread still joinable would end the
        // program.
        try {
            makeKeys(0, half, true);
        } catch (...) {
            other.join();
            throw;
        }
        other.join();
        std::vector<std::uint32_t> order(places.size());
        // order holds positions in places and keys, not batch indexes; sorting moves these small
        // numbers and leaves the keys where they are.
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<std::uint32_t>(i);
        std::size_t compared = 0;
        const auto compare = [](const TKey& a, const TKey& b) {
            if constexpr (std::is_same_v<TKey, TLineText>) {
                return a.View().compare(b.View());
            } else {
                return a < b ? -1 : b < a ? 1 : 0;
            }
        };
        // Rows alike keep their order by their place, which needs no room
        // of its own as a stable sort would.
        std::sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
            // Called once in 262144 comparisons. A throw from here leaves order half sorted, but
            // it is local and goes with the exception.
            if (step && ++compared % (StepEvery * 4) == 0) step();
            const int sign = compare(keys[a], keys[b]);
            // Descending turns round only the comparison of keys. Equal keys fall through to the
            // position, which always goes up, so rows alike keep their incoming order in both
            // directions.
            if (sign != 0) return descending ? sign > 0 : sign < 0;
            return a < b;
        });
        std::vector<TKey>().swap(keys);
        // Turns each position into its batch index. It reads from places and writes to order, so
        // it can be done in place.
        for (std::uint32_t& place : order) place = places[place];
        std::vector<std::uint32_t>().swap(places);
        return std::vector<std::size_t>(order.begin(), order.end());
    });
}

std::size_t SortSteps(std::size_t rows)
{
    // depth is the least number, from 1 up, for which 2 to that power reaches rows, and stands for
    // the comparisons per row.
    std::size_t depth = 1;
    while ((std::size_t{1} << depth) < rows) ++depth;
    // One step per 65536 keys of the calling thread's half and one per 262144 comparisons. For
    // 1000000 rows, depth is 20 and the sum is 7 + 76 + 1 = 84. The 1 keeps the result above zero
    // for few or no rows.
    return rows / 2 / (1 << 16) + rows * depth / (1 << 18) + 1;
}

// sorted must already be in order by this same column and direction, as the search halves it. The
// result is a position in sorted, not a batch index.
std::size_t SortedPlace(const TBatch& batch, const std::vector<std::size_t>& sorted, std::size_t row,
                        TBatchColumn column, bool descending, const std::vector<std::string>& sourceNames)
{
    return WithSortKey(batch, column, sourceNames, [&](const auto& keyOf) {
        const auto key = keyOf(row);
        // Finds the first row that must come after the new one, so equal keys stay before it: 7
        // among 5, 7, 7, 9 gets place 3. The new row's key is made once, outside, and the unnamed
        // argument is that row; the other keys are made only for the rows the search touches.
        const auto place = std::upper_bound(sorted.begin(), sorted.end(), row, [&](std::size_t, std::size_t other) {
            const auto otherKey = keyOf(other);
            return descending ? otherKey < key : key < otherKey;
        });
        return static_cast<std::size_t>(place - sorted.begin());
    });
}

} // namespace cardcode
