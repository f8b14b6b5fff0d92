/*
 * Guards against text that shows as boxes or in an unintended face. Texts are gathered from the
 * live window, along with samples of what is written at run time, and each is laid out with its
 * own font. The glyph runs of that layout tell which faces were really used, and these are held
 * against the permitted ones.
 */
#include "window_fixture.h"

#include "ui/main/code_displays.h"

#include "core/card_codes.h"

#include <QAbstractButton>
#include <QAction>
#include <QGlyphRun>
#include <QRawFont>
#include <QTextLayout>

#include <map>

namespace cardcode {
namespace {

// The faces that may draw each designed face: its stand-in, and for the
// Latin face the Ming face that Chinese text in it falls back to.
const std::map<QString, QStringList> AllowedFaces = {
    {QString::fromUtf8("標楷體"), {"AR PL UKai TW"}},
    {QString::fromUtf8("新細明體"), {"AR PL UMing TW"}},
    {"MS Sans Serif", {"Liberation Sans", "AR PL UMing TW"}},
};

// Result for one text: the number of glyphs the fonts lacked, and the face of each run, so a face
// may appear more than once.
struct TGlyphCheck {
    int missing = 0;
    QStringList faces;
};

// A glyph index of 0 is the font's missing glyph: a box on screen.
TGlyphCheck CheckGlyphs(const QString& text, const QFont& font)
{
    // Laying the text out applies font fallback without painting anything. Text that mixes Latin
    // and Chinese can come back as several runs, each with the face that supplied it.
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    TGlyphCheck check;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        for (const quint32 glyph : run.glyphIndexes()) check.missing += glyph == 0 ? 1 : 0;
        // The raw font gives the face actually chosen, where the QFont only holds the one asked
        // for.
        check.faces << run.rawFont().familyName();
    }
    return check;
}

TEST_F(WindowTest, EveryTextIsDrawnWithRealGlyphsInTheIntendedFace)
{
    std::vector<std::pair<QString, QFont>> texts;
    // The search goes through all descendants, hidden ones too. Each cast yields null for other
    // kinds of widget, so a control adds text only where its type matches.
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(control)) texts.emplace_back(label->text(), label->font());
        if (auto* edit = qobject_cast<QLineEdit*>(control)) texts.emplace_back(edit->text(), edit->font());
        if (auto* button = qobject_cast<QAbstractButton*>(control)) texts.emplace_back(button->text(), button->font());
        if (auto* memo = qobject_cast<QPlainTextEdit*>(control)) texts.emplace_back(memo->toPlainText(), memo->font());
    }
    // What the program writes at run time, in the faces of the fields it goes to.
    const QFont kai = Find("_AA01").font();
    // Captions are checked from the table itself, so those not on screen at the moment are covered
    // as well.
    for (const TCodeDisplay& display : CodeDisplays) texts.emplace_back(QString::fromUtf8(display.Caption), kai);
    texts.emplace_back(QString::fromUtf8("電腦簡易碼: 已輸入: 錯誤: 統計 轉換 重覆 有效 次"), kai);
    texts.emplace_back(QString::fromUtf8("記錄  03:45 0123456789  轉成  00000:00042   重覆 5"), Find("Memo1").font());

    for (const auto& [text, font] : texts) {
        if (text.isEmpty()) continue;
        SCOPED_TRACE(text.toStdString());
        const TGlyphCheck check = CheckGlyphs(text, font);
        EXPECT_EQ(check.missing, 0);
        // The requested family is the key. One that is missing from the map makes at() throw,
        // which fails the test, so a new design face needs an entry there.
        for (const QString& face : check.faces) EXPECT_TRUE(AllowedFaces.at(font.family()).contains(face, Qt::CaseInsensitive)) << face.toStdString();
    }
}

TEST_F(WindowTest, MenuTitleAndErrorBoxUseTheMingFace)
{
    const QFont menuFont = Find("MainMenu1").font();
    EXPECT_EQ(menuFont.family(), QString::fromUtf8("新細明體"));
    QStringList texts{window.windowTitle(), QString::fromUtf8("'卡號' is not a valid integer value.")};
    for (QAction* item : window.findChildren<QAction*>()) texts << item->text();
    for (const QString& text : texts) {
        SCOPED_TRACE(text.toStdString());
        // Stricter than the test above: a single face must draw everything, Latin letters
        // included, with no fallback allowed.
        const TGlyphCheck check = CheckGlyphs(text, QApplication::font());
        EXPECT_EQ(check.missing, 0);
        for (const QString& face : check.faces) EXPECT_EQ(face.toLower(), "ar pl uming tw");
    }
}

} // namespace
} // namespace cardcode
