#pragma once

namespace cardcode {

// The window is designed in the Traditional Chinese Windows faces 標楷體
// (KaiTi) and 新細明體 (MingLiU) and in MS Sans Serif. Elsewhere the AR PL
// faces of the same styles stand in, so that every glyph is real and in the
// intended style; Latin text in MS Sans Serif takes a plain sans face. The
// menu and the error box use 新細明體, as Traditional Chinese Windows does.
// Call once the application object exists.
void InstallFonts();

} // namespace cardcode
