/*
 * Turns lines typed by a UHF reader into batch rows, flags them against one another and lays them
 * out as columns. ReadTagLine decodes a line with ReadTag and hangs a TTagSent on the row, while
 * the W34 number becomes the row's card value. The flag rule and the column code later get that
 * detail back through TagOf or Cell, so the row itself carries what they need. A line that fails
 * to decode still becomes a row, with its reason and the reader's settings.
 */
#include "uhf/tag_row.h"

#include "batch/flag_index.h"
#include "core/text.h"
#include "core/translatable.h"
#include "wiegand/wiegand_formats.h"

#include <cstdio>
#include <memory>

namespace cardcode {
namespace {

// These values index TagColumnNames and are the numbers Cell switches on, so a new column needs
// its place in the enum, the table and the switch alike.
enum TTagColumn : std::size_t { W26Taken, W26Sent, W26FrameSent, W34Taken, ReaderSettings, TagColumnCount };

constexpr TColumnName TagColumnNames[TagColumnCount] = {
    {"w26Bytes", CARDCODE_TEXT("uhf", "W26位元組"), "W26 bytes"},
    {"w26", CARDCODE_TEXT("uhf", "W26場碼,卡號"), "W26 FC,CN"},
    {"w26Frame", CARDCODE_TEXT("uhf", "W26韋根框"), "W26 frame hex"},
    {"w34Bytes", CARDCODE_TEXT("uhf", "W34位元組"), "W34 bytes"},
    {"readerSettings", CARDCODE_TEXT("uhf", "讀卡機設定"), "reader settings"},
};

TBatchColumn TagColumn(TTagColumn column)
{
    return TBatchColumn::Detail(column, TagColumnNames[column]);
}

// The card's formats that a tag's row leaves to its W26 columns: made of
// the W34 bytes' low 24 bits (SOCA八碼, 卡威門禁機, the W26 fields and frame…),
// they would show a second, other W26 when the reader takes W26 from other
// bytes.
bool StandsForW26(const TCardFormat& format)
{
    constexpr int W26Bits = 24;
    return format.BitsNeeded <= W26Bits;
}

// As SOCA prints a facility code and card number: "ddd,ddddd".
std::string FacilityCardText(std::uint32_t low24)
{
    char text[16];
    // 0x123456 splits into 0x12 and 0x3456 and prints "018,13398". The masks bound the text to
    // nine characters, which fits the buffer with its terminator.
    std::snprintf(text, sizeof text, "%03u,%05u", static_cast<unsigned>(low24 >> 16 & 0xFF),
                  static_cast<unsigned>(low24 & 0xFFFF));
    return text;
}

// Remembers the tags and codes seen so far, and marks each new row against them. The three indexes
// hold row numbers of one batch, so an instance belongs to a single batch.
class TTagFlags : public TFlagRule {
public:
    void Flag(TBatch& batch, std::size_t index) override
    {
        // The row must carry a TTagSent: the pointer is used without a test for null.
        const TTagSent& tag = *TagOf(batch.Rows()[index]);
        const std::size_t first = m_tags.Claim(tag.Epc, index);
        if (first != index) batch.MarkRepeat(index, first);
        // Rows of the same EPC send the same codes as a matter of course; this test keeps such
        // repeats from being counted as clashes too.
        const auto otherTag = [&](std::size_t other) { return TagOf(batch.Rows()[other])->Epc != tag.Epc; };
        const auto clash = [&](TRowLink TBatchRow::*which) {
            return [&batch, index, which](std::size_t other) { batch.MarkClash(index, other, which); };
        };
        // The value was set from a 32-bit W34, so narrowing it loses nothing.
        m_w34.Add(static_cast<std::uint32_t>(batch.Rows()[index].Reading.Value), index, otherTag,
                  clash(&TBatchRow::Clash32));
        m_w26.Add(tag.W26, index, otherTag, clash(&TBatchRow::Clash24));
    }

    void ForgetFrom(std::size_t first) noexcept override
    {
        // The three indexes are cut back at the same row; one left behind would still point at
        // rows the others have forgotten.
        m_tags.ForgetFrom(first);
        m_w34.ForgetFrom(first);
        m_w26.ForgetFrom(first);
    }

    // "W26、W34" when both clash with one tag.
    std::vector<TClashNote> ClashNotes(const TBatch& batch, std::size_t row) const override
    {
        const TBatchRow& flagged = batch.Rows()[row];
        // Both clashes are joined into one note only when they point at the same row; otherwise
        // the W26 note comes before the W34 one.
        if (flagged.Clash32 && flagged.Clash24 && *flagged.Clash32 == *flagged.Clash24) {
            return {{*flagged.Clash32, OperatorText("uhf", "W26、W34")}};
        }
        std::vector<TClashNote> notes;
        if (flagged.Clash24) notes.push_back({*flagged.Clash24, "W26"});
        if (flagged.Clash32) notes.push_back({*flagged.Clash32, "W34"});
        return notes;
    }

private:
    TFirstRows<std::string> m_tags;
    TClashGroups<std::uint32_t> m_w34;
    TClashGroups<std::uint32_t> m_w26;
};

// Looks a format up by its key and gives CardFormats.size() when none has it, which is no valid
// index.
std::size_t FormatOf(std::string_view key)
{
    for (std::size_t i = 0; i < CardFormats.size(); ++i) {
        if (CardFormats[i].Key == key) return i;
    }
    return CardFormats.size();
}

} // namespace

std::string TTagSent::Cell(std::size_t column) const
{
    // The settings come before the failure test, so a line that is no tag still shows how the
    // reader was set; its other cells stay blank.
    if (column == ReaderSettings) return Settings;
    if (!Failure.empty()) return {};
    switch (column) {
    case W26Taken: return W26Bytes;
    case W26Sent: return FacilityCardText(W26);
    case W26FrameSent: return FramePaddedHex(W26Frame(W26));
    case W34Taken: return W34Bytes;
    default: return {};
    }
}

const TTagSent* TagOf(const TBatchRow& row)
{
    // The cast gives null both for a row without detail and for one whose detail is of another
    // type.
    return dynamic_cast<const TTagSent*>(row.Detail.get());
}

std::unique_ptr<TFlagRule> MakeTagFlags()
{
    return std::make_unique<TTagFlags>();
}

std::vector<TBatchColumn> AllTagColumns()
{
    std::vector<TBatchColumn> columns;
    for (const TRowColumn column : {TRowColumn::Source, TRowColumn::Line, TRowColumn::Input, TRowColumn::Status,
                                    TRowColumn::Flags}) {
        columns.push_back(TBatchColumn::Of(column));
    }
    for (const TTagColumn column : {W26Taken, W26Sent, W26FrameSent, W34Taken}) columns.push_back(TagColumn(column));
    // What a W34 reader sends, as a controller shows it, beside its bytes.
    const auto isW34 = [](std::string_view key) { return key == "aba10" || key == "w34Frame"; };
    // Two passes over the same formats put the W34 pair first. The second pass skips that pair, so
    // no format is listed twice.
    for (std::size_t i = 0; i < CardFormats.size(); ++i) {
        if (isW34(CardFormats[i].Key)) columns.push_back(TBatchColumn::Format(i));
    }
    for (std::size_t i = 0; i < CardFormats.size(); ++i) {
        if (!isW34(CardFormats[i].Key) && !StandsForW26(CardFormats[i])) columns.push_back(TBatchColumn::Format(i));
    }
    // Last, beside the codes it explains rather than between them.
    columns.push_back(TagColumn(ReaderSettings));
    return columns;
}

TBatchRow ReadTagLine(std::string_view line, const TUhfOptions& options)
{
    TBatchRow row;
    row.Input = Trimmed(line);
    const TTagReading tag = ReadTag(row.Input, options);
    auto sent = std::make_shared<TTagSent>();
    sent->Failure = tag.Error;
    sent->Settings = SettingsText(options);
    if (tag.Error.empty()) {
        // The raw bytes go into a string, zero bytes included, so that tags can be compared and
        // indexed as one key.
        sent->Epc.assign(tag.Epc.begin(), tag.Epc.end());
        sent->W26 = tag.W26;
        sent->W26Bytes = W26BytesHex(tag);
        sent->W34Bytes = W34BytesHex(tag);
        row.Reading.Status = TReadStatus::Converted;
        row.Reading.Value = tag.W34;
    }
    row.Detail = std::move(sent);
    return row;
}

std::vector<TBatchRow> ReadTagLines(const std::vector<std::string_view>& lines, std::size_t source,
                                    const TUhfOptions& options)
{
    std::vector<TBatchRow> rows;
    rows.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Blank lines give no row but still count: of "A", "" and "B", the rows get line numbers 1
        // and 3.
        if (Trimmed(lines[i]).empty()) continue;
        rows.push_back(ReadTagLine(lines[i], options));
        rows.back().Source = static_cast<std::uint32_t>(source);
        rows.back().Line = static_cast<std::uint32_t>(i + 1);
    }
    return rows;
}

std::vector<std::string> TagRowTexts(const TBatch& tags, std::size_t row, const std::vector<std::string>& sourceNames)
{
    // The order must follow the first eight entries of TagColumns, with the flags at index 7 as
    // TagFlagsColumn says. The error is the ninth text, appended below.
    static const std::vector<TBatchColumn> columns = {
        TBatchColumn::Of(TRowColumn::Input),       TagColumn(W26Taken),
        TagColumn(W26Sent),                        TagColumn(W26FrameSent),
        TagColumn(W34Taken),                       TBatchColumn::Format(FormatOf("aba10")),
        TBatchColumn::Format(FormatOf("w34Frame")), TBatchColumn::Of(TRowColumn::Flags),
    };
    std::vector<std::string> texts = RowTexts(tags, row, columns, sourceNames);
    const TBatchRow& tag = tags.Rows()[row];
    texts.push_back(tag.Detail ? tag.Detail->Error() : std::string());
    return texts;
}

} // namespace cardcode
