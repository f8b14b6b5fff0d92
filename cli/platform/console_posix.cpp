#include "cli/platform/console.h"

namespace cardcode {

// Terminals here take UTF-8 and streams have no text mode.
void PrepareConsole() {}

} // namespace cardcode
