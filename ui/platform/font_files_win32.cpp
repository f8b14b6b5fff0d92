#include "ui/platform/font_files.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QStringList>

namespace cardcode {

// Traditional Chinese Windows has 標楷體 and 新細明體 and needs nothing more;
// an English installation has neither, and gets the faces shipped in the
// release's fonts folder.
void LoadStandInFaces()
{
    const QStringList families = QFontDatabase::families();
    if (families.contains(QStringLiteral("標楷體")) && families.contains(QStringLiteral("新細明體"))) return;
    const QString folder = QCoreApplication::applicationDirPath() + QStringLiteral("/fonts/");
    for (const char* file : {"ukai.ttc", "uming.ttc"}) {
        QFontDatabase::addApplicationFont(folder + QLatin1String(file));
    }
}

} // namespace cardcode
