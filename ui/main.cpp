#include "ui/e1_20220310.h"
#include "ui/error_box.h"
#include "ui/fonts.h"
#include "ui/platform_sound_cues.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
#ifndef _WIN32
    // Without a display Qt aborts with a core dump; say what is needed instead.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        std::fputs("cardcode needs a desktop session (DISPLAY or WAYLAND_DISPLAY is not set); "
                   "to run it without one: QT_QPA_PLATFORM=offscreen scripts/run\n",
                   stderr);
        return 2;
    }
#endif
    QApplication application(argc, argv);
    cardcode::InstallFonts();
    const auto sounds = cardcode::MakePlatformSoundCues();
    cardcode::TMessageErrorBox errors;
    cardcode::TFRMTEST window(*sounds, errors);
    window.show();
    return application.exec();
}
