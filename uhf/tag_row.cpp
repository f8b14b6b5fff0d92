#include "uhf/tag_row.h"

#include "core/card_codes.h"
#include "wiegand/wiegand_formats.h"

namespace cardcode {

std::vector<std::string> TagCells(const std::string& line, const TTagReading& tag)
{
    if (!tag.Error.empty()) return {line, "", "", "", "", "", "", tag.Error};
    return {line,
            W26BytesHex(tag),
            BuildCardCodes(tag.W26).FacilityCard,
            FramePaddedHex(W26Frame(tag.W26)),
            W34BytesHex(tag),
            BuildCardCodes(tag.W34).Aba10,
            FramePaddedHex(W34Frame(tag.W34)),
            ""};
}

} // namespace cardcode
