#include "window_fixture.h"

#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>

namespace cardcode {
namespace {

QString Utf8(const char* text) { return QString::fromUtf8(text); }

// The reader is a keyboard: its digits and Enter go to whichever control
// has the focus, never to one it chose.
class NextCard : public WindowTest {
protected:
    void Scan(const QString& card)
    {
        QWidget* focused = QApplication::focusWidget();
        ASSERT_NE(focused, nullptr);
        QTest::keyClicks(focused, card);
        QTest::keyClick(focused, Qt::Key_Return);
    }

    QString NewestLogLine() { return Text("Memo1").split('\n').last(); }

    QTemporaryDir folder;
};

TEST_F(NextCard, ACardScannedRightAfterAButtonIsConverted)
{
    const QString savedLog = folder.filePath(QStringLiteral("log.txt"));
    struct Command {
        const char* button;
        std::function<void()> inDialog;
        const char* card;
        const char* line;
    };
    const std::vector<Command> commands = {
        {"clear", nullptr, "42", "0000000042  轉成  00000:00042"},
        {"save", [] { WhenModal([](QWidget* dialog) { QTest::keyClick(dialog, Qt::Key_Escape); }); }, "1234567890",
         "1234567890  轉成  18838:00722"},
        {"save", [savedLog] {
             WhenModal([savedLog](QWidget* dialog) {
                 auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
                 name->setText(savedLog);
                 QTest::keyClick(name, Qt::Key_Return);
             });
         }, "4294967295", "4294967295  轉成  65535:65535"},
        {"btnStart", nullptr, "255", "0000000255  轉成  00000:00255"},
    };
    for (const Command& command : commands) {
        if (command.inDialog) command.inDialog();
        QTest::mouseClick(&Find(command.button), Qt::LeftButton);
        // Offscreen there is no window manager to give the activation back
        // to the window as a dialog closes.
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        Scan(command.card);
        EXPECT_EQ(NewestLogLine(), Utf8(command.line)) << command.button;
        EXPECT_EQ(Text("ediIn"), "") << command.button;
    }
    EXPECT_TRUE(QFile::exists(savedLog));
    EXPECT_TRUE(errors.shown.isEmpty());
}

TEST_F(NextCard, ACardScannedAfterAnErrorReplacesTheBadText)
{
    // The bad text reaches Start with the reader's Enter, or it is typed and
    // 開始 clicked.
    struct Failure {
        const char* how;
        std::function<void()> start;
        const char* nextCard;
        const char* line;
    };
    const std::vector<Failure> failures = {
        {"Enter", [this] { Scan("12ab"); }, "42", "0000000042  轉成  00000:00042"},
        {"btnStart", [this] {
             QTest::keyClicks(QApplication::focusWidget(), "12ab");
             QTest::mouseClick(&Find("btnStart"), Qt::LeftButton);
         }, "1234567890", "1234567890  轉成  18838:00722"},
    };
    for (const Failure& failure : failures) {
        errors.shown.clear();
        failure.start();
        ASSERT_EQ(errors.shown.size(), 1) << failure.how;
        EXPECT_EQ(Text("ediIn"), "12ab") << failure.how;

        Scan(failure.nextCard);
        EXPECT_EQ(errors.shown.size(), 1) << failure.how;
        EXPECT_EQ(NewestLogLine(), Utf8(failure.line)) << failure.how;
        EXPECT_EQ(Text("ediIn"), "") << failure.how;
    }
}

// The buttons sit over the log's lower edge, where they have always been;
// the newest line, where repeats are reported, shows above them.
TEST_F(NextCard, TheNewestLogLineShowsAboveTheButtonsAfterSixtyCards)
{
    for (int card = 1; card <= 60; ++card) Scan(QString::number(900000000 + card));
    Scan("900000030");
    ASSERT_EQ(NewestLogLine(), Utf8("0900000030   重覆 61"));

    auto& memo = Find<QPlainTextEdit>("Memo1");
    const QTextBlock newest = memo.document()->lastBlock();
    QTextCursor start(newest);
    QTextCursor end(newest);
    end.movePosition(QTextCursor::EndOfBlock);
    const int top = memo.viewport()->mapTo(&window, memo.cursorRect(start).topLeft()).y();
    const int bottom = memo.viewport()->mapTo(&window, memo.cursorRect(end).bottomLeft()).y();
    EXPECT_GE(top, memo.viewport()->mapTo(&window, QPoint(0, 0)).y());
    for (const char* button : {"clear", "save"}) {
        EXPECT_LT(bottom, Find(button).mapTo(&window, QPoint(0, 0)).y()) << button;
    }
}

} // namespace
} // namespace cardcode
