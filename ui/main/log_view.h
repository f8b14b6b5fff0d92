#pragma once

#include <QPlainTextEdit>

namespace cardcode {

// Memo1, the log's view. The 清除 and 存檔 buttons lie over its lower edge,
// where the window places them; its lines end above them, so the newest line,
// where a repeat is reported, is never hidden.
class TLogView : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

    // Ends the lines' area above the top of `cover`, a control of the same
    // window lying over the view's lower edge. What lies below is the
    // field's own colour.
    void KeepLinesAbove(const QWidget& cover);
};

} // namespace cardcode
