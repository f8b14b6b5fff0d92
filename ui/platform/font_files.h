#pragma once

#include <QFont>

namespace cardcode {

// Makes the AR PL UKai TW and UMing TW faces known where the system does
// not provide them: on Debian they come with the fonts-arphic packages; on
// Windows without Traditional Chinese fonts, from the files shipped beside
// the program.
void LoadStandInFaces();

// How the window's glyphs are hinted: the platform's own choice.
QFont::HintingPreference GlyphHinting();

} // namespace cardcode
