// The window class of picture boxes: a sunken edge (WS_EX_CLIENTEDGE, two
// pixels a side) around an inner area in button face, on which the picture is
// drawn unscaled from the top left and clipped. It takes the focus but answers
// no key; a mouse click within the inner area raises Click.
#pragma once

namespace tavernix::win32 {

inline constexpr const char* kPictureBoxClass = "TavernixPictureBox";

// Throws FormsError when the class cannot be registered.
void RegisterPictureBoxClass();

}  // namespace tavernix::win32
