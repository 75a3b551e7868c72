// The window class of picture boxes: a sunken edge (WS_EX_CLIENTEDGE, two
// pixels a side) around an inner area in button face, on which the picture is
// drawn unscaled from the top left and clipped. It takes the focus but answers
// no key; a mouse click within the inner area raises Click. Its windows are
// run by the screen they belong to (FormWindow::PictureBoxProcedure).
#pragma once

namespace tavernix::win32 {

inline constexpr const char* kPictureBoxClass = "TavernixPictureBox";

}  // namespace tavernix::win32
