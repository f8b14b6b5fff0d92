#include "recording_sounds.h"

#include "translations/language.h"
#include "ui/batch/batch_window.h"
#include "ui/main/e1_20220310.h"
#include "ui/uhf/uhf_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

namespace cardcode {
namespace {

// Every text a window shows or says about itself, by where it is.
using TTexts = std::map<QString, QString>;

void AddText(TTexts& texts, const QString& where, const QString& text)
{
    if (!text.isEmpty()) texts[where] = text;
}

void AddWidgetTexts(TTexts& texts, QWidget& window)
{
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                            : widget->objectName();
        const QString where = window.objectName() + QLatin1Char('/') + name + QLatin1Char('#') +
                              QString::number(widgets.indexOf(widget));
        AddText(texts, where + QStringLiteral(" title"), widget->windowTitle());
        AddText(texts, where + QStringLiteral(" tooltip"), widget->toolTip());
        AddText(texts, where + QStringLiteral(" status tip"), widget->statusTip());
        AddText(texts, where + QStringLiteral(" accessible name"), widget->accessibleName());
        AddText(texts, where + QStringLiteral(" accessible description"), widget->accessibleDescription());
        if (auto* label = qobject_cast<QLabel*>(widget)) AddText(texts, where, label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) AddText(texts, where, button->text());
        if (auto* edit = qobject_cast<QLineEdit*>(widget)) {
            AddText(texts, where, edit->text());
            AddText(texts, where + QStringLiteral(" placeholder"), edit->placeholderText());
        }
        if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
            AddText(texts, where, memo->toPlainText());
            AddText(texts, where + QStringLiteral(" placeholder"), memo->placeholderText());
        }
        if (auto* menu = qobject_cast<QMenu*>(widget)) AddText(texts, where, menu->title());
        if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            AddText(texts, where + QStringLiteral(" prefix"), spin->prefix());
            AddText(texts, where + QStringLiteral(" suffix"), spin->suffix());
        }
        if (auto* progress = qobject_cast<QProgressBar*>(widget)) AddText(texts, where, progress->format());
        if (auto* tabs = qobject_cast<QTabWidget*>(widget)) {
            for (int tab = 0; tab < tabs->count(); ++tab) AddText(texts, where + QString::number(tab), tabs->tabText(tab));
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            for (int item = 0; item < combo->count(); ++item) AddText(texts, where + QString::number(item), combo->itemText(item));
        }
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            const QAbstractItemModel& model = *view->model();
            for (int column = 0; column < model.columnCount(); ++column) {
                for (const int role : {Qt::DisplayRole, Qt::ToolTipRole}) {
                    AddText(texts, where + QStringLiteral(" column ") + QString::number(column) + QLatin1Char('/') + QString::number(role),
                            model.headerData(column, Qt::Horizontal, role).toString());
                }
            }
        }
    }
    const QList<QAction*> actions = window.findChildren<QAction*>();
    for (int i = 0; i < actions.size(); ++i) {
        const QString where = window.objectName() + QStringLiteral("/action ") + actions[i]->objectName() +
                              QLatin1Char('#') + QString::number(i);
        AddText(texts, where, actions[i]->text());
        if (actions[i]->toolTip() != actions[i]->text()) AddText(texts, where + QStringLiteral(" tooltip"), actions[i]->toolTip());
        AddText(texts, where + QStringLiteral(" status tip"), actions[i]->statusTip());
    }
}

// The three windows as they open, their texts and the main window's
// controls' places, in the language installed.
struct TPlace {
    QRect Geometry;
    bool SizedByText; // a label that fits itself to its text
    std::set<QString> Overlapped; // the named controls it covers
};
struct TShown {
    TTexts Texts;
    std::map<QString, TPlace> Places;
};

TShown ShowWindows()
{
    TRecordingSounds sounds;
    TRecordingErrorBox errors;
    TSession session(nullptr);
    TFRMTEST window(sounds, errors, session, [] { return TTimeOfDay{15, 45, 12}; });
    window.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    TShown shown;
    std::vector<QWidget*> controls;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->objectName().isEmpty() && !control->isWindow() && control->isVisible()) controls.push_back(control);
    }
    for (QWidget* control : controls) {
        TPlace& place = shown.Places[control->objectName()];
        place.Geometry = control->geometry();
        place.SizedByText = qobject_cast<QLabel*>(control) != nullptr;
        for (QWidget* other : controls) {
            if (other != control && other->parentWidget() == control->parentWidget() &&
                other->geometry().intersects(control->geometry())) {
                place.Overlapped.insert(other->objectName());
            }
        }
    }
    window.findChild<QAction*>(QStringLiteral("N3"))->trigger();
    window.findChild<QAction*>(QStringLiteral("UHF1"))->trigger();
    window.setObjectName(QStringLiteral("main"));
    window.BatchWindow().setObjectName(QStringLiteral("batch"));
    window.UhfWindow().setObjectName(QStringLiteral("uhf"));
    AddWidgetTexts(shown.Texts, window);
    AddWidgetTexts(shown.Texts, window.BatchWindow());
    AddWidgetTexts(shown.Texts, window.UhfWindow());
    window.BatchWindow().close();
    window.UhfWindow().close();
    return shown;
}

// The characters of the Traditional Chinese source texts that a
// translation never uses: a text holding one was left untranslated.
std::set<char32_t> TraditionalOnly(const QString& language)
{
    QFile file(QStringLiteral(CARDCODE_TRANSLATIONS "/cardcode_") + language + QStringLiteral(".ts"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QXmlStreamReader ts(&file);
    std::set<char32_t> sources, translations;
    while (!ts.atEnd()) {
        if (ts.readNext() != QXmlStreamReader::StartElement) continue;
        const bool source = ts.name() == QLatin1String("source");
        if (!source && ts.name() != QLatin1String("translation")) continue;
        for (const char32_t c : ts.readElementText().toUcs4()) (source ? sources : translations).insert(c);
    }
    std::set<char32_t> only;
    for (const char32_t c : sources) {
        if (!translations.count(c)) only.insert(c);
    }
    return only;
}

// The system's UI languages, most wanted first, as QLocale::uiLanguages()
// gives them for LANGUAGE, LC_ALL, LC_MESSAGES and LANG.
TEST(LanguageToSpeak, IsTheChoiceElseTheFirstSystemLanguageTranslatedElseTraditionalChinese)
{
    const struct {
        QString chosen;
        QStringList system;
        QString spoken;
        bool matched;
    } cases[] = {
        {{}, {QStringLiteral("zh-TW"), QStringLiteral("zh-Hant-TW"), QStringLiteral("zh")}, TraditionalChinese, true},
        {{}, {QStringLiteral("zh-HK")}, TraditionalChinese, true},
        {{}, {QStringLiteral("zh-Hant")}, TraditionalChinese, true},
        {{}, {QStringLiteral("zh-CN"), QStringLiteral("zh-Hans-CN"), QStringLiteral("zh")}, SimplifiedChinese, true},
        {{}, {QStringLiteral("zh-SG")}, SimplifiedChinese, true},
        {{}, {QStringLiteral("zh_CN")}, SimplifiedChinese, true},
        {{}, {QStringLiteral("en-US")}, English, true},
        {{}, {QStringLiteral("de-DE"), QStringLiteral("en-GB")}, English, true},
        {{}, {QStringLiteral("de-DE"), QStringLiteral("de")}, TraditionalChinese, false},
        {{}, {QStringLiteral("C")}, TraditionalChinese, false},
        {English, {QStringLiteral("zh-TW")}, English, true},
        {TraditionalChinese, {QStringLiteral("en-US")}, TraditionalChinese, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.system.join(QLatin1Char(',')).toStdString());
        bool matched = false;
        EXPECT_EQ(LanguageToSpeak(c.chosen, c.system, &matched), c.spoken);
        EXPECT_EQ(matched, c.matched);
    }
}

class Languages : public testing::Test {
protected:
    void TearDown() override { SpeakLanguage(TraditionalChinese); }
};

TEST_F(Languages, TraditionalChineseShowsTheWindowsAsWritten)
{
    const TShown written = ShowWindows();
    SpeakLanguage(TraditionalChinese);
    const TShown shown = ShowWindows();
    EXPECT_EQ(shown.Texts, written.Texts);
    EXPECT_GT(shown.Texts.size(), 150u);
}

TEST_F(Languages, EveryWindowTextIsTranslatedAndTheMainWindowKeepsItsLayout)
{
    const TShown written = ShowWindows();
    for (const QString& language : {SimplifiedChinese, English}) {
        SCOPED_TRACE(language.toStdString());
        SpeakLanguage(language);
        const TShown shown = ShowWindows();
        // Every control where it was; a label may fit its text, but
        // covers no control it did not cover before.
        ASSERT_EQ(shown.Places.size(), written.Places.size());
        for (const auto& [name, place] : shown.Places) {
            const TPlace& before = written.Places.at(name);
            EXPECT_EQ(place.Geometry.topLeft(), before.Geometry.topLeft()) << name.toStdString();
            if (!place.SizedByText) {
                EXPECT_EQ(place.Geometry.size(), before.Geometry.size()) << name.toStdString();
            }
            for (const QString& covered : place.Overlapped) {
                EXPECT_TRUE(before.Overlapped.count(covered)) << name.toStdString() << " covers " << covered.toStdString();
            }
        }
        const std::set<char32_t> traditional = TraditionalOnly(language);
        ASSERT_GT(traditional.size(), 50u);
        for (const auto& [where, text] : shown.Texts) {
            QString untranslated;
            for (const char32_t c : text.toUcs4()) {
                if (traditional.count(c)) untranslated += QString::fromUcs4(&c, 1);
            }
            EXPECT_TRUE(untranslated.isEmpty()) << where.toStdString() << ": " << text.toStdString() << " ("
                                                << untranslated.toStdString() << ")";
        }
    }
}

} // namespace
} // namespace cardcode
