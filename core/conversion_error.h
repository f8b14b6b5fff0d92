#pragma once

#include <stdexcept>
#include <string>
#include <utility>

namespace cardcode {

// A conversion that cannot go on. Message() is the exact text the operator
// reads in the error box, so nothing between here and the box rewords it; it
// keeps every byte of the offending text, where what() would stop at a NUL.
class TConversionError : public std::runtime_error {
public:
    explicit TConversionError(std::string message) : std::runtime_error(message), m_message(std::move(message)) {}

    const std::string& Message() const noexcept { return m_message; }

private:
    std::string m_message;
};

} // namespace cardcode
