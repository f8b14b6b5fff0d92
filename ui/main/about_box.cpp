/*
 * Builds a message box, adds a language choice to the box's own layout and runs it modally. A new
 * choice goes to ChooseLanguage the moment it is made, not when OK is pressed, so closing the box
 * does not take it back.
 */
#include "ui/main/about_box.h"

#include "translations/language.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>

namespace cardcode {

void ShowAboutBox(QWidget* parent)
{
    QMessageBox box(QMessageBox::Information, QCoreApplication::translate("cardcode::TFRMTEST", "關於 RFID 轉碼工具"),
                    QCoreApplication::translate("cardcode::TFRMTEST",
                                                "RFID 轉碼工具 (cardcode) %1\n\n"
                                                "把門禁卡號轉成門禁機、管理軟體與手機 App 使用的格式。\n"
                                                "Converts RFID card numbers into the formats access-control devices expect.\n\n"
                                                "授權 Licence: MIT\nQt %2")
                        .arg(QStringLiteral(CARDCODE_VERSION), QString::fromLatin1(qVersion())),
                    QMessageBox::Ok, parent);
    // As Qt's own About box: the window's icon, when it has one.
    const QIcon icon = parent ? parent->windowIcon() : QIcon();
    // The pixmap replaces the Information icon, which stays when there is no parent or the parent
    // has no icon.
    if (!icon.isNull()) box.setIconPixmap(icon.pixmap(32, 32));

    // Labelled in the three languages, each language in its own words: the
    // operator finds it whichever one the box speaks now.
    auto* languages = new QComboBox(&box);
    languages->setObjectName(QStringLiteral("cmbLanguage"));
    for (const TLanguageChoice& choice : LanguageChoices()) languages->addItem(choice.Name, choice.Code);
    // Selected before the signal is connected, so that opening the box neither stores a choice nor
    // shows the note. A code missing from the list gives -1, which leaves the selection empty.
    languages->setCurrentIndex(languages->findData(ChosenLanguage()));
    auto* label = new QLabel(QStringLiteral("語言 / 语言 / Language:"), &box);
    label->setBuddy(languages);
    auto* note = new QLabel(&box);
    note->setObjectName(QStringLiteral("lblLanguageNote"));
    QObject::connect(languages, QOverload<int>::of(&QComboBox::currentIndexChanged), &box, [languages, note] {
        ChooseLanguage(languages->currentData().toString());
        note->setText(QStringLiteral("下次啟動時生效 / 下次启动时生效 / Takes effect at the next start"));
    });
    // The cast relies on QMessageBox laying itself out in a QGridLayout. The row count is read
    // once, before the additions make it grow, so the three controls land in consecutive rows
    // below the box's own content.
    auto* grid = static_cast<QGridLayout*>(box.layout());
    const int row = grid->rowCount();
    grid->addWidget(label, row, 0, 1, grid->columnCount());
    grid->addWidget(languages, row + 1, 0, 1, grid->columnCount());
    grid->addWidget(note, row + 2, 0, 1, grid->columnCount());
    box.exec();
}

} // namespace cardcode
