#include "ui/e1_20220310.h"
#include "ui/error_box.h"
#include "ui/platform/fonts.h"
#include "ui/platform/platform_sound_cues.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>

namespace {

// Without a display it can reach, Qt prints half a dozen lines about
// platform plugins and aborts with a core dump. The operator gets one line
// that says what to do, and the exit status of a usage error.
void ReportNoDesktop(QtMsgType type, const QMessageLogContext&, const QString&)
{
    if (type != QtFatalMsg) return;
    std::fputs("cardcode: no desktop to show its window on (no display, or one that cannot be reached); "
               "start it from a terminal or the menu of your desktop session\n",
               stderr);
    std::_Exit(2);
}

} // namespace

int main(int argc, char* argv[])
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 scales to the display's density by itself; Qt 5 is asked to.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
#endif
    const QtMessageHandler previous = qInstallMessageHandler(ReportNoDesktop);
    QApplication application(argc, argv);
    qInstallMessageHandler(previous);

    cardcode::InstallFonts();
    const auto sounds = cardcode::MakePlatformSoundCues();
    cardcode::TMessageErrorBox errors;
    cardcode::TFRMTEST window(*sounds, errors);
    window.show();
    return application.exec();
}
