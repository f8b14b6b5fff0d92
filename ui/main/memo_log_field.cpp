#include "ui/main/memo_log_field.h"

#include "files/utf8_text.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <utility>

namespace cardcode {

TMemoLogField::TMemoLogField(QPlainTextEdit& memo, QLabel& conversions, QLabel& duplicates, TSoundCues& sounds)
    : m_memo(memo), m_conversions(conversions), m_duplicates(duplicates), m_sounds(sounds)
{
    m_lineCount = LineCount();
    connect(m_memo.document(), &QTextDocument::contentsChange, this,
            [this](int position, int, int added) { Changed(position, added); });
}

// The blocks from the one at the change's start to the one at the end of
// what it put in are all it can have touched; the lines after them are
// those that were after them before.
void TMemoLogField::Changed(int position, int added)
{
    const std::size_t linesBefore = m_lineCount;
    m_lineCount = LineCount();
    if (m_editing) return;
    const QTextDocument* document = m_memo.document();
    const int end = std::min(position + added, document->characterCount() - 1);
    const auto first = static_cast<std::size_t>(document->findBlock(position).blockNumber());
    const auto last = static_cast<std::size_t>(document->findBlock(end).blockNumber());
    const std::size_t keptAtEnd = m_lineCount > last ? m_lineCount - last - 1 : 0;
    const TLineChange change = ChangeKeeping(first, keptAtEnd, linesBefore, m_lineCount);
    m_handEdits = m_handEdits ? Merged(*m_handEdits, change, linesBefore) : change;
}

std::optional<TLineChange> TMemoLogField::TakeHandEdits()
{
    return std::exchange(m_handEdits, std::nullopt);
}

template <typename Edit>
void TMemoLogField::OwnEdit(Edit edit)
{
    // The log's own edits are not the operator's to undo, and a history of
    // every card would grow for as long as the tool runs. Switching the
    // history off drops what came before, as the edit control of Windows
    // does when a program writes to it.
    QTextDocument* document = m_memo.document();
    const bool undo = document->isUndoRedoEnabled();
    m_editing = true;
    document->setUndoRedoEnabled(false);
    edit(document);
    document->setUndoRedoEnabled(undo);
    m_editing = false;
}

// One edit block: the document lays out and reports the lines a scan
// touched once, at its end, not at every line it appends or deletes.
bool TMemoLogField::InOneEdit(const std::function<bool()>& edits)
{
    QTextDocument* document = m_memo.document();
    const bool undo = document->isUndoRedoEnabled();
    document->setUndoRedoEnabled(false);
    QTextCursor block(document);
    block.beginEditBlock();
    const bool result = edits();
    m_editing = true;
    block.endEditBlock();
    m_editing = false;
    document->setUndoRedoEnabled(undo);
    return result;
}

// An empty field has one empty block and no lines; an empty block after the
// last line break is not a line either.
std::size_t TMemoLogField::LineCount() const
{
    const QTextDocument* document = m_memo.document();
    const int blocks = document->blockCount();
    return static_cast<std::size_t>(document->lastBlock().length() == 1 ? blocks - 1 : blocks);
}

std::string TMemoLogField::Line(std::size_t index) const
{
    return m_memo.document()->findBlockByNumber(static_cast<int>(index)).text().toStdString();
}

void TMemoLogField::AppendLine(std::string_view text)
{
    OwnEdit([&](QTextDocument* document) {
        QTextCursor cursor(document);
        cursor.movePosition(QTextCursor::End);
        // A trailing empty block is where the next line goes.
        if (cursor.block().length() > 1) cursor.insertBlock();
        cursor.insertText(FromUtf8(text));
    });
}

void TMemoLogField::ShowNewestLine()
{
    QTextCursor caret = m_memo.textCursor();
    caret.movePosition(QTextCursor::End);
    m_memo.setTextCursor(caret);
}

void TMemoLogField::DeleteLine(std::size_t index)
{
    OwnEdit([&](QTextDocument* document) {
        const QTextBlock block = document->findBlockByNumber(static_cast<int>(index));
        QTextCursor cursor(block);
        if (block.next().isValid()) {
            cursor.setPosition(block.next().position(), QTextCursor::KeepAnchor);
        } else if (block.previous().isValid()) {
            cursor.setPosition(block.previous().position() + block.previous().length() - 1);
            cursor.setPosition(block.position() + block.length() - 1, QTextCursor::KeepAnchor);
        } else {
            cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        }
        cursor.removeSelectedText();
    });
}

void TMemoLogField::ClearLines()
{
    // Clearing the document, rather than deleting its text, also lets go of
    // the text buffer a long day has filled.
    OwnEdit([](QTextDocument* document) { document->clear(); });
}

void TMemoLogField::SetConversionCaption(std::string_view caption)
{
    SetCaption(m_conversions, FromUtf8(caption));
}

void TMemoLogField::SetDuplicateCaption(std::string_view caption)
{
    SetCaption(m_duplicates, FromUtf8(caption));
}

void TMemoLogField::PlayTone(std::uint32_t hertz, std::uint32_t milliseconds)
{
    m_sounds.Tone(hertz, milliseconds);
}

void SetCaption(QLabel& label, const QString& caption)
{
    label.setText(caption);
    label.resize(label.fontMetrics().horizontalAdvance(caption), label.height());
}

} // namespace cardcode
