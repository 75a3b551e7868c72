// The keyboard focus moves among the visible buttons and picture boxes by
// their focus-order number; labels and hidden controls never take it.
#pragma once

#include <span>

#include "ui/control_view.h"

namespace tavernix {

// The control that takes the focus when a screen is first shown: the visible
// button or picture box with the lowest number. -1 when there is none.
int FirstFocus(std::span<const ControlView> controls);

// Tab (forward) or Shift+Tab from `current` (an index, or -1 for none),
// wrapping round. A hidden `current` still counts as a position in the order.
// -1 when nothing can take the focus.
int NextFocus(std::span<const ControlView> controls, int current, bool forward);

}  // namespace tavernix
