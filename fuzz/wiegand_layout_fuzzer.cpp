#include "wiegand/frame.h"
#include "wiegand/layout_pattern.h"
#include "wiegand/wiegand_formats.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Require(bool holds)
{
    if (!holds) std::abort();
}

} // namespace

// An installer's layout on the first line and a frame on the second, as an
// operator types them: each is refused with its line or read. A frame whose
// reading in the layout holds is the frame the layout encodes for those
// fields, as a letter pattern gives every bit a meaning.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const std::size_t newline = input.find('\n');
    const std::string_view pattern = input.substr(0, newline);
    const std::string_view frameText = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
    cardcode::TWiegandLayouts layouts;
    try {
        cardcode::AddLayout(layouts, cardcode::ReadLayout(pattern));
    } catch (const cardcode::TFrameError& error) {
        Require(*error.what() != '\0');
        return 0;
    }
    const cardcode::TWiegandFormat& layout = layouts.front();
    Require(layout.Bits >= 1 && layout.Bits <= cardcode::LongestFrame);
    cardcode::TFrame frame;
    try {
        frame = cardcode::ReadFrame(frameText);
    } catch (const cardcode::TFrameError& error) {
        Require(*error.what() != '\0');
        return 0;
    }
    for (const cardcode::TFrameReading& reading : cardcode::DecodeFrame(frame, layouts).Readings) {
        if (reading.Format != &layout || !reading.ParityHolds) continue;
        const cardcode::TFrame encoded =
            cardcode::EncodeFrame(layout, {reading.Facility, reading.Card, reading.IssueLevel, reading.Oem});
        Require(encoded == frame);
    }
    return 0;
}
