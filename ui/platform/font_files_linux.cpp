#include "ui/platform/font_files.h"

namespace cardcode {

void LoadStandInFaces() {}

// FreeType hints each glyph as it loads it, and the AR PL faces' thousands
// of Chinese glyphs made that most of the window's start; unhinted, they
// load several times faster and look the same at the window's sizes.
QFont::HintingPreference GlyphHinting()
{
    return QFont::PreferNoHinting;
}

} // namespace cardcode
