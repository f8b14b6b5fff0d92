#include "uhf/tag_row.h"

#include "wiegand/wiegand_formats.h"

#include <cstdio>

namespace cardcode {
namespace {

// As SOCA prints W26, "ddd,ddddd", and as controllers print W34 and 8H10D,
// ten digits.
std::string FacilityCard(std::uint32_t low24)
{
    char text[16];
    std::snprintf(text, sizeof text, "%03u,%05u", low24 >> 16 & 0xFF, low24 & 0xFFFF);
    return text;
}

std::string TenDigits(std::uint32_t low32)
{
    char text[16];
    std::snprintf(text, sizeof text, "%010u", low32);
    return text;
}

} // namespace

std::vector<std::string> TagCells(const std::string& line, const TTagReading& tag)
{
    if (!tag.Error.empty()) return {line, "", "", "", "", "", "", tag.Error};
    return {line,
            W26BytesHex(tag),
            FacilityCard(tag.W26),
            FramePaddedHex(W26Frame(tag.W26)),
            W34BytesHex(tag),
            TenDigits(tag.W34),
            FramePaddedHex(W34Frame(tag.W34)),
            ""};
}

} // namespace cardcode
