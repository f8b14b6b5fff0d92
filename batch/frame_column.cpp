/*
 * Builds a batch table's column for each installer layout and gives that column its cell text,
 * titles and key.
 */
#include "batch/frame_column.h"

#include "core/translatable.h"
#include "wiegand/layout_pattern.h"

namespace cardcode {

std::vector<TBatchColumn> FrameColumns(const std::vector<TWiegandFormat>& layouts)
{
    std::vector<TBatchColumn> columns;
    for (const TWiegandFormat& layout : layouts) columns.push_back(TBatchColumn::Frame(layout));
    return columns;
}

std::string FrameColumnText(const TWiegandFormat& layout, const TCardReading& reading)
{
    // An unconverted reading, or one known to fewer low bits than the layout's frame takes, leaves
    // the cell empty. This test must come before the value is used, or a frame would show bits
    // nobody read.
    if (reading.Status != TReadStatus::Converted || ReaderFrameBits(layout) > reading.KnownBits) return {};
    return FramePaddedHex(ReaderFrame(layout, static_cast<std::uint64_t>(reading.Value)));
}

std::string FrameColumnChinese(const TWiegandFormat& layout)
{
    return Filled(OperatorText("batch", "%1韋根框"), {layout.Name});
}

std::string FrameColumnEnglish(const TWiegandFormat& layout)
{
    return layout.Name + " frame hex";
}

std::string FrameColumnKey(const TWiegandFormat& layout)
{
    return layout.Name + "Frame";
}

} // namespace cardcode
