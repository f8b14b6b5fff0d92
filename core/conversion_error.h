#pragma once

#include <stdexcept>

namespace cardcode {

// A conversion that cannot go on. what() is the exact text the operator
// reads in the error box, so nothing between here and the box rewords it.
class TConversionError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace cardcode
