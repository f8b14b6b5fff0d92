/*
 * Tests that saved Wiegand layouts become frame columns of the card table and last from one
 * session to the next. Each test runs on a settings store of its own, emptied before and after.
 * One test saves and removes layouts in a live session; the other writes the settings first and
 * then starts a session that reads them.
 */
#include "batch/batch_table.h"
#include "session/session.h"

#include <QCoreApplication>
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cardcode {
namespace {

// Settings of the test's own: tests running side by side would otherwise
// see each other's layouts as columns.
class SavedLayoutsTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_application = QCoreApplication::applicationName();
        // QSettings() finds its store by the application name, so a changed name moves the store,
        // and the process id keeps parallel runs apart.
        QCoreApplication::setApplicationName(m_application + QStringLiteral("-layouts-") +
                                             QString::number(QCoreApplication::applicationPid()));
        QSettings().clear();
    }

    void TearDown() override
    {
        // Cleared before the name goes back; the other way round, this would wipe the store of the
        // original name and leave the test's own behind.
        QSettings().clear();
        QCoreApplication::setApplicationName(m_application);
    }

    // Gives the keys of the frame columns in the table's order, leaving out the rest, so that
    // tests needn't know the other columns.
    static std::vector<std::string> FrameColumnKeys(const TBatchTableModel& table)
    {
        std::vector<std::string> keys;
        for (const TBatchColumn column : table.Columns()) {
            if (column.IsFrame()) keys.push_back(ColumnKey(column));
        }
        return keys;
    }

    QString m_application;
};

TEST_F(SavedLayoutsTest, AreKeptByNameAndGiveTheCardsAFrameColumnEach)
{
    TSession session(nullptr);
    TSavedLayouts& layouts = session.Layouts();
    QSignalSpy changed(&layouts, &TSavedLayouts::Changed);
    EXPECT_EQ(layouts.Save(QStringLiteral("door"), QStringLiteral("PFFFFFFFFIIIIiiiiiiiiiiiiP")), "door");
    // Without a name, the layout is named after its bits, spaces not counted: 1 + 16 + 1 + 15 + 2
    // + 1 = 36.
    EXPECT_EQ(layouts.Save(QString(), QStringLiteral("O ffffffffffffffff c CCCCCCCCCCCCCCC MM E")), "layout36");
    // The same name in another case is the same layout, changed.
    EXPECT_EQ(layouts.Save(QStringLiteral("DOOR"), QStringLiteral("P FFFFFFFFFFFFFFFF iiiiiiiiiiiiiiii P")), "DOOR");
    EXPECT_THROW(layouts.Save(QStringLiteral("x"), QStringLiteral("PFFFFFFFFP")), TFrameError);
    // Three saves went through, the renaming one included; the refused pattern must not signal a
    // change.
    EXPECT_EQ(changed.count(), 3);
    // DOOR keeps the place door had, ahead of layout36.
    EXPECT_EQ(FrameColumnKeys(session.Cards()), (std::vector<std::string>{"DOORFrame", "layout36Frame"}));
    EXPECT_TRUE(FrameColumnKeys(session.Tags()).empty());
    EXPECT_EQ(QSettings().value(QStringLiteral("wiegand/layouts")).toStringList(),
              (QStringList{QStringLiteral("DOOR=P FFFFFFFFFFFFFFFF iiiiiiiiiiiiiiii P"),
                           QStringLiteral("layout36=O ffffffffffffffff c CCCCCCCCCCCCCCC MM E")}));

    // Removing ignores case as well: "door" takes out DOOR, and a second try finds nothing.
    EXPECT_TRUE(layouts.Remove(QStringLiteral("door")));
    EXPECT_FALSE(layouts.Remove(QStringLiteral("door")));
    EXPECT_EQ(FrameColumnKeys(session.Cards()), (std::vector<std::string>{"layout36Frame"}));
}

// A layout saved under a name the table has since taken is left out.
TEST_F(SavedLayoutsTest, ComeBackInTheNextRunAsFarAsTheyStillRead)
{
    // Written before the session is made, since no layout is saved through the session here.
    QSettings().setValue(QStringLiteral("wiegand/layouts"),
                         QStringList{QStringLiteral("W26=PFFFFFFFFIIIIiiiiiiiiiiiiP"), QStringLiteral("door=PFFFFFFFFIIIIiiiiiiiiiiiiP")});
    const TSession session(nullptr);
    EXPECT_EQ(FrameColumnKeys(session.Cards()), (std::vector<std::string>{"doorFrame"}));
}

} // namespace
} // namespace cardcode
