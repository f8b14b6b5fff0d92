#pragma once

#include <cstddef>
#include <cstdint>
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

    // Moves whenever the lines change other than through the calls above,
    // above all when the operator types into the field.
    virtual std::uint64_t HandEditCount() const = 0;
};

} // namespace cardcode
