#include "ui/platform/font_files.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontInfo>
#include <QFontDatabase>

namespace cardcode {
namespace {

// Whether Windows has the face, under its Chinese name or its English one.
bool HasFace(const char* family)
{
    return QFontInfo(QFont(QString::fromUtf8(family))).exactMatch();
}

} // namespace

// Traditional Chinese Windows has 標楷體 and 新細明體 and needs nothing more;
// an English installation has neither, and gets the faces shipped in the
// release's fonts folder.
void LoadStandInFaces()
{
    if (HasFace("標楷體") && HasFace("新細明體")) return;
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/");
    for (const char* file : {"ukai.ttc", "uming.ttc"}) {
        QFontDatabase::addApplicationFont(folder + QLatin1String(file));
    }
}

// Windows draws its own faces as it always does.
QFont::HintingPreference GlyphHinting()
{
    return QFont::PreferDefaultHinting;
}

} // namespace cardcode
