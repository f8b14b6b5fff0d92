/*
 * Presents cards to a real window and compares its fields, log, counters, sounds and error boxes
 * with exact expected values. A Start first plays its sounds and fills the input echo, the length
 * and the card forms, then the renderings in number bases, then the log and counters, and last
 * empties the input. The failure tests depend on that order: what comes before the failing step is
 * new, what comes after keeps its old value. Several tests therefore convert a good card first, so
 * that old values can be told from new ones.
 */
#include "window_fixture.h"

#include "ui/cl_colors.h"

#include <QApplication>
#include <QClipboard>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>

namespace cardcode {
namespace {

using Strings = std::vector<std::string>;

// Written as TRecordingSounds writes them, and compared with their order.
const Strings StartSounds = {"system 0", "system 16", "tone 3184 10", "tone 3784 30"};
const Strings DoubleTone = {"tone 384 80", "tone 584 80"};

// The left operand is taken by value, so the constants stay as they are when steps add them up.
Strings operator+(Strings a, const Strings& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

QString Utf8(const char* text) { return QString::fromUtf8(text); }

class StartAction : public WindowTest {
protected:
    // Replaces the input the way an operator does: select all, type, Enter.
    void Present(const QString& card)
    {
        QWidget& input = Find("ediIn");
        input.setFocus();
        QTest::keyClick(&input, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(&input, Qt::Key_Delete);
        for (const QChar c : card) QTest::keyClick(&input, c.toLatin1());
        // Cleared after the typing, so what is left in the list comes from Enter alone.
        sounds.played.clear();
        PressEnter("ediIn");
    }

    QStringList LogLines() { return Text("Memo1").split('\n'); }

    // The error box is titled with the program's file name up to its first dot, in lower case, so
    // the expected title follows the name of the running test program.
    QString BoxTitle() { return QFileInfo(QCoreApplication::applicationFilePath()).baseName().toLower(); }
};

TEST_F(StartAction, EnterInTheInitialWindowConvertsItsCard)
{
    PressEnter("ediIn");
    EXPECT_EQ(sounds.played, StartSounds);
    EXPECT_EQ(Text("ediOut1"), Utf8("已輸入:1234567890"));
    EXPECT_EQ(Background("ediOut1"), *ColorByName("cl3DLight"));
    EXPECT_EQ(Text("_X_HEX1_1"), "10");
    EXPECT_EQ(Text("ediOut2"), "1234567890");
    EXPECT_EQ(Text("ediOut3"), "150,00722");
    // 1234567890 is 499602D2 in hex. The upper half 4996 is 18838 and the lower half 02D2 is 722;
    // the form above takes only the byte 96, which is 150, before the comma.
    EXPECT_EQ(Text("ediOut4"), "18838:00722");
    // The same four bytes in reverse order, D2029649: D202 is 53762 and 9649 is 38473.
    EXPECT_EQ(Text("ediOut5"), "53762,38473");
    EXPECT_EQ(Text("_AA01"), Utf8("手機APP讀出的數字:D2029649"));
    EXPECT_EQ(Text("_AA02"), Utf8("反碼10D:  3523384905"));
    EXPECT_EQ(Text("_AA03"), Utf8("卡威門禁機:09831122"));
    EXPECT_EQ(Text("_AA04"), Utf8("反碼8D1:00393938"));
    EXPECT_EQ(Text("_AA05"), Utf8("反碼8D2:00169545"));
    EXPECT_EQ(Text("_AA06"), Utf8("反推碼用:303910932"));
    EXPECT_EQ(Text("_AA07"), Utf8("反推碼用:12944738610"));
    EXPECT_EQ(Text("_X_HEX1_2"), "1234567890");
    EXPECT_EQ(Text("_X_HEX2_2"), "1001001100101100000001011010010");
    EXPECT_EQ(Text("_X_HEX3"), "10012001001112202200");
    EXPECT_EQ(Text("_X_HEX12"), Utf8("電腦簡易碼:KF12OI"));
    EXPECT_EQ(LogLines(), QStringList({Utf8("記錄:"), Utf8("1234567890  轉成  18838:00722")}));
    EXPECT_EQ(Text("Memo_A02"), Utf8("轉換1次"));
    EXPECT_EQ(Text("Memo_A03"), Utf8("重覆___次"));
    EXPECT_EQ(Text("ediIn"), "");
    EXPECT_EQ(Background("ediIn"), *ColorByName("clYellow"));
    EXPECT_TRUE(errors.shown.isEmpty());
}

TEST_F(StartAction, TypedDigitsAndEnterConvertAsTheReaderDoes)
{
    Present("4294967295");
    // 4294967295 is FFFFFFFF, the largest number of 32 bits, so both halves reach 65535.
    EXPECT_EQ(Text("ediOut4"), "65535:65535");
    EXPECT_EQ(Text("_X_HEX12"), Utf8("電腦簡易碼:1Z141Z3"));
    EXPECT_EQ(LogLines().last(), Utf8("4294967295  轉成  65535:65535"));
    EXPECT_EQ(Text("ediIn"), "");
}

TEST_F(StartAction, EnterOnTheEmptiedFieldConvertsTheDefaultCard)
{
    PressEnter("ediIn");
    // The first Enter emptied the field, so this one finds no input and falls back to the default
    // card.
    PressEnter("ediIn");
    EXPECT_EQ(Text("ediOut1"), Utf8("已輸入:0123456789"));
    EXPECT_EQ(Text("ediOut2"), "0123456789");
    // The rendering comes from the number and loses the leading zero that the ten-digit form
    // keeps.
    EXPECT_EQ(Text("_X_HEX1_2"), "123456789");
    EXPECT_EQ(LogLines().last(), Utf8("0123456789  轉成  01883:52501"));
    EXPECT_EQ(Text("ediIn"), "");
}

TEST_F(StartAction, TextThatIsNoNumberStopsAtTheRenderingsWithTheErrorBox)
{
    PressEnter("ediIn");
    Present("12ab");
    EXPECT_EQ(sounds.played, StartSounds);
    EXPECT_EQ(Text("ediOut1"), Utf8("已輸入:12ab"));
    EXPECT_EQ(Text("_X_HEX1_1"), "4");
    // The card form has already moved on to the default card, while the renderings below still
    // show the card before. The bad text stays in the input and no line is logged.
    EXPECT_EQ(Text("ediOut2"), "0123456789");
    EXPECT_EQ(Text("_X_HEX1_2"), "1234567890");
    EXPECT_EQ(Text("_X_HEX12"), Utf8("電腦簡易碼:KF12OI"));
    EXPECT_EQ(errors.shown, QStringList{BoxTitle() + "|'12ab' is not a valid integer value."});
    EXPECT_EQ(LogLines().size(), 2);
    EXPECT_EQ(Text("ediIn"), "12ab");
}

TEST_F(StartAction, BaseZeroDividesByZeroAfterTheDecimalRendering)
{
    PressEnter("ediIn");
    Find<QLineEdit>("_X_HEX2_1").setText("0");
    Present("255");
    EXPECT_EQ(Text("_X_HEX1_2"), "255");
    // Still the binary digits of 1234567890: base 10 was rendered before the division failed, base
    // 0 never got a result.
    EXPECT_EQ(Text("_X_HEX2_2"), "1001001100101100000001011010010");
    EXPECT_EQ(errors.shown, QStringList{BoxTitle() + "|Division by zero."});
    EXPECT_EQ(LogLines().size(), 2);
    EXPECT_EQ(Text("ediIn"), "255");

    // Nothing to divide: every rendering is empty and the card is logged.
    errors.shown.clear();
    Present("0");
    EXPECT_TRUE(errors.shown.isEmpty());
    EXPECT_EQ(Text("_X_HEX1_2"), "");
    EXPECT_EQ(Text("_X_HEX12"), Utf8("電腦簡易碼:"));
    EXPECT_EQ(LogLines().size(), 3);

    // A base that is no number fails even then.
    Find<QLineEdit>("_X_HEX2_1").setText("two");
    // The base is read as a number before any dividing, so a card of 0 does not get past it.
    Present("0");
    EXPECT_EQ(errors.shown, QStringList{BoxTitle() + "|'two' is not a valid integer value."});
}

TEST_F(StartAction, BasesWithoutDigitsAreReportedNotHung)
{
    for (const char* base : {"1", "37", "-99"}) {
        errors.shown.clear();
        Find<QLineEdit>("_X_HEX2_1").setText(base);
        Present("12345");
        EXPECT_EQ(errors.shown, QStringList{BoxTitle() + "|'" + base + "' is not a valid base, use 2 to 36."});
    }
    Find<QLineEdit>("_X_HEX2_1").setText("-16");
    Present("255");
    // 255 divided by -16 gives -15 and remainder 15. The remainder is the digit F, and the
    // negative quotient yields no further digit.
    EXPECT_EQ(Text("_X_HEX2_2"), "F");
}

TEST_F(StartAction, ACardBeyondTwelveHexDigitsIsFlaggedAndTheDefaultConverted)
{
    // This is 2 to the power 48, a 1 with twelve zeros in hex and so the smallest number of
    // thirteen hex digits. The card forms and the log use the default card, but the renderings
    // keep the number typed.
    Present("281474976710656");
    EXPECT_EQ(Text("ediOut1"), Utf8("錯誤:281474976710656"));
    EXPECT_EQ(Background("ediOut1"), *ColorByName("clYellow"));
    EXPECT_EQ(Text("_X_HEX1_1"), "15");
    EXPECT_EQ(Text("ediOut2"), "0123456789");
    EXPECT_EQ(Text("_X_HEX1_2"), "281474976710656");
    EXPECT_EQ(Text("_X_HEX12"), Utf8("電腦簡易碼:2RRVTHNXTS"));
    EXPECT_EQ(LogLines().last(), Utf8("0123456789  轉成  01883:52501"));

    // One less is twelve times F, which still fits and is not flagged.
    Present("281474976710655");
    EXPECT_EQ(Background("ediOut1"), *ColorByName("cl3DLight"));
}

TEST_F(StartAction, RepeatedCardsFollowTheLogRuleInTheWindow)
{
    const QString L = Utf8("1234567890  轉成  18838:00722");
    const QString M = Utf8("0000000042  轉成  00000:00042");
    // The number in a repeat line is that line's own index in the log, counting the header as 0.
    // With the header, L, R(2), R(3) and M in place, the next repeat lands at index 5.
    const auto R = [](int index) { return Utf8("1234567890   重覆 ") + QString::number(index); };
    struct Step {
        const char* card;
        QStringList lines;
        const char* conversions;
        Strings sounds;
    };
    // Each step builds on the log the one before it left, so their order matters. The third and
    // fifth cards find more than one earlier line of their own, yet sound a single double tone.
    const std::vector<Step> steps = {
        {"1234567890", {Utf8("記錄:"), L}, "轉換1次", StartSounds},
        {"1234567890", {Utf8("記錄:"), L, R(2)}, "轉換2次", StartSounds + DoubleTone},
        {"1234567890", {Utf8("記錄:"), L, R(2), R(3)}, "轉換3次", StartSounds + DoubleTone},
        {"42", {Utf8("記錄:"), L, R(2), R(3), M}, "轉換4次", StartSounds},
        {"1234567890", {Utf8("記錄:"), L, R(2), R(3), M, R(5)}, "轉換5次", StartSounds + DoubleTone},
    };
    for (const Step& step : steps) {
        Present(step.card);
        EXPECT_EQ(LogLines(), step.lines);
        EXPECT_EQ(Text("Memo_A02"), Utf8(step.conversions));
        EXPECT_EQ(sounds.played, step.sounds);
    }
    EXPECT_EQ(Text("Memo_A03"), Utf8("重覆x次"));
}

TEST_F(StartAction, LinesTypedIntoTheLogTakePartAndNeverHangTheScan)
{
    auto& memo = Find<QPlainTextEdit>("Memo1");
    memo.setFocus();
    QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
    // Pasted by hand: the report line that, as the rule is written, would
    // be appended and deleted at the same place for ever.
    memo.textCursor().insertText(Utf8("\n1234567890  轉成  18838:00722\n1234567890   重覆 3"));
    Present("1234567890");
    // The pasted report stands at index 2 but says 3. The new repeat lands at index 3 and so has
    // the very same text, which is why two equal lines are expected.
    const QString R3 = Utf8("1234567890   重覆 3");
    EXPECT_EQ(LogLines(), QStringList({Utf8("記錄:"), Utf8("1234567890  轉成  18838:00722"), R3, R3}));
    EXPECT_EQ(sounds.played, StartSounds + DoubleTone + DoubleTone);
}

TEST_F(StartAction, AnEmptiedLogTakesOneLineAndKeepsTheInput)
{
    Find<QPlainTextEdit>("Memo1").clear();
    Present("42");
    // With no header line the card becomes the only line. The conversion counter keeps its
    // placeholder and the input is not emptied, unlike after a normal Start.
    EXPECT_EQ(Text("Memo1"), Utf8("0000000042  轉成  00000:00042"));
    EXPECT_EQ(Text("Memo_A02"), Utf8("轉換___次"));
    EXPECT_EQ(Text("ediIn"), "42");
}

TEST_F(StartAction, EnterInTheLogConvertsThenBreaksTheLineAtTheCaret)
{
    auto& memo = Find<QPlainTextEdit>("Memo1");
    memo.setFocus();
    sounds.played.clear();
    PressEnter("Memo1");
    EXPECT_EQ(sounds.played, StartSounds);
    // The line break comes after the logged card, so the caret was at the end of the log by then.
    // The card is the one the window starts with in its input.
    EXPECT_EQ(Text("Memo1"), Utf8("記錄:\n1234567890  轉成  18838:00722\n"));
    EXPECT_EQ(Text("ediIn"), "");
}

TEST_F(StartAction, EnterOnAButtonPressesThatButtonInstead)
{
    Find("btnStart").setFocus();
    PressEnter("btnStart");
    EXPECT_EQ(sounds.played, StartSounds);
    // The header and one card: Enter on the button converted once, not twice.
    EXPECT_EQ(LogLines().size(), 2);

    sounds.played.clear();
    Find("save").setFocus();
    // The callback writes to this local by reference, which works because the dialog is finished
    // before PressEnter returns.
    bool saveDialogShown = false;
    WhenModal([&](QWidget* modal) {
        saveDialogShown = qobject_cast<QFileDialog*>(modal) != nullptr;
        QTest::keyClick(modal, Qt::Key_Escape);
    });
    PressEnter("save");
    EXPECT_TRUE(saveDialogShown);
    // Silence shows that Enter did not start a conversion besides opening the dialog.
    EXPECT_TRUE(sounds.played.empty());

    Find("clear").setFocus();
    PressEnter("clear");
    EXPECT_EQ(sounds.played, Strings{"tone 3384 200"});
    EXPECT_EQ(Text("Memo1"), Utf8("記錄  03:45"));

    sounds.played.clear();
    // Comes last because it hides the window the earlier parts need.
    Find("btnClose").setFocus();
    PressEnter("btnClose");
    EXPECT_EQ(sounds.played, Strings{"tone 2384 50"});
    EXPECT_FALSE(window.isVisible());
}

TEST_F(StartAction, ClearLeavesTheTimeStampedHeaderAndKeepsTheCounters)
{
    PressEnter("ediIn");
    sounds.played.clear();
    QTest::mouseClick(&Find("clear"), Qt::LeftButton);
    EXPECT_EQ(sounds.played, Strings{"tone 3384 200"});
    EXPECT_EQ(Text("Memo1"), Utf8("記錄  03:45"));
    EXPECT_EQ(Text("Memo_A02"), Utf8("轉換1次"));
    Present("1234567890");
    // The same card is logged as new, because repeats are looked for in the log's text and
    // clearing removed the earlier line. The counter is kept apart from the log and survives.
    EXPECT_EQ(LogLines(), QStringList({Utf8("記錄  03:45"), Utf8("1234567890  轉成  18838:00722")}));
}

TEST_F(StartAction, QClosesTheWindowWithoutAnErrorBox)
{
    Present("q");
    EXPECT_EQ(Text("ediOut1"), Utf8("已輸入:q"));
    EXPECT_TRUE(errors.shown.isEmpty());
    // The window closes only once events are processed, so Enter is handled to its end while the
    // window is still up.
    EXPECT_TRUE(window.isVisible());
    QCoreApplication::processEvents();
    EXPECT_FALSE(window.isVisible());
}

TEST_F(StartAction, AFailureAbandonsTheEnterKeyInTheLogToo)
{
    Find<QLineEdit>("ediIn").setText("12ab");
    auto& memo = Find<QPlainTextEdit>("Memo1");
    memo.setFocus();
    const QString before = Text("Memo1");
    PressEnter("Memo1");
    EXPECT_EQ(errors.shown, QStringList{BoxTitle() + "|'12ab' is not a valid integer value."});
    // Neither a log line nor the line break of the key itself was added.
    EXPECT_EQ(Text("Memo1"), before);
}

// A line break the operator makes in the log is a line of the log: Shift+Enter
// converts and breaks the line as Enter does, so a repeat is still found.
TEST_F(StartAction, ShiftEnterInTheLogConvertsAndBreaksTheLine)
{
    auto& memo = Find<QPlainTextEdit>("Memo1");
    memo.setFocus();
    QTest::keyClick(&memo, Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(sounds.played, StartSounds);
    EXPECT_EQ(Text("Memo1"), Utf8("記錄:\n1234567890  轉成  18838:00722\n"));
    EXPECT_FALSE(Text("Memo1").contains(QChar::LineSeparator));

    Present("1234567890");
    // The empty line left by the break does not raise the number: after the header and the first
    // card the repeat is still at index 2.
    EXPECT_EQ(LogLines().last(), Utf8("1234567890   重覆 2"));
}

// Ctrl+Enter and Alt+Enter type no carriage return, so they convert nothing.
TEST_F(StartAction, CtrlOrAltEnterIsNotEnter)
{
    for (const auto modifier : {Qt::ControlModifier, Qt::AltModifier}) {
        for (const char* control : {"ediIn", "Memo1"}) {
            Find(control).setFocus();
            QTest::keyClick(&Find(control), Qt::Key_Return, modifier);
            EXPECT_TRUE(sounds.played.empty()) << control;
        }
    }
    EXPECT_EQ(LogLines(), QStringList{Utf8("記錄:")});
}

// A paste far beyond what the field holds is cut at its 32,767 characters,
// and never converted as the card its first part would make.
TEST_F(StartAction, ALongPasteIsCutAndSaidToBe)
{
    const std::vector<std::pair<const char*, QString>> pastes = {
        {"ediIn", QString(40000, '0') + "42"},
        {"_X_HEX2_1", QString(40000, ' ') + "16"},
    };
    for (const auto& [field, paste] : pastes) {
        errors.shown.clear();
        QApplication::clipboard()->setText(paste);
        auto& edit = Find<QLineEdit>(field);
        edit.setFocus();
        edit.selectAll();
        QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit.text(), paste.left(32767)) << field;
        PressEnter(field);
        // The message quotes only the first 300 characters, followed by an ellipsis.
        const QString quoted = paste.left(300) + Utf8("…");
        EXPECT_EQ(errors.shown,
                  QStringList{BoxTitle() + "|'" + quoted + "' is cut: the field holds at most 32767 characters."});
        // Only the header is there, so the cut text was not logged as a card, nor was the default
        // card when the base was cut.
        EXPECT_EQ(LogLines().size(), 1) << field;
        // Empties the field for the next round, so that the error about the base is not mixed up
        // with a cut card still in the input.
        edit.clear();
    }
}

} // namespace
} // namespace cardcode
