/*
 * Checks the main window around start-up: its texts, colours, places, menu, tab order and focus,
 * how it closes, and what the first card typed does. Each test gets a fresh window from the
 * fixture, already shown and active, which the focus checks depend on. It drives the controls by
 * their object names and reads the results back from the widgets or from the recorded sounds and
 * errors.
 */
#include "window_fixture.h"

#include "ui/cl_colors.h"

#include <QAction>
#include <QApplication>
#include <QInputMethodQueryEvent>
#include <QMenuBar>

#include <algorithm>
#include <utility>
#include <vector>

namespace cardcode {
namespace {

using Strings = std::vector<std::string>;

// The result is dereferenced without a check, so the name must be one that ColorByName knows.
QColor Named(const char* name) { return *ColorByName(QString::fromUtf8(name)); }

TEST_F(WindowTest, StartsWithTheDesignedTextsAndTheFocusInTheInput)
{
    // Text tries a name as a line edit, then as a plain text edit, then as a label, so fields of
    // all three kinds can share one table.
    const std::vector<std::pair<const char*, const char*>> texts = {
        {"ediIn", "1234567890"},
        {"ediOut1", "輸入的數字,最多15碼 281474976710655"},
        {"ediOut2", "SOCA門禁機用的10碼"},
        {"ediOut3", "常用的碼數"},
        {"ediOut4", "唯讀組碼:唯讀卡號"},
        {"ediOut5", "門禁機管理用號碼"},
        {"_X_HEX1_1", "10"},
        {"_X_HEX2_1", "2"},
        {"_X_HEX1_2", "1234567890"},
        {"_X_HEX2_2", "使用專用讀卡器可快速連續輸入"},
        {"_X_HEX3", "可依客戶需求,客製調釋各種碼輸出記錄"},
        {"_X_HEX12", "A8電腦簡易碼:"},
        {"_AA01", "A1手機碼:"},
        {"_AA02", "A2反碼10D:"},
        {"_AA07", "A7反推碼用:"},
        {"Memo1", "記錄:"},
        {"Memo_A02", "轉換___次"},
        {"Memo_A03", "重覆___次"},
    };
    for (const auto& [name, text] : texts) EXPECT_EQ(Text(name), QString::fromUtf8(text)) << name;
    EXPECT_EQ(QApplication::focusWidget(), &Find("ediIn"));
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("  T O :  c a r d c o d e  R F I D 轉 碼 工 具"));
}

TEST_F(WindowTest, InputTurnsYellowOnChangeOnly)
{
    EXPECT_EQ(Background("ediIn"), Named("clWindow"));
    // Writing the text the field already holds is no change, so the colour has to stay. The key
    // typed next changes the text whether it replaces the sample or adds to it.
    Find<QLineEdit>("ediIn").setText("1234567890");
    EXPECT_EQ(Background("ediIn"), Named("clWindow"));
    Type("ediIn", "5");
    EXPECT_EQ(Background("ediIn"), Named("clYellow"));
}

TEST_F(WindowTest, EndButtonAndExitItemSoundTheirToneBeforeClosing)
{
    // Starts false, so the expectation below fails both when the window was hidden before the tone
    // and when the callback never ran.
    bool visibleDuringTone = false;
    sounds.whilePlaying = [&] { visibleDuringTone = window.isVisible(); };
    QTest::mouseClick(&Find("btnClose"), Qt::LeftButton);
    EXPECT_EQ(sounds.played, Strings{"tone 2384 50"});
    EXPECT_TRUE(visibleDuringTone);
    EXPECT_FALSE(window.isVisible());

    // The click has hidden the window and left its tone in the record; both are reset so that the
    // menu item is judged on its own.
    window.show();
    sounds.played.clear();
    Find<QAction>("_close").trigger();
    EXPECT_EQ(sounds.played, Strings{"tone 2384 50"});
    EXPECT_FALSE(window.isVisible());
}

TEST_F(WindowTest, CloseBoxClosesSilently)
{
    window.close();
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(sounds.played.empty());
}

TEST_F(WindowTest, MenuHoldsSixItemsAndTheLinkItemsDoNothing)
{
    QStringList captions;
    for (QAction* item : Find<QMenuBar>("MainMenu1").actions()) captions << item->objectName() + "=" + item->text();
    // Splitting at spaces gives one entry for each item, so the order and number of items are
    // checked too. A caption with a space in it would need another separator.
    EXPECT_EQ(captions, QString::fromUtf8("N3=讀卡轉換 UHF1=UHF轉換 LINE1=加我LINE N2=網址 N1=關於 _close=離開").split(' '));
    // UHF1 opens the UHF window (uhf_window_test.cpp).
    for (const char* item : {"LINE1", "N2"}) Find<QAction>(item).trigger();
    EXPECT_TRUE(window.isVisible());
    // This list also holds hidden windows, so the visible ones are counted; the one expected is
    // the main window.
    const QWidgetList windows = QApplication::topLevelWidgets();
    EXPECT_EQ(std::count_if(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); }), 1);
    EXPECT_TRUE(sounds.played.empty());
    EXPECT_EQ(Text("Memo1"), QString::fromUtf8("記錄:"));
}

TEST_F(WindowTest, ControlsSitWhereDesignedInTheirFontsAndColours)
{
    // Position and width must match exactly, while the height is a lower bound. The font colour is
    // a name for Named, compared with the palette's Text role.
    struct Spot {
        const char* name;
        QRect geometry;
        const char* family;
        int pixelSize;
        const char* fontColor;
    };
    const std::vector<Spot> spots = {
        {"lblIn", {8, 24, 148, 20}, "標楷體", 20, "clMaroon"},
        {"ediIn", {168, 16, 209, 36}, "標楷體", 28, "clRed"},
        {"Memo1", {392, 64, 233, 497}, "MS Sans Serif", 14, "clRed"},
        {"_Tarn1", {432, 576, 165, 24}, "MS Sans Serif", 19, "clNavy"},
        {"_Tarn2", {432, 600, 170, 13}, "新細明體", 13, "clBlack"},
        {"btnStart", {32, 536, 97, 73}, "標楷體", 19, "clWindowText"},
        {"clear", {432, 544, 49, 33}, "MS Sans Serif", 12, "clRed"},
        {"lbl008", {328, 136, 21, 13}, "標楷體", 13, "clGrayText"},
    };
    for (const Spot& spot : spots) {
        SCOPED_TRACE(spot.name);
        QWidget& control = Find(spot.name);
        // Labels may grow downwards to fit the stand-in fonts' descent.
        EXPECT_EQ(control.pos(), spot.geometry.topLeft());
        EXPECT_EQ(control.width(), spot.geometry.width());
        EXPECT_GE(control.height(), spot.geometry.height());
        EXPECT_EQ(control.font().family(), QString::fromUtf8(spot.family));
        EXPECT_EQ(control.font().pixelSize(), spot.pixelSize);
        EXPECT_EQ(control.palette().color(QPalette::Text), Named(spot.fontColor));
    }
    EXPECT_TRUE(Find("lblIn").font().bold() && Find("lblIn").font().underline());
    EXPECT_TRUE(Find("_Tarn1").font().italic());
    EXPECT_EQ(Background("lblIn"), Named("clYellow"));
    EXPECT_EQ(Background("lblOut1"), Named("clBtnShadow"));
    EXPECT_EQ(Background("ediOut3"), Named("clGradientInactiveCaption"));
    EXPECT_EQ(Background("_X_HEX2_1"), Named("clInactiveBorder"));
    // Read directly, because Background takes the Base role for a widget that is not a label.
    EXPECT_EQ(Find("centralWidget").palette().color(QPalette::Window), Named("clGrayText"));
    EXPECT_EQ(window.pos(), QPoint(364, 56));
}

TEST_F(WindowTest, TabVisitsTheControlsInTheDesignedOrder)
{
    QStringList order;
    // Each round notes the focus and then moves it: the first notes ediIn, the thirteenth notes
    // save, and the last Tab must wrap round to ediIn. Memo1 has to pass Tab on, since a
    // QPlainTextEdit by default inserts it as text and keeps the focus.
    for (int i = 0; i < 13; ++i) {
        order << QApplication::focusWidget()->objectName();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(order.join(' '), "ediIn ediOut1 btnStart btnClose ediOut2 ediOut3 ediOut4 ediOut5 _X_HEX1_1 "
                               "_X_HEX2_1 Memo1 clear save");
    EXPECT_EQ(QApplication::focusWidget()->objectName(), "ediIn");
}

TEST_F(WindowTest, LogWrapsAtItsWidthWithoutScrollBars)
{
    auto& memo = Find<QPlainTextEdit>("Memo1");
    EXPECT_EQ(memo.lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(memo.isReadOnly());
}

} // namespace
// A reader's first card replaces the sample number, as on an edit focused
// from the keyboard.
TEST_F(WindowTest, TheFirstCardTypedAfterStartUpReplacesTheSample)
{
    // The keys go to whichever widget has the focus, so this relies on the input having it at
    // start. Were the sample not selected, its digits would stay beside the card's and make
    // another number.
    for (const char c : std::string("4294967295")) QTest::keyClick(QApplication::focusWidget(), c);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(Text("ediOut2"), "4294967295");
    EXPECT_TRUE(errors.shown.isEmpty());
    EXPECT_EQ(Text("ediIn"), "");
}

// Tab selects the whole text of the edit it reaches; a click puts the caret
// where it falls.
TEST_F(WindowTest, EditsReachedByTabSelectTheirTextAndClickedOnesDoNot)
{
    auto& base = Find<QLineEdit>("_X_HEX2_1");
    auto& output = Find<QLineEdit>("ediOut2");
    for (QLineEdit* edit : {&base, &output}) {
        // A selection left from before would meet the check below without Tab doing anything, so
        // it is cleared first. The focus then goes one step back in the chain, for Tab to land on
        // this edit.
        edit->deselect();
        edit->previousInFocusChain()->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_EQ(QApplication::focusWidget(), edit);
        EXPECT_EQ(edit->selectedText(), edit->text()) << edit->objectName().toStdString();
    }
    Find("Memo1").setFocus();
    QTest::mouseClick(&base, Qt::LeftButton, {}, QPoint(2, base.height() / 2));
    EXPECT_EQ(QApplication::focusWidget(), &base);
    EXPECT_FALSE(base.hasSelectedText());
}

// The card and base fields take the reader's keys past the input method
// (Zhuyin would turn its digits into symbols); the log keeps it for notes.
TEST_F(WindowTest, ReaderFieldsBypassTheInputMethodAndTheLogKeepsIt)
{
    // The query goes to the focus object, so the control has to take the focus before it is asked.
    const auto acceptsInputMethod = [this](const char* name) {
        QWidget& control = Find(name);
        control.setFocus();
        QInputMethodQueryEvent query(Qt::ImEnabled);
        QCoreApplication::sendEvent(QGuiApplication::focusObject(), &query);
        return query.value(Qt::ImEnabled).toBool();
    };
    EXPECT_FALSE(acceptsInputMethod("ediIn"));
    EXPECT_FALSE(acceptsInputMethod("_X_HEX2_1"));
    EXPECT_TRUE(acceptsInputMethod("Memo1"));
}

} // namespace cardcode
