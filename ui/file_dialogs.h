#pragma once

#include <QString>

class QWidget;

namespace cardcode {

// The file dialogs start where the operator last opened or saved a file,
// or in Documents the first time: never in the program's own folder, where
// an installed program's user cannot write.
QString StartFolder();
void RememberFolder(const QString& path);

// Asks for a file to save; empty if the operator cancels. A name typed
// without a suffix gets the suffix of the type chosen (filters end "(*.csv)")
// before the dialog asks whether to replace a file of that name.
QString AskSavePath(QWidget* parent, const QString& title, const QString& fileName, const QString& filters,
                    QString* chosenFilter = nullptr);
QString AskOpenPath(QWidget* parent, const QString& title, const QString& filters);

} // namespace cardcode
