#include "ui/platform/fonts.h"

#include "ui/platform/font_files.h"

#include <QApplication>
#include <QFont>
#include <QStringList>

namespace cardcode {

void InstallFonts()
{
    LoadStandInFaces();
    QFont::insertSubstitutions(QStringLiteral("標楷體"), {QStringLiteral("AR PL UKai TW")});
    QFont::insertSubstitutions(QStringLiteral("新細明體"), {QStringLiteral("AR PL UMing TW")});
    // Chinese text in the log has no glyphs in a Latin face; Windows links
    // MS Sans Serif to the Ming face for it, and so do we.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("AR PL UMing TW")});

    QFont menuFont(QStringLiteral("新細明體"));
    menuFont.setPixelSize(12);
    // Every control's font takes this from the application's.
    menuFont.setHintingPreference(GlyphHinting());
    QApplication::setFont(menuFont);
}

} // namespace cardcode
