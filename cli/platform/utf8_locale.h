#pragma once

namespace cardcode {

// Called before Qt starts: a locale whose characters are not UTF-8 gives way
// to its UTF-8 twin, or to C.UTF-8, as Qt would switch it, but with no
// warning of Qt's on standard error at every run.
void UseUtf8Locale();

} // namespace cardcode
