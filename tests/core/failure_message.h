#pragma once

#include "core/conversion_error.h"

#include <optional>
#include <string>

namespace cardcode {

// The message the operator would read for the failure the action throws,
// or nothing when it throws none.
template <typename Action>
std::optional<std::string> FailureMessage(Action action)
{
    try {
        action();
    } catch (const TConversionError& failure) {
        return failure.Message();
    }
    return std::nullopt;
}

} // namespace cardcode
