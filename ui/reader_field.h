#pragma once

class QWidget;

namespace cardcode {

// A card reader is a keyboard: its digits must reach a field it types into
// as digits, even while the operator's input method (Zhuyin, say) is on.
// The input method asks the focused field whether it takes part; a reader
// field says no.
void MakeReaderField(QWidget& field);

} // namespace cardcode
