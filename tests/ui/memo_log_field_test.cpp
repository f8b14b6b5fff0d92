/*
 * Drives a TMemoLogField over a real QPlainTextEdit and checks how it counts, appends and deletes
 * lines, what it reports as hand edits and what can be undone. Changes reach the memo either
 * through the field's own methods or as typing and cursor edits, and the tests depend on the field
 * telling the two apart. TakeHandEdits hands over the changes gathered since the last call, so
 * tests that use it must keep track of when it was last taken.
 */
#include "recording_sounds.h"

#include "ui/main/memo_log_field.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace cardcode {
namespace {

class MemoLogField : public testing::Test {
protected:
    // Reads through the field rather than the memo's text, so the result follows the field's own
    // rule for counting lines.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> lines;
        for (std::size_t i = 0; i < field.LineCount(); ++i) lines.push_back(field.Line(i));
        return lines;
    }

    QPlainTextEdit memo;
    QLabel conversions;
    QLabel duplicates;
    TRecordingSounds sounds;
    // Declared last because it is built from the four members above, which must outlive it.
    TMemoLogField field{memo, conversions, duplicates, sounds};
};

// An empty field has no lines, and a line break at the very end opens no line.
TEST_F(MemoLogField, CountsLinesByTheMultiLineFieldRule)
{
    // In "a\n\n" the first break ends "a" and the second ends an empty line. Nothing follows, so
    // there are two lines and not three.
    const std::vector<std::pair<const char*, std::vector<std::string>>> cases = {
        {"", {}}, {"a", {"a"}}, {"a\n", {"a"}}, {"a\nb", {"a", "b"}}, {"\n", {""}}, {"a\n\n", {"a", ""}},
    };
    for (const auto& [text, lines] : cases) {
        memo.setPlainText(text);
        EXPECT_EQ(Lines(), lines) << text;
    }
}

TEST_F(MemoLogField, AppendsAfterTheLastLineAndDeletesWholeLines)
{
    struct Edit {
        const char* before;
        bool append;
        std::size_t index;
        const char* after;
    };
    // Appending to "a\n" uses the open break and leaves no blank line. Deleting the last line of
    // "a\nb\nc" also takes the break before it, whereas "a\nb\n" keeps its closing break and
    // becomes "a\n".
    const std::vector<Edit> edits = {
        {"", true, 0, "x"},          {"a", true, 0, "a\nx"},       {"a\n", true, 0, "a\nx"},
        {"\n", true, 0, "\nx"},      {"a\nb\nc", false, 1, "a\nc"}, {"a\nb\nc", false, 2, "a\nb"},
        {"a\nb\n", false, 1, "a\n"}, {"a", false, 0, ""},          {"a\nb", false, 0, "b"},
    };
    for (const Edit& edit : edits) {
        memo.setPlainText(edit.before);
        if (edit.append) {
            field.AppendLine("x");
        } else {
            field.DeleteLine(edit.index);
        }
        EXPECT_EQ(memo.toPlainText().toStdString(), edit.after) << edit.before;
    }
}

TEST_F(MemoLogField, ReportsNoneOfItsOwnChangesAsHandEdits)
{
    // Discards anything gathered so far, so that the next report covers only the three calls
    // below.
    field.TakeHandEdits();
    field.AppendLine("1234567890  轉成  18838:00722");
    field.DeleteLine(0);
    field.ClearLines();
    EXPECT_EQ(field.TakeHandEdits(), std::nullopt);
    memo.textCursor().insertText("x");
    // The empty field had no lines, so typing x removes none and adds one at index 0.
    EXPECT_EQ(field.TakeHandEdits(), (TLineChange{0, 0, 1}));
}

// Whatever the operator types where, the lines the reported change names,
// read again into a copy of the lines as they were, give the lines as they
// are.
TEST_F(MemoLogField, HandEditsNameEveryLineTheOperatorChanged)
{
    // The fixed seed repeats the same steps on every run, so a failing step number can be traced.
    std::mt19937 random(5);
    for (const char* line : {"記錄:", "0000000001  轉成  00000:00001", "a", "", "b"}) field.AppendLine(line);
    std::vector<std::string> mirror = Lines();
    QApplication::clipboard()->setText("p\nq");
    memo.setFocus();
    for (int step = 0; step < 400; ++step) {
        QTextCursor caret = memo.textCursor();
        // The count includes the closing paragraph mark, so it is at least 1 and the remainder is
        // always a valid caret position.
        caret.setPosition(static_cast<int>(random() % static_cast<unsigned>(memo.document()->characterCount())));
        memo.setTextCursor(caret);
        switch (random() % 6) {
        case 0: QTest::keyClick(&memo, Qt::Key_Return); break;
        case 1: QTest::keyClick(&memo, Qt::Key_Backspace); break;
        case 2: QTest::keyClick(&memo, Qt::Key_Delete); break;
        case 3: QTest::keyClick(&memo, Qt::Key_V, Qt::ControlModifier); break;
        default: QTest::keyClick(&memo, Qt::Key_X); break;
        }
        // Reports are taken about every fourth step, so one change often has to cover several
        // edits in different places.
        if (random() % 4 != 0) continue;
        if (const std::optional<TLineChange> change = field.TakeHandEdits()) {
            ASSERT_LE(change->First + change->Removed, mirror.size());
            const auto first = mirror.begin() + static_cast<long>(change->First);
            mirror.erase(first, first + static_cast<long>(change->Removed));
            for (std::size_t i = 0; i < change->Added; ++i) {
                mirror.insert(mirror.begin() + static_cast<long>(change->First + i), field.Line(change->First + i));
            }
        }
        // Checked without a report too, so an edit the field failed to mention shows up here.
        ASSERT_EQ(mirror, Lines()) << "step " << step;
    }
}

// The log's own edits are not the operator's to undo: Ctrl+Z must not bring
// back a removed repeat while its report line stays, and the history must
// not grow with every card. The operator's typing keeps its undo.
TEST_F(MemoLogField, OnlyTheOperatorsTypingCanBeUndone)
{
    field.AppendLine("header");
    field.AppendLine("card A");
    field.AppendLine("card A");
    field.DeleteLine(2);
    field.AppendLine("card A   repeat 3");
    EXPECT_FALSE(memo.document()->isUndoAvailable());

    memo.setFocus();
    QTest::keyClick(&memo, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(&memo, Qt::Key_Exclam);
    EXPECT_EQ(Lines().back(), "card A   repeat 3!");
    QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"header", "card A", "card A   repeat 3"}));
    // The typed character is already undone, so a second Ctrl+Z must find nothing of the log's own
    // to take back.
    QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"header", "card A", "card A   repeat 3"}));

    field.ClearLines();
    EXPECT_FALSE(memo.document()->isUndoAvailable());
}

} // namespace
} // namespace cardcode
