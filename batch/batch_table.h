#pragma once

#include "batch/batch.h"
#include "batch/card_formats.h"

#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace cardcode {

struct TWiegandFormat;

// The columns of a batch as a table: what each row says of itself, then
// the card in each format of CardFormats.
enum class TRowColumn { Source, Line, Input, Status, Form, Flags, Card };
inline constexpr std::size_t RowColumnCount = 7;

// A column of rows' details (TRowDetail), named by who made the rows.
struct TColumnName {
    std::string_view Key;     // for settings and programs: "w26Bytes"
    std::string_view Chinese; // for the window's header
    std::string_view English;
};

// A column of the table: a TRowColumn, the format of that index in
// CardFormats after them, or a column of the rows' details after those;
// or the frame a reader of an installer's layout sends for the card, which
// stands apart from the indexes, as layouts come and go.
struct TBatchColumn {
    std::size_t Index;
    const TColumnName* Name = nullptr;      // a detail column's
    const TWiegandFormat* Layout = nullptr; // a frame column's; its owner outlives the column

    static constexpr std::size_t FrameIndex = std::numeric_limits<std::size_t>::max();

    static TBatchColumn Of(TRowColumn column) { return {static_cast<std::size_t>(column)}; }
    static TBatchColumn Format(std::size_t format) { return {RowColumnCount + format}; }
    static TBatchColumn Detail(std::size_t column, const TColumnName& name)
    {
        return {RowColumnCount + CardFormats.size() + column, &name};
    }
    static TBatchColumn Frame(const TWiegandFormat& layout) { return {FrameIndex, nullptr, &layout}; }
    bool IsFormat() const { return Index >= RowColumnCount && Index < RowColumnCount + CardFormats.size(); }
    bool IsDetail() const { return !IsFrame() && Index >= RowColumnCount + CardFormats.size(); }
    bool IsFrame() const { return Layout != nullptr; }
    std::size_t FormatIndex() const { return Index - RowColumnCount; }
    std::size_t DetailIndex() const { return Index - RowColumnCount - CardFormats.size(); }
    bool operator==(TBatchColumn other) const { return Index == other.Index && Layout == other.Layout; }
};

// Every column of a list of cards, in the order a new table shows them.
std::vector<TBatchColumn> AllBatchColumns();

// "SOCA八碼 (W26 FC,CN)": the Chinese and the English name, for file headers.
std::string ColumnTitle(TBatchColumn column);
// A name that stays with the column whatever columns come to be added, for
// settings: "input", "aba10".
std::string ColumnKey(TBatchColumn column);
// The Chinese name alone, for the window's header.
std::string ColumnShortTitle(TBatchColumn column);

std::string StatusText(TReadStatus status);
std::string FormText(const TCardReading& reading);

// The cells of one row in the given columns, as the window shows them and
// files hold them. sourceNames names each input of the batch.
std::vector<std::string> RowTexts(const TBatch& batch, std::size_t row, const std::vector<TBatchColumn>& columns,
                                  const std::vector<std::string>& sourceNames);

// What the operator should know of how a line was read: both readings of an
// ambiguous line, grouped digits, the main window's sample card. Empty if
// nothing.
std::string NoteText(const TCardReading& reading);

// The rows in the order of a column's texts, or of their numbers for the
// line and the card; rows alike keep their order, so the order of arrival
// stays beneath any sort. For millions of rows, step is called now and
// then, SortSteps(rows) times in all or about; what it throws ends the
// sort.
std::vector<std::size_t> SortedRows(const TBatch& batch, std::vector<std::size_t> rows, TBatchColumn column,
                                    bool descending, const std::vector<std::string>& sourceNames,
                                    const std::function<void()>& step = {});
std::size_t SortSteps(std::size_t rows);
// Where a row arriving last goes in rows sorted so: after the rows alike.
std::size_t SortedPlace(const TBatch& batch, const std::vector<std::size_t>& sorted, std::size_t row,
                        TBatchColumn column, bool descending, const std::vector<std::string>& sourceNames);

// "重覆 第3行; 衝突 第5行 (SOCA八碼、卡威門禁機)": the row's note and flags in words.
std::string FlagsText(const TBatch& batch, std::size_t row, const std::vector<std::string>& sourceNames);

} // namespace cardcode
