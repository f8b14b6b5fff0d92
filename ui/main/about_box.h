#pragma once

class QWidget;

namespace cardcode {

// The About box: the tool, its version, licence and Qt, and the choice of
// the language it speaks from its next start.
void ShowAboutBox(QWidget* parent);

} // namespace cardcode
