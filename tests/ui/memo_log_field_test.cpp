#include "recording_sounds.h"

#include "ui/memo_log_field.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextDocument>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace cardcode {
namespace {

class MemoLogField : public testing::Test {
protected:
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
    TMemoLogField field{memo, conversions, duplicates, sounds};
};

// An empty field has no lines, and a line break at the very end opens no line.
TEST_F(MemoLogField, CountsLinesByTheMultiLineFieldRule)
{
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

TEST_F(MemoLogField, CountsOnlyChangesItDidNotMakeAsHandEdits)
{
    const std::uint64_t before = field.HandEditCount();
    field.AppendLine("1234567890  轉成  18838:00722");
    field.DeleteLine(0);
    field.ClearLines();
    EXPECT_EQ(field.HandEditCount(), before);
    memo.textCursor().insertText("x");
    EXPECT_GT(field.HandEditCount(), before);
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
    QTest::keyClick(&memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"header", "card A", "card A   repeat 3"}));

    field.ClearLines();
    EXPECT_FALSE(memo.document()->isUndoAvailable());
}

} // namespace
} // namespace cardcode
