/*
 * Loads Qt's own translations for a language from the first of two folders that has them, and
 * installs them in the application.
 */
#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace cardcode {
namespace {

QString QtTranslationsFolder()
{
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    return QLibraryInfo::path(QLibraryInfo::TranslationsPath);
#else
    return QLibraryInfo::location(QLibraryInfo::TranslationsPath);
#endif
}

} // namespace

QTranslator* InstallQtTranslations(const QLocale& language)
{
    // The application object must exist by now; as the parent it deletes the translator with
    // itself.
    auto* translator = new QTranslator(QCoreApplication::instance());
    const QString besideProgram = QCoreApplication::applicationDirPath() + QStringLiteral("/translations");
    for (const QString& folder : {besideProgram, QtTranslationsFolder()}) {
        // Looks for names such as qtbase_zh_TW.qm, then for less specific ones.
        if (translator->load(language, QStringLiteral("qtbase"), QStringLiteral("_"), folder)) {
            QCoreApplication::installTranslator(translator);
            return translator;
        }
    }
    delete translator;
    return nullptr;
}

} // namespace cardcode
