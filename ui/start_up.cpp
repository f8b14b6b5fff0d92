#include "ui/start_up.h"

#include "files/history_file.h"
#include "session/session.h"
#include "ui/error_box.h"
#include "ui/main/e1_20220310.h"
#include "ui/on_screen.h"
#include "ui/platform/end_signal.h"
#include "ui/platform/fonts.h"
#include "ui/platform/platform_sound_cues.h"
#include "ui/qt_translations.h"
#include "translations/language.h"

#include <QApplication>
#include <QDateTime>
#include <QLocale>
#include <QSessionManager>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace cardcode {
namespace {

constexpr int NoDesktop = 2;
constexpr int CannotStart = 1;
// How long each session's cards are kept on disk.
constexpr int HistoryDays = 60;

bool g_displayUnreachable = false;

// Without a display it can reach, Qt prints half a dozen lines about
// platform plugins and aborts with a core dump. The operator gets one line
// that says what to do, and the exit status of a usage error. Any other
// reason Qt cannot start (a broken platform plugin, say) is Qt's own to give.
void ReportStartFailure(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    if (message.contains(QLatin1String("could not connect to display")) ||
        message.contains(QLatin1String("wl_display"))) {
        g_displayUnreachable = true;
    }
    if (type != QtFatalMsg) return;
    if (g_displayUnreachable) {
        std::fputs("cardcode: no desktop to show its window on (no display, or one that cannot be reached); "
                   "start it from a terminal or the menu of your desktop session\n",
                   stderr);
        std::_Exit(NoDesktop);
    }
    std::fprintf(stderr, "cardcode: Qt cannot start: %s\n", message.simplified().toLocal8Bit().constData());
    std::_Exit(CannotStart);
}

} // namespace

int RunCardcode(int& argc, char** argv, const std::function<void(QWidget&)>& shown)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 scales to the display's density by itself; Qt 5 is asked to,
    // and by the display's own factor as Qt 6 does: rounded, Windows' 150%
    // would draw the window at twice its size, taller than a laptop screen.
    QApplication::setAttribute(Qt::AA_EnableHighDpiScaling);
    QApplication::setAttribute(Qt::AA_UseHighDpiPixmaps);
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(Qt::HighDpiScaleFactorRoundingPolicy::PassThrough);
#endif
    const QtMessageHandler previous = qInstallMessageHandler(ReportStartFailure);
    QApplication application(argc, argv);
#if QT_VERSION < QT_VERSION_CHECK(6, 0, 0)
    // The window asks about what is not exported itself; Qt 5 would then
    // close every window to ask again.
    QGuiApplication::setFallbackSessionManagementEnabled(false);
#endif
    qInstallMessageHandler(previous);
    // Where the settings and the history are kept.
    QCoreApplication::setOrganizationName(QStringLiteral("cardcode"));
    QCoreApplication::setApplicationName(QStringLiteral("cardcode"));

    // The operator's language, chosen in the About box or the system's.
    bool languageMatched = false;
    const QString language = LanguageToSpeak(ChosenLanguage(), QLocale::system().uiLanguages(), &languageMatched);
    SpeakLanguage(language);

    InstallFonts();
    const auto sounds = MakePlatformSoundCues();
    TMessageErrorBox errors;
    const QDateTime started = QDateTime::currentDateTime();
    THistoryFile history(HistoryFolder(), started);
    TSession session(&history);
    QObject::connect(&session, &TSession::Failed, [&errors](const QString& message) {
        errors.ShowError(ApplicationTitle(QCoreApplication::applicationFilePath()), message);
    });
    TFRMTEST window(*sounds, errors, session);
    QObject::connect(&application, &QGuiApplication::commitDataRequest, &window, &TFRMTEST::CommitData);
    WhenTheSystemEndsTheProgram(window, [&window] { window.EndNow(); });
    window.show();
    KeepOnScreen(window);
    // What the first frame does not show waits until it is drawn: Qt's own
    // texts in the system's language (its dialogs' buttons), and the old
    // histories going.
    // A system language cardcode has no translation for still has Qt's.
    const QLocale qtLanguage = languageMatched ? QLocale(language) : QLocale::system();
    QTimer::singleShot(0, &window, [started, qtLanguage] {
        InstallQtTranslations(qtLanguage);
        PruneHistory(HistoryFolder(), HistoryDays, started);
    });
    if (shown) shown(window);
    return application.exec();
}

} // namespace cardcode
