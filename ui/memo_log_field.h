#pragma once

#include "log/log_field.h"
#include "ui/sound_cues.h"

#include <QObject>

class QLabel;
class QPlainTextEdit;

namespace cardcode {

// The log's lines are the text blocks of Memo1; wrapping is only how a long
// line is shown. Every change the log does not make itself, the operator
// typing into the field above all, counts as a hand edit.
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

    std::uint64_t HandEditCount() const override { return m_handEdits; }

private:
    template <typename Edit>
    void OwnEdit(Edit edit);

    QPlainTextEdit& m_memo;
    QLabel& m_conversions;
    QLabel& m_duplicates;
    TSoundCues& m_sounds;
    std::uint64_t m_handEdits = 0;
    bool m_editing = false;
};

// Sets a label's caption and widens it to the text, as a label that sizes
// itself to its caption does.
void SetCaption(QLabel& label, const QString& caption);

} // namespace cardcode
