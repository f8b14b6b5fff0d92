/*
 * Decides which language the program speaks and puts its translation in place. The operator's
 * choice is kept in QSettings; LanguageToSpeak weighs that choice against a list of wanted
 * languages, which EnvironmentLanguages can supply from the environment, and SpeakLanguage loads
 * the file for the resulting code. The one shared state is the installed translator, owned by this
 * unit and replaced on each call of SpeakLanguage.
 */
#include "translations/language.h"

#include "core/translatable.h"

#include <QCoreApplication>
#include <QSettings>
#include <QTranslator>

#include <memory>

namespace cardcode {
namespace {

const QString LanguageKey = QStringLiteral("language");

// The translator now in use, null when none is. A function-local static is built at the first
// call, not at program start.
std::unique_ptr<QTranslator>& Installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

} // namespace

QList<TLanguageChoice> LanguageChoices()
{
    return {{QString(), QStringLiteral("系統預設 / 系统默认 / System default")},
            {TraditionalChinese, QStringLiteral("繁體中文")},
            {SimplifiedChinese, QStringLiteral("简体中文")},
            {English, QStringLiteral("English")}};
}

QString ChosenLanguage()
{
    const QString code = QSettings().value(LanguageKey).toString();
    for (const TLanguageChoice& choice : LanguageChoices()) {
        // A stored code that is not among the choices counts as no choice, so a hand-edited
        // setting falls back to the system's language.
        if (choice.Code == code) return code;
    }
    return QString();
}

void ChooseLanguage(const QString& code)
{
    QSettings settings;
    if (code.isEmpty()) {
        settings.remove(LanguageKey);
    } else {
        settings.setValue(LanguageKey, code);
    }
}

QString LanguageToSpeak(const QString& chosen, const QStringList& uiLanguages, bool* matched)
{
    if (matched) *matched = true;
    if (!chosen.isEmpty()) return chosen;
    for (QString language : uiLanguages) {
        // Both spellings are accepted: with "fr-FR" then "zh_HK", the first is passed over, the
        // second becomes "zh-HK" and its "HK" part gives zh_TW.
        language.replace(QLatin1Char('_'), QLatin1Char('-'));
        const QStringList parts = language.split(QLatin1Char('-'));
        const QString& base = parts.front();
        if (base == QLatin1String("en")) return English;
        if (base != QLatin1String("zh")) continue;
        // zh-Hant, zh-TW, zh-HK, zh-MO and zh-Hant-HK are written the
        // traditional way; zh, zh-CN, zh-SG and zh-Hans the simplified.
        for (const QString& part : parts.mid(1)) {
            if (part == QLatin1String("Hant") || part == QLatin1String("TW") || part == QLatin1String("HK") ||
                part == QLatin1String("MO")) {
                return TraditionalChinese;
            }
        }
        return SimplifiedChinese;
    }
    if (matched) *matched = false;
    return TraditionalChinese;
}

QStringList EnvironmentLanguages(bool* named)
{
    *named = false;
    QString locale;
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        locale = QString::fromLocal8Bit(qgetenv(variable));
        // A variable that is set but empty counts as unset, and the next one is tried.
        if (!locale.isEmpty()) break;
    }
    if (locale.isEmpty()) return {};
    *named = true;
    // "zh_CN.GB18030@modifier": the language and country only.
    locale = locale.section(QLatin1Char('.'), 0, 0).section(QLatin1Char('@'), 0, 0);
    // LANGUAGE is not consulted here; `named` stays true, which tells this empty list from that of
    // an unset environment.
    if (locale == QLatin1String("C") || locale == QLatin1String("POSIX")) return {};
    QStringList languages = QString::fromLocal8Bit(qgetenv("LANGUAGE")).split(QLatin1Char(':'), Qt::SkipEmptyParts);
    languages << locale;
    return languages;
}

void SpeakLanguage(const QString& code)
{
    std::unique_ptr<QTranslator>& installed = Installed();
    if (installed) QCoreApplication::removeTranslator(installed.get());
    installed.reset();
    SetTextTranslator(nullptr);
    if (code == TraditionalChinese) return;
    // The toolkit-free layers' texts pass through the same translation.
    SetTextTranslator([](const char* context, const char* text) {
        return QCoreApplication::translate(context, text).toStdString();
    });
    auto translator = std::make_unique<QTranslator>();
    // When the file does not load, the new translator is dropped and texts stay as written in the
    // source.
    if (translator->load(QStringLiteral(":/translations/cardcode_") + code + QStringLiteral(".qm"))) {
        QCoreApplication::installTranslator(translator.get());
        installed = std::move(translator);
    }
}

} // namespace cardcode
