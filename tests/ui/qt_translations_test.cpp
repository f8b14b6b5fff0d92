/*
 * Checks that the translator handed back by InstallQtTranslations for Chinese as used in Taiwan
 * really changes the texts of Qt's own widgets. The fixture installs it before the test and takes
 * it out afterwards, and the test builds its dialogs in between, since they take their button and
 * label texts while they are set up.
 */
#include "ui/qt_translations.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTranslator>

#include <gtest/gtest.h>

namespace cardcode {
namespace {

// Qt's own dialogs on a Traditional Chinese desktop, with Debian's
// translations of Qt installed (scripts/setup installs them).
class QtTranslations : public testing::Test {
protected:
    void SetUp() override { translator = InstallQtTranslations(QLocale(QLocale::Chinese, QLocale::Taiwan)); }
    void TearDown() override
    {
        // The fixture owns the translator. Taking it out keeps Chinese texts from leaking into
        // later tests of the same process; if nothing was installed the pointer is null and both
        // calls do nothing.
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }

    QTranslator* translator = nullptr;
};

TEST_F(QtTranslations, AFileDialogAndAMessageBoxSpeakChinese)
{
    ASSERT_NE(translator, nullptr);
    QFileDialog dialog;
    // A native dialog has no Qt child widgets, so the lookups by object name below would find
    // nothing.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    const auto* box = dialog.findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lookInLabel"))->text().toStdString(), "尋找於：");
    EXPECT_EQ(box->button(QDialogButtonBox::Cancel)->text().toStdString(), "取消");
    EXPECT_EQ(box->button(QDialogButtonBox::Save)->text().toStdString(), "儲存(&S)");

    QDialogButtonBox answers(QDialogButtonBox::Yes | QDialogButtonBox::No);
    EXPECT_EQ(answers.button(QDialogButtonBox::Yes)->text().toStdString(), "是(&Y)");
    EXPECT_EQ(answers.button(QDialogButtonBox::No)->text().toStdString(), "否(&N)");
}

} // namespace
} // namespace cardcode
