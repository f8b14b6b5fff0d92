#include "cli/platform/utf8_locale.h"

namespace cardcode {

// Qt on Windows takes its text from the system as UTF-16, whatever the
// locale.
void UseUtf8Locale() {}

} // namespace cardcode
