#pragma once

#include "log/line_change.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace cardcode {

// What the conversion log needs of the window: the lines of the log field,
// the two counter labels under it, and a tone.
//
// Lines follow the multi-line field's rule: an empty field has no lines, and
// an empty line after the last line break does not count.
class TLogField {
public:
    virtual ~TLogField() = default;

    virtual std::size_t LineCount() const = 0;
    virtual std::string Line(std::size_t index) const = 0;
    virtual void AppendLine(std::string_view text) = 0;
    virtual void DeleteLine(std::size_t index) = 0;
    virtual void ClearLines() = 0;

    virtual void SetConversionCaption(std::string_view caption) = 0;
    virtual void SetDuplicateCaption(std::string_view caption) = 0;

    virtual void PlayTone(std::uint32_t hertz, std::uint32_t milliseconds) = 0;

    // What has changed in the lines other than through the calls above (the
    // operator typing into the field, above all) since last asked, as one
    // change; nothing when nothing has.
    virtual std::optional<TLineChange> TakeHandEdits() = 0;
};

} // namespace cardcode
