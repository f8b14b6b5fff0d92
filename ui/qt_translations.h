#pragma once

class QLocale;
class QTranslator;

namespace cardcode {

// Qt's own words in its dialogs (a file dialog's "Look in" and "Cancel", a
// message box's "Yes" and "No") in the language given (the program's, or
// the desktop's where the program has no translation for it): from the
// translations folder beside the program (the Windows release ships Qt's
// Traditional and Simplified Chinese there), else from Qt's own (Debian's
// qt6-translations-l10n). Returns the translator installed, owned by the
// application, or none when no translation for the language was found.
QTranslator* InstallQtTranslations(const QLocale& language);

} // namespace cardcode
