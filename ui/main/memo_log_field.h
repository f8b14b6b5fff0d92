#pragma once

#include "log/log_field.h"
#include "ui/sound_cues.h"

#include <QObject>

#include <functional>

class QLabel;
class QPlainTextEdit;

namespace cardcode {

// The log's lines are the text blocks of Memo1; wrapping is only how a long
// line is shown. Every change the log does not make itself, the operator
// typing into the field above all, is a hand edit, and the lines it touched
// are kept for the log to read again.
class TMemoLogField : public QObject, public TLogField {
public:
    TMemoLogField(QPlainTextEdit& memo, QLabel& conversions, QLabel& duplicates, TSoundCues& sounds);

    std::size_t LineCount() const override;
    std::string Line(std::size_t index) const override;
    void AppendLine(std::string_view text) override;
    void DeleteLine(std::size_t index) override;
    void ClearLines() override;

    void SetConversionCaption(std::string_view caption) override;
    void SetDuplicateCaption(std::string_view caption) override;

    void PlayTone(std::uint32_t hertz, std::uint32_t milliseconds) override;

    std::optional<TLineChange> TakeHandEdits() override;

    // Runs the log's edits as one, and returns what they return.
    bool InOneEdit(const std::function<bool()>& edits);

    // Puts the caret after the last line, so that the log shows it. Once
    // after a scan, not after each line: each move lays the log out anew.
    void ShowNewestLine();

private:
    template <typename Edit>
    void OwnEdit(Edit edit);
    void Changed(int position, int added);

    QPlainTextEdit& m_memo;
    QLabel& m_conversions;
    QLabel& m_duplicates;
    TSoundCues& m_sounds;
    std::optional<TLineChange> m_handEdits;
    std::size_t m_lineCount = 0; // as the last change left it
    bool m_editing = false;
};

// Sets a label's caption and widens it to the text, as a label that sizes
// itself to its caption does.
void SetCaption(QLabel& label, const QString& caption);

} // namespace cardcode
