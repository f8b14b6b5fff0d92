/*
 * Opens the program's windows and boxes in its languages, collects the texts they hold into a map
 * keyed by place, and then compares two such maps or searches one for characters that only the
 * Traditional Chinese sources use. ShowWindows reads the main, batch and UHF windows along with
 * the main window's control positions, while ShowBoxes runs through the Boxes table, giving each
 * entry a fresh TBoxScene and a callback that reads the box and closes it. The language is state
 * shared by the whole process, so SpeakLanguage has to come before the windows are built. Tests
 * that need the texts as written therefore take that reading first, and the Languages fixture
 * restores Traditional Chinese after each of its tests.
 */
#include "window_fixture.h"

#include "files/history_file.h"
#include "translations/language.h"
#include "ui/batch/batch_window.h"
#include "ui/main/e1_20220310.h"
#include "ui/uhf/uhf_window.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSettings>
#include <QSpinBox>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace cardcode {
namespace {

// Every text a window shows or says about itself, by where it is.
using TTexts = std::map<QString, QString>;

// An empty text leaves no entry, so a map's size counts real texts only. A second text under the
// same key replaces the first.
void AddText(TTexts& texts, const QString& where, const QString& text)
{
    if (!text.isEmpty()) texts[where] = text;
}

// Reads the window and its descendants, hidden ones included, into keys such as "main/btnClose#7
// tooltip". Two readings can be compared only if the widgets are created in the same order both
// times, as the number in the key is the widget's index in the search.
void AddWidgetTexts(TTexts& texts, QWidget& window, const QString& windowName)
{
    QList<QWidget*> widgets = window.findChildren<QWidget*>();
    // findChildren returns descendants only. With the window put in front as index 0, its own
    // title is read too, and so are a message box's texts when the window is that box.
    widgets.prepend(&window);
    for (QWidget* widget : widgets) {
        const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                            : widget->objectName();
        // The index keeps apart widgets that share an object name, or that have none and go by
        // their class name.
        const QString where = windowName + QLatin1Char('/') + name + QLatin1Char('#') +
                              QString::number(widgets.indexOf(widget));
        AddText(texts, where + QStringLiteral(" title"), widget->windowTitle());
        AddText(texts, where + QStringLiteral(" tooltip"), widget->toolTip());
        AddText(texts, where + QStringLiteral(" status tip"), widget->statusTip());
        AddText(texts, where + QStringLiteral(" accessible name"), widget->accessibleName());
        AddText(texts, where + QStringLiteral(" accessible description"), widget->accessibleDescription());
        // Each cast gives null for a widget of another class, so a widget adds just the texts its
        // class has.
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
        if (auto* rich = qobject_cast<QTextEdit*>(widget)) AddText(texts, where, rich->toPlainText());
        if (auto* box = qobject_cast<QMessageBox*>(widget)) {
            AddText(texts, where + QStringLiteral(" text"), box->text());
            AddText(texts, where + QStringLiteral(" informative text"), box->informativeText());
            AddText(texts, where + QStringLiteral(" detailed text"), box->detailedText());
        }
        if (auto* progress = qobject_cast<QProgressDialog*>(widget)) AddText(texts, where, progress->labelText());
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
            // Reads the items that are not selected as well, since they would show only once the
            // list is opened.
            for (int item = 0; item < combo->count(); ++item) AddText(texts, where + QString::number(item), combo->itemText(item));
        }
        // Only column headings are collected, not the rows. A view may have no model yet, hence
        // the second condition.
        if (auto* view = qobject_cast<QAbstractItemView*>(widget); view && view->model()) {
            const QAbstractItemModel& model = *view->model();
            for (int column = 0; column < model.columnCount(); ++column) {
                // The role's number ends the key: "column 2/0" is the third column's heading and
                // "column 2/3" is its tooltip.
                for (const int role : {Qt::DisplayRole, Qt::ToolTipRole}) {
                    AddText(texts, where + QStringLiteral(" column ") + QString::number(column) + QLatin1Char('/') + QString::number(role),
                            model.headerData(column, Qt::Horizontal, role).toString());
                }
            }
        }
    }
    // Actions are not widgets, so the walk above never meets them and they need a search and a
    // numbering of their own.
    const QList<QAction*> actions = window.findChildren<QAction*>();
    for (int i = 0; i < actions.size(); ++i) {
        const QString where = windowName + QStringLiteral("/action ") + actions[i]->objectName() +
                              QLatin1Char('#') + QString::number(i);
        AddText(texts, where, actions[i]->text());
        // An action with no tooltip of its own answers with its text, less any mnemonic mark.
        // Comparing the two leaves out a fallback that would only repeat the text.
        if (actions[i]->toolTip() != actions[i]->text()) AddText(texts, where + QStringLiteral(" tooltip"), actions[i]->toolTip());
        AddText(texts, where + QStringLiteral(" status tip"), actions[i]->statusTip());
    }
}

// The three windows as they open, their texts and the main window's
// controls' places, in the language installed.
struct TPlace {
    // Relative to the parent widget, as QWidget::geometry() gives it, so positions compare only
    // between siblings or between two readings of one control.
    QRect Geometry;
    bool SizedByText; // a label that fits itself to its text
    std::set<QString> Overlapped; // the named controls it covers
};
// One reading of the windows in one language. Places is keyed by object name alone, so the main
// window's visible controls need distinct names.
struct TShown {
    TTexts Texts;
    std::map<QString, TPlace> Places;
};

// Builds a separate main window for each reading, so it comes up in the language installed at the
// time of the call. The places are taken before the other two windows are opened, the texts
// afterwards.
TShown ShowWindows()
{
    TRecordingSounds sounds;
    TRecordingErrorBox errors;
    TSession session(nullptr);
    // The clock stands still at 15:45:12, so a time shown in the window cannot make two readings
    // differ.
    TFRMTEST window(sounds, errors, session, [] { return TTimeOfDay{15, 45, 12}; });
    window.show();
    // Visibility and geometry are read only after the window is on screen, when its controls have
    // been laid out.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&window));
    TShown shown;
    std::vector<QWidget*> controls;
    for (QWidget* control : window.findChildren<QWidget*>()) {
        // Unnamed controls could not be found again in another reading. Child windows are left out
        // because their geometry is in screen coordinates, not the parent's.
        if (!control->objectName().isEmpty() && !control->isWindow() && control->isVisible()) controls.push_back(control);
    }
    for (QWidget* control : controls) {
        TPlace& place = shown.Places[control->objectName()];
        place.Geometry = control->geometry();
        place.SizedByText = qobject_cast<QLabel*>(control) != nullptr;
        for (QWidget* other : controls) {
            // Rectangles of different parents have different origins, so only siblings are
            // compared. Controls that merely touch do not count: one at x 0 with width 10 covers 0
            // to 9 and does not intersect one starting at 10. An overlap is recorded for both
            // controls.
            if (other != control && other->parentWidget() == control->parentWidget() &&
                other->geometry().intersects(control->geometry())) {
                place.Overlapped.insert(other->objectName());
            }
        }
    }
    // The batch and UHF windows are brought up through the main window's own actions, so their
    // texts are read as they stand once opened.
    window.findChild<QAction*>(QStringLiteral("N3"))->trigger();
    window.findChild<QAction*>(QStringLiteral("UHF1"))->trigger();
    AddWidgetTexts(shown.Texts, window, QStringLiteral("main"));
    AddWidgetTexts(shown.Texts, window.BatchWindow(), QStringLiteral("batch"));
    AddWidgetTexts(shown.Texts, window.UhfWindow(), QStringLiteral("uhf"));
    window.BatchWindow().close();
    window.UhfWindow().close();
    return shown;
}

// The real windows with the real error box, as the program runs them, under
// an application name of their own: the boxes write settings and look into
// the history's folder.
struct TOwnApplicationName {
    // The process's own: the tests run side by side, and at two scales.
    TOwnApplicationName()
    {
        // Previous is initialised before this body runs, so it still holds the old name. With the
        // name "x" and process 4321 the new name is "x-boxes-4321".
        QCoreApplication::setApplicationName(Previous + QStringLiteral("-boxes-") +
                                             QString::number(QCoreApplication::applicationPid()));
        // Clears what an ended process with the same number may have left behind. It has to follow
        // the renaming, because the places it clears are derived from the current name.
        Forget();
    }
    ~TOwnApplicationName()
    {
        // Must come before the old name is put back, or it would wipe the settings and data folder
        // belonging to Previous.
        Forget();
        QCoreApplication::setApplicationName(Previous);
    }
    // Deletes settings and local data of whatever application name is set at the moment, so it may
    // be called only while the temporary name is in force.
    static void Forget()
    {
        // Windows keeps the settings in the registry, where no file goes.
        QSettings().clear();
        // The temporary QSettings above has written its cleared state by the end of its statement,
        // so the file does not come back after it is removed here.
        QFile::remove(QSettings().fileName());
        QDir(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation)).removeRecursively();
    }
    const QString Previous = QCoreApplication::applicationName();
};

// A complete running program for one box: a real history file, a real error box and the main
// window, with helpers that work the controls by object name. The helpers use what they find
// without a check, so a name passed to them must exist in that window.
class TBoxScene {
public:
    TBoxScene()
    {
        // Turns a failure signalled by the session into an error box, titled from the program's
        // path.
        QObject::connect(&session, &TSession::Failed, [this](const QString& message) {
            errors.ShowError(ApplicationTitle(QCoreApplication::applicationFilePath()), message);
        });
        window.show();
        // Being exposed is not enough here: the typed keys need a window that is active and can
        // hold the focus.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    // Triggers the action on every call. Entries that have already scanned a card therefore go to
    // window.BatchWindow() directly.
    TBatchWindow& Batch()
    {
        window.findChild<QAction*>(QStringLiteral("N3"))->trigger();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window.BatchWindow()));
        return window.BatchWindow();
    }
    TUhfWindow& Uhf()
    {
        window.findChild<QAction*>(QStringLiteral("UHF1"))->trigger();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&window.UhfWindow()));
        return window.UhfWindow();
    }
    // Sends real key events, so the field's input handling runs as it does for a keyboard, and
    // Return then submits the text. Keys add to whatever the field already holds.
    static void TypeAndEnter(QWidget& window, const char* field, const QString& text)
    {
        auto* edit = window.findChild<QLineEdit*>(QString::fromLatin1(field));
        edit->setFocus();
        QTest::keyClicks(edit, text);
        QTest::keyClick(edit, Qt::Key_Return);
    }
    // Leaves one card in the batch window, so that ending, clearing or exporting has something to
    // ask about.
    void ScanCard() { TypeAndEnter(Batch(), "ediScan", QStringLiteral("1234567890")); }
    // The same for the UHF window, with one tag of 24 hexadecimal digits.
    void ScanTag() { TypeAndEnter(Uhf(), "ediTag", QStringLiteral("E2004125240B02000430EAF9")); }
    static void Click(QWidget& window, const char* button)
    {
        QTest::mouseClick(window.findChild<QWidget*>(QString::fromLatin1(button)), Qt::LeftButton);
    }
    void End()
    {
        // A scan leaves the batch or UHF window active, so the main window is brought back before
        // its button is clicked.
        window.activateWindow();
        Click(window, "btnClose");
    }
    static void Trigger(QWidget& window, const char* action) { window.findChild<QAction*>(QString::fromLatin1(action))->trigger(); }
    // Puts the name into the file dialog and presses Enter there.
    static void Choose(QWidget* dialog, const QString& path)
    {
        // This is the object name of the name field in Qt's own file dialog. A native system
        // dialog has no such child, so Choose works only with Qt's.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        name->setText(path);
        QTest::keyClick(name, Qt::Key_Return);
    }

    // The order of these members matters. The name comes first so that settings and folders belong
    // to it from the start, and it goes last, after the window is gone. The folder precedes the
    // history kept in it, the history precedes the session that points to it, and the window comes
    // after the sounds, errors and session it is given.
    TOwnApplicationName name;
    QTemporaryDir folder;
    THistoryFile history{folder.filePath(QStringLiteral("history")), QDateTime(QDate(2026, 1, 2), QTime(15, 45, 12))};
    TRecordingSounds sounds;
    TMessageErrorBox errors;
    TSession session{&history};
    TFRMTEST window{sounds, errors, session, [] { return TTimeOfDay{15, 45, 12}; }};
};

// Reads the box that shows, takes its picture and closes it with Escape.
using TLook = std::function<void(QWidget*)>;

// Each box and dialog the program shows, brought up as the operator brings
// it up. A list that cannot be read and an export that cannot be written are
// asked of the window itself, as the file dialogs offer neither; the
// export's progress too, to be found before the export can end. Boxes that
// only a lack of memory brings up are not here, nor the history's on a full
// disk: the full-disk test reaches the disk's.
struct TBox {
    // Starts the keys of the box's texts and is part of its picture's file name, so no two entries
    // may share it.
    const char* Name;
    // A plain function pointer, so the lambdas below can capture nothing and reach everything
    // through the scene. Open has to see to it that the look is called, or ShowBoxes waits out its
    // minute and fails.
    void (*Open)(TBoxScene&, const TLook&);
};
const TBox Boxes[] = {
    {"error-card", [](TBoxScene& s, const TLook& look) {
         // Here and below, the look is arranged before the step that brings up the box, since that
         // step may not return until the box is closed.
         WindowTest::WhenModal(look);
         TBoxScene::TypeAndEnter(s.window, "ediIn", QStringLiteral("12ab"));
     }},
    {"error-history", [](TBoxScene& s, const TLook& look) {
         // A file where the history's folder would be made.
         QFile blocker(s.folder.filePath(QStringLiteral("history")));
         EXPECT_TRUE(blocker.open(QIODevice::WriteOnly));
         blocker.close();
         WindowTest::WhenModal(look);
         TBoxScene::TypeAndEnter(s.window, "ediIn", QStringLiteral("1234567890"));
     }},
    {"error-list-unreadable", [](TBoxScene& s, const TLook& look) {
         WindowTest::WhenModal(look);
         s.Batch().OpenFile(s.folder.filePath(QStringLiteral("missing.txt")));
     }},
    {"error-export", [](TBoxScene& s, const TLook& look) {
         // The scan is finished before the look is arranged, so that the look meets the export's
         // box and not something from the scan.
         s.ScanCard();
         WindowTest::WhenModal(look);
         // The folder "gone" is never made, so the file cannot be created.
         s.window.BatchWindow().ExportCsv(s.folder.filePath(QStringLiteral("gone/cards.csv")));
     }},
    {"end-cards", [](TBoxScene& s, const TLook& look) {
         s.ScanCard();
         WindowTest::WhenModal(look);
         s.End();
     }},
    {"end-tags", [](TBoxScene& s, const TLook& look) {
         s.ScanTag();
         WindowTest::WhenModal(look);
         s.End();
     }},
    {"end-cards-and-tags", [](TBoxScene& s, const TLook& look) {
         s.ScanCard();
         s.ScanTag();
         WindowTest::WhenModal(look);
         s.End();
     }},
    {"end-export-everything", [](TBoxScene& s, const TLook& look) {
         s.ScanCard();
         // Two boxes follow each other. The first callback gets the question about ending,
         // arranges the look for the next box and only then clicks the export button, so it is the
         // box behind that button that is read.
         WindowTest::WhenModal([look](QWidget* box) {
             WindowTest::WhenModal(look);
             TBoxScene::Click(*box, "btnExportRows");
         });
         s.End();
     }},
    {"clear-cards", [](TBoxScene& s, const TLook& look) {
         s.ScanCard();
         WindowTest::WhenModal(look);
         s.Trigger(s.window.BatchWindow(), "actClear");
     }},
    {"clear-tags", [](TBoxScene& s, const TLook& look) {
         s.ScanTag();
         WindowTest::WhenModal(look);
         s.Click(s.window.UhfWindow(), "btnClear");
     }},
    {"empty-history", [](TBoxScene& s, const TLook& look) {
         // Makes an empty file named like a past history, so that there is something to delete and
         // the program has to ask.
         QDir().mkpath(HistoryFolder());
         QFile past(QDir(HistoryFolder()).filePath(QStringLiteral("cardcode-2020-01-01-000000.txt")));
         EXPECT_TRUE(past.open(QIODevice::WriteOnly));
         past.close();
         WindowTest::WhenModal(look);
         s.Trigger(s.Batch(), "actEmptyHistory");
     }},
    {"export-progress", [](TBoxScene& s, const TLook& look) {
         TBatchWindow& batch = s.Batch();
         QString list;
         // Numbers 1 to 20000, one to a line and all different, give the export enough work to
         // need a progress bar.
         for (int card = 1; card <= 20000; ++card) list += QString::number(card) + QLatin1Char('\n');
         QApplication::clipboard()->setText(list);
         s.Trigger(batch, "actPaste");
         // The pasted list is loaded in the background, and the export has to start from the
         // complete list.
         EXPECT_TRUE(QTest::qWaitFor([&batch] { return !batch.IsLoading(); }, 60000));
         // As soon as the export has begun; the bar itself shows after a
         // moment, and is shown at once here to be read and pictured.
         QTimer::singleShot(0, &batch, [&batch, look] {
             auto* progress = batch.findChild<QProgressDialog*>(QStringLiteral("dlgExportProgress"));
             // A failed ASSERT leaves only this lambda. The look is then never called, and
             // ShowBoxes reports the missing box after its wait.
             ASSERT_NE(progress, nullptr);
             progress->show();
             look(progress);
         });
         batch.ExportXlsx(s.folder.filePath(QStringLiteral("cards.xlsx")));
     }},
    {"about", [](TBoxScene& s, const TLook& look) {
         WindowTest::WhenModal(look);
         s.Trigger(s.window, "N1");
     }},
    {"column-picker", [](TBoxScene& s, const TLook& look) {
         QFile file(s.folder.filePath(QStringLiteral("staff.csv")));
         EXPECT_TRUE(file.open(QIODevice::WriteOnly));
         // The operator's own words in the list are not the program's.
         file.write("id,name,card\n1001,Wang,0012345678\n1002,Li,0012345679\n");
         file.close();
         TBatchWindow& batch = s.Batch();
         // The file dialog comes first and is answered with the path, which leads to the column
         // picker that the look reads. The look is arranged before Choose presses Enter, and the
         // path is captured as a copy.
         WindowTest::WhenModal([look, path = file.fileName()](QWidget* open) {
             WindowTest::WhenModal(look);
             TBoxScene::Choose(open, path);
         });
         s.Trigger(batch, "actOpenByColumn");
     }},
    {"open-list", [](TBoxScene& s, const TLook& look) {
         WindowTest::WhenModal(look);
         s.Trigger(s.Batch(), "actOpen");
     }},
    {"open-table", [](TBoxScene& s, const TLook& look) {
         WindowTest::WhenModal(look);
         s.Trigger(s.Batch(), "actOpenByColumn");
     }},
    {"open-history", [](TBoxScene& s, const TLook& look) {
         // Nothing has been scanned in this scene, so the entry makes the history's folder itself.
         // mkpath also creates missing parents and accepts a folder that exists.
         QDir().mkpath(HistoryFolder());
         WindowTest::WhenModal(look);
         s.Trigger(s.Batch(), "actOpenHistory");
     }},
    {"export-cards", [](TBoxScene& s, const TLook& look) {
         s.ScanCard();
         WindowTest::WhenModal(look);
         s.Trigger(s.window.BatchWindow(), "actExport");
     }},
    {"save-log", [](TBoxScene& s, const TLook& look) {
         WindowTest::WhenModal(look);
         QTest::mouseClick(s.window.findChild<QWidget*>(QStringLiteral("save")), Qt::LeftButton);
     }},
    {"open-tags", [](TBoxScene& s, const TLook& look) {
         WindowTest::WhenModal(look);
         s.Click(s.Uhf(), "btnOpen");
     }},
    {"export-tags", [](TBoxScene& s, const TLook& look) {
         s.ScanTag();
         WindowTest::WhenModal(look);
         s.Click(s.window.UhfWindow(), "btnExport");
     }},
};

QString PicturePath(const QString& name)
{
    // An unset or empty variable means the current folder. A folder that is named must exist
    // already, as saving a picture does not create it.
    const QString folder = QString::fromLocal8Bit(qgetenv("CARDCODE_PICTURES"));
    return QDir(folder.isEmpty() ? QDir::currentPath() : folder).filePath(name + QStringLiteral(".png"));
}

// Every box's texts, in the language installed, each box pictured as
// "box-about-en.png".
TTexts ShowBoxes(const QString& language)
{
    // Collects the entries of every box, kept apart by the box name that starts each key. The
    // language argument goes into the picture names only, so the caller must have installed that
    // language beforehand.
    TTexts texts;
    for (const TBox& box : Boxes) {
        SCOPED_TRACE(box.Name);
        // A new scene for each box, so cards, settings and history files left by one entry cannot
        // change what the next one shows.
        TBoxScene scene;
        const QString name = QString::fromLatin1(box.Name);
        // The look holds this flag, the scene and the texts by reference and may run after Open
        // has returned, so the wait below has to stay in the same scope.
        bool looked = false;
        const TLook look = [&](QWidget* shown) {
            TTexts boxTexts;
            AddWidgetTexts(boxTexts, *shown, name);
            for (auto& [where, text] : boxTexts) {
                // The folders a file dialog has been in are the machine's.
                if (where.contains(QStringLiteral("/lookInCombo#"))) continue;
                // The test's own folder, named differently each run, as Qt
                // writes it and as the system does (backslashes on Windows).
                texts[where] = QString(text)
                                   .replace(scene.folder.path(), QStringLiteral("…"))
                                   .replace(QDir::toNativeSeparators(scene.folder.path()), QStringLiteral("…"));
            }
            EXPECT_TRUE(shown->grab().save(PicturePath(QStringLiteral("box-") + name + QLatin1Char('-') + language)));
            // Set before Escape, because closing the box may let Open return at once.
            looked = true;
            QTest::keyClick(shown, Qt::Key_Escape);
        };
        box.Open(scene, look);
        // The list is read, and its failure told, off the window's thread.
        EXPECT_TRUE(QTest::qWaitFor([&looked] { return looked; }, 60000));
        // A box left open would be taken for the next entry's.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    return texts;
}

// The About box's language choice is labelled in the three languages and
// names each language in its own words, so that a reader of any finds it.
bool InEveryLanguage(const QString& text)
{
    // The whole text must equal a language's name. A longer text that merely contains one is still
    // checked for untranslated characters.
    for (const TLanguageChoice& choice : LanguageChoices()) {
        if (text == choice.Name) return true;
    }
    return text == QStringLiteral("語言 / 语言 / Language:");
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
        // Only the opening tags of source and translation elements matter. Reading an element's
        // text also moves the reader past its end.
        if (ts.readNext() != QXmlStreamReader::StartElement) continue;
        const bool source = ts.name() == QLatin1String("source");
        if (!source && ts.name() != QLatin1String("translation")) continue;
        // A translation with a count holds a form for each count.
        for (const char32_t c : ts.readElementText(QXmlStreamReader::IncludeChildElements).toUcs4()) {
            (source ? sources : translations).insert(c);
        }
    }
    // If a source 轉成 is translated as 转成, then 轉 is kept, provided no other translation uses it,
    // while 成 is dropped because both sides have it.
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
    // An empty choice means that the user chose nothing and the system's list decides. For de-DE,
    // en-GB the first has no translation and the second gives English. For de-DE, de nothing fits,
    // so Traditional Chinese is spoken and matched is false.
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
    // Runs even when an ASSERT has ended the test early, so a language installed by one test does
    // not reach the next.
    void TearDown() override { SpeakLanguage(TraditionalChinese); }
};

// The source texts are themselves Traditional Chinese, so installing that language must change no
// text. The first readings are taken before this test installs anything.
TEST_F(Languages, TraditionalChineseShowsTheWindowsAsWritten)
{
    const TShown written = ShowWindows();
    const TTexts writtenBoxes = ShowBoxes(TraditionalChinese);
    SpeakLanguage(TraditionalChinese);
    const TShown shown = ShowWindows();
    EXPECT_EQ(shown.Texts, written.Texts);
    // Two empty maps would be equal as well, so this makes sure that the windows were really read.
    EXPECT_GT(shown.Texts.size(), 150u);
    EXPECT_EQ(ShowBoxes(TraditionalChinese), writtenBoxes);
}

// The untranslated reading serves as the baseline for layout only. Texts are judged by their
// characters, which needs no list of expected translations.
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
            // A label that grows or shrinks with its text has only its top left corner held fixed.
            if (!place.SizedByText) {
                EXPECT_EQ(place.Geometry.size(), before.Geometry.size()) << name.toStdString();
            }
            // Only overlaps that are new in this language fail, as the layout may already have
            // some as written.
            for (const QString& covered : place.Overlapped) {
                EXPECT_TRUE(before.Overlapped.count(covered)) << name.toStdString() << " covers " << covered.toStdString();
            }
        }
        const std::set<char32_t> traditional = TraditionalOnly(language);
        // A translation file that could not be read would give an empty set, and then every text
        // would pass.
        ASSERT_GT(traditional.size(), 50u);
        TTexts texts = shown.Texts;
        // merge keeps an entry whose key is already present, but none is lost here, since the box
        // names differ from "main", "batch" and "uhf".
        texts.merge(ShowBoxes(language));
        for (const auto& [where, text] : texts) {
            if (InEveryLanguage(text)) continue;
            QString untranslated;
            for (const char32_t c : text.toUcs4()) {
                // Gathers the offending characters so that the failure message can name them
                // beside the whole text.
                if (traditional.count(c)) untranslated += QString::fromUcs4(&c, 1);
            }
            EXPECT_TRUE(untranslated.isEmpty()) << where.toStdString() << ": " << text.toStdString() << " ("
                                                << untranslated.toStdString() << ")";
        }
    }
}

} // namespace
} // namespace cardcode
