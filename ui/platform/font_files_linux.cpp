#include "ui/platform/font_files.h"

namespace cardcode {

void LoadStandInFaces() {}

} // namespace cardcode
