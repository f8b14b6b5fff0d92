#pragma once

#include <QString>
#include <QStringList>

namespace cardcode {

// The languages cardcode speaks, by the name its translation files carry.
// Traditional Chinese is the one the program is written in: it has no
// translation to load.
inline const QString TraditionalChinese = QStringLiteral("zh_TW");
inline const QString SimplifiedChinese = QStringLiteral("zh_CN");
inline const QString English = QStringLiteral("en");

// Each language the operator can choose, in its own words; an empty code is
// the system's language.
struct TLanguageChoice {
    QString Code;
    QString Name;
};
QList<TLanguageChoice> LanguageChoices();

// The language the operator chose (empty for the system's), kept in the
// application's settings (cardcode-convert reads the window's).
QString ChosenLanguage();
void ChooseLanguage(const QString& code);

// The language to speak: the one chosen, or else the first of the system's
// UI languages (most wanted first, as QLocale::uiLanguages() gives them)
// that cardcode has a translation for; Traditional Chinese for the Chinese
// written that way (Taiwan, Hong Kong, Macau) and when none fits. `matched`
// says whether the choice or a system language named it.
QString LanguageToSpeak(const QString& chosen, const QStringList& uiLanguages, bool* matched = nullptr);

// The languages the environment names for messages, as a command line
// takes them on any system: LANGUAGE's list, then the first of LC_ALL,
// LC_MESSAGES and LANG that is set ("zh_CN.UTF-8" gives "zh_CN"); none for
// the C and POSIX locales. Empty, and `named` false, when none of them is
// set, as on most Windows systems, where the system's own settings speak.
QStringList EnvironmentLanguages(bool* named);

// Installs the translation of the language into the application (nothing
// for Traditional Chinese), replacing the one installed before.
void SpeakLanguage(const QString& code);

} // namespace cardcode
