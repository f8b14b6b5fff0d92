#include "uhf/tag_row.h"

#include "batch/batch_table.h"
#include "core/text.h"

#include <memory>

namespace cardcode {
namespace {

std::size_t FormatOf(std::string_view key)
{
    for (std::size_t i = 0; i < CardFormats.size(); ++i) {
        if (CardFormats[i].Key == key) return i;
    }
    return CardFormats.size();
}

} // namespace

TBatchRow ReadTagLine(std::string_view line, const TUhfOptions& options)
{
    TBatchRow row;
    row.Input = std::string(Trimmed(line));
    const TTagReading tag = ReadTag(row.Input, options);
    auto sent = std::make_shared<TTagSent>();
    sent->Error = tag.Error;
    if (tag.Error.empty()) {
        sent->Epc.assign(tag.Epc.begin(), tag.Epc.end());
        sent->W26 = tag.W26;
        sent->W26Bytes = W26BytesHex(tag);
        sent->W34Bytes = W34BytesHex(tag);
        row.Reading.Status = TReadStatus::Converted;
        row.Reading.Value = tag.W34;
    }
    row.Tag = std::move(sent);
    return row;
}

std::vector<TBatchRow> ReadTagLines(const std::vector<std::string_view>& lines, std::size_t source,
                                    const TUhfOptions& options)
{
    std::vector<TBatchRow> rows;
    rows.reserve(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (Trimmed(lines[i]).empty()) continue;
        rows.push_back(ReadTagLine(lines[i], options));
        rows.back().Source = source;
        rows.back().Line = i + 1;
    }
    return rows;
}

std::vector<std::string> TagRowTexts(const TBatch& tags, std::size_t row, const std::vector<std::string>& sourceNames)
{
    static const std::vector<TBatchColumn> columns = {
        TBatchColumn::Of(TRowColumn::Input),       TBatchColumn::Of(TTagColumn::W26Taken),
        TBatchColumn::Of(TTagColumn::W26),         TBatchColumn::Of(TTagColumn::W26Frame),
        TBatchColumn::Of(TTagColumn::W34Taken),    TBatchColumn::Format(FormatOf("aba10")),
        TBatchColumn::Format(FormatOf("w34Frame")), TBatchColumn::Of(TRowColumn::Flags),
    };
    std::vector<std::string> texts = RowTexts(tags, row, columns, sourceNames);
    const TBatchRow& tag = tags.Rows()[row];
    texts.push_back(tag.Tag ? tag.Tag->Error : std::string());
    return texts;
}

} // namespace cardcode
