/*
 * Drives the save button and the About box of a real window through their modal dialogs, then
 * checks the file, the log, the recorded errors and the kept language. What to do in a dialog is
 * handed to WhenModal before the click or trigger that opens it, because the dialog has been
 * answered by the time that call returns. The temporary folder takes the saved files. The language
 * test also relies on the choice outliving the box, and ends by going back to the system's
 * language.
 */
#include "window_fixture.h"

#include "translations/language.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>

namespace cardcode {
namespace {

class SaveAndAbout : public WindowTest {
protected:
    void ConvertTwoCards()
    {
        for (const char* card : {"42", "1234567890"}) {
            Find<QLineEdit>("ediIn").setText(QString::fromLatin1(card));
            PressEnter("ediIn");
        }
    }

    // Puts the file's name into the save dialog and presses Enter there.
    void SaveThroughTheDialog(const QString& path)
    {
        // Prepared before the click: the callers look at the file as soon as the click returns.
        WhenModal([path](QWidget* dialog) {
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            ASSERT_TRUE(name);
            name->setText(path);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::mouseClick(&Find("save"), Qt::LeftButton);
    }

    QTemporaryDir folder;
};

TEST_F(SaveAndAbout, SaveWritesTheLogAsShownInUtf8)
{
    ConvertTwoCards();
    const QString path = folder.filePath(QStringLiteral("today.txt"));
    SaveThroughTheDialog(path);

    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QString expected = Text("Memo1") + "\n";
    // Carriage returns are dropped so that the comparison holds whether lines end in CR LF or LF.
    // The saved text has one line end more than the log shows.
    EXPECT_EQ(QString::fromUtf8(saved.readAll()).remove('\r'), expected);
    EXPECT_TRUE(errors.shown.isEmpty());
}

TEST_F(SaveAndAbout, CancellingTheSaveDialogChangesNothing)
{
    ConvertTwoCards();
    const QString before = Text("Memo1");
    WhenModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); });
    QTest::mouseClick(&Find("save"), Qt::LeftButton);
    EXPECT_EQ(Text("Memo1"), before);
    // The folder is new for this test, so a single stray file would show.
    EXPECT_TRUE(QDir(folder.path()).isEmpty());
    EXPECT_TRUE(errors.shown.isEmpty());
}

TEST_F(SaveAndAbout, ASaveThatFailsSaysWhyAndLeavesNoFile)
{
    ConvertTwoCards();
    // The missing parent folder makes the file impossible to create. SaveLog is called directly,
    // so no dialog gets a chance to refuse the path first.
    const QString path = folder.filePath(QStringLiteral("no-such-folder/log.txt"));
    EXPECT_FALSE(window.SaveLog(path));
    ASSERT_EQ(errors.shown.size(), 1);
    EXPECT_TRUE(errors.shown[0].contains(path)) << errors.shown[0].toStdString();
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(SaveAndAbout, AboutNamesTheToolItsVersionLicenceAndQt)
{
    QString shown;
    WhenModal([&shown](QWidget* box) {
        // The text is copied out while the box is still open; Enter then closes it. The cast is
        // unchecked and needs the box to be a QMessageBox.
        shown = static_cast<QMessageBox*>(box)->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    Find<QAction>("N1").trigger();
    EXPECT_TRUE(shown.contains("cardcode")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(CARDCODE_VERSION));
    EXPECT_TRUE(shown.contains("MIT"));
    EXPECT_TRUE(shown.contains(QString::fromLatin1("Qt ") + qVersion()));
}

// The language chosen in the About box is kept, says when it takes effect,
// and is the one the next start speaks whatever the system's.
TEST_F(SaveAndAbout, TheLanguageChosenInAboutIsKeptForTheNextStart)
{
    const struct {
        const char* name;
        QString code;
    } choices[] = {{"English", English}, {"简体中文", SimplifiedChinese}, {"繁體中文", TraditionalChinese}};
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.name);
        QString note;
        WhenModal([&](QWidget* box) {
            auto* languages = box->findChild<QComboBox*>(QStringLiteral("cmbLanguage"));
            languages->setCurrentIndex(languages->findText(QString::fromUtf8(choice.name)));
            // Read after the new entry is selected and before Enter closes the box, so it is the
            // note as it stands for the new choice.
            note = box->findChild<QLabel*>(QStringLiteral("lblLanguageNote"))->text();
            QTest::keyClick(box, Qt::Key_Return);
        });
        Find<QAction>("N1").trigger();
        EXPECT_TRUE(note.contains(QStringLiteral("Takes effect at the next start"))) << note.toStdString();
        EXPECT_EQ(ChosenLanguage(), choice.code);
        // The system's list offers German and Taiwan's Chinese, so an answer of English or
        // Simplified Chinese can only come from the kept choice.
        EXPECT_EQ(LanguageToSpeak(ChosenLanguage(), {QStringLiteral("de-DE"), QStringLiteral("zh-TW")}), choice.code);
    }

    // Back to the system's language: the box shows it chosen, and the
    // system's languages decide again.
    QString shownChoice;
    WhenModal([&](QWidget* box) {
        auto* languages = box->findChild<QComboBox*>(QStringLiteral("cmbLanguage"));
        // Entry 0 is the system's default, as the text read at the next opening confirms.
        languages->setCurrentIndex(0);
        QTest::keyClick(box, Qt::Key_Return);
    });
    Find<QAction>("N1").trigger();
    // A second box is opened because only a new one shows what was kept, rather than what was just
    // selected.
    WhenModal([&](QWidget* box) {
        shownChoice = box->findChild<QComboBox*>(QStringLiteral("cmbLanguage"))->currentText();
        QTest::keyClick(box, Qt::Key_Return);
    });
    Find<QAction>("N1").trigger();
    EXPECT_EQ(shownChoice.toStdString(), "系統預設 / 系统默认 / System default");
    EXPECT_EQ(ChosenLanguage(), QString());
    // The last language chosen in the loop was Traditional Chinese, so English here must come from
    // the system's list.
    EXPECT_EQ(LanguageToSpeak(ChosenLanguage(), {QStringLiteral("en-GB")}), English);
}

} // namespace
} // namespace cardcode
