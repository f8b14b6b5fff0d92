#pragma once

#include "cli/arguments.h"

namespace cardcode {

// Carries out --decode, --encode, --uhf or --match and returns the exit
// status: 0 when every input gave a result, 1 when some did not. Throws
// TCommandError for a usage or file error and a value out of range.
int RunFrameCommand(const TArguments& arguments);

} // namespace cardcode
