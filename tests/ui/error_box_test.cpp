/*
 * Pins down the wording of the error box from both ends. The first two tests call the pure text
 * functions for message and title with tables of inputs. The last one opens a real modal box and
 * reads its label from a timer callback, because ShowError does not return until the box is
 * closed.
 */
#include "ui/error_box.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

namespace cardcode {
namespace {

TEST(ErrorBoxText, AddsAFullStopOnlyAfterCharactersSortingAfterIt)
{
    // The last character decides: '/' is 0x2F, just past '.' at 0x2E, so it gains a full stop,
    // while ',' at 0x2C and ')' at 0x29 do not. An empty message stays empty.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"'12ab' is not a valid integer value", "'12ab' is not a valid integer value."},
        {"Division by zero", "Division by zero."},
        {"'37' is not a valid base, use 2 to 36", "'37' is not a valid base, use 2 to 36."},
        {"卡號錯誤", "卡號錯誤."},
        {"ends/", "ends/."},
        {"ends.", "ends."},
        {"ends ", "ends "},
        {"ends!", "ends!"},
        {"ends,", "ends,"},
        {"(ends)", "(ends)"},
        {"'ends'", "'ends'"},
        {"", ""},
    };
    for (const auto& [message, shown] : cases) {
        EXPECT_EQ(ErrorBoxText(QString::fromUtf8(message)), QString::fromUtf8(shown)) << message;
    }
}

TEST(ApplicationTitle, IsTheProgramNameUpToItsFirstDotWithTheRestInLowerCase)
{
    EXPECT_EQ(ApplicationTitle("/usr/bin/cardcode"), "cardcode");
    // The directory goes first, then all from the first dot on, leaving CardCode; the first letter
    // keeps its case and the rest is lowered.
    EXPECT_EQ(ApplicationTitle("/opt/CardCode.Tool.EXE"), "Cardcode");
    EXPECT_EQ(ApplicationTitle("E1_20220310.EXE"), "E1_20220310");
    EXPECT_EQ(ApplicationTitle("/x/rFID"), "rfid");
}

// The message quotes what the operator typed: markup in it is shown as typed,
// never rendered, and a picture it names is never loaded.
TEST(MessageErrorBox, ShowsTheMessageAsPlainText)
{
    const QString message = "'<b>12</b><img src=\"/dev/zero\">ab' is not a valid integer value.";
    QString shownText;
    Qt::TextFormat shownFormat = Qt::AutoText;
    // Must be queued before ShowError: the timer fires inside the box's own event loop, and
    // accept() there is what lets ShowError return.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        const auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        ASSERT_NE(label, nullptr);
        shownText = label->text();
        shownFormat = label->textFormat();
        box->accept();
    });
    TMessageErrorBox().ShowError("cardcode", message);
    EXPECT_EQ(shownText, message);
    EXPECT_EQ(shownFormat, Qt::PlainText);
}

} // namespace
} // namespace cardcode
