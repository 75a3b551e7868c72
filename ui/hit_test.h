// Which control a click at a point reaches: the topmost visible control under
// the pointer, where every button and picture box lies above every label and
// within each kind the earlier in the stacking order lies on top. A hidden
// control is passed over, so what lies beneath it takes the click.
#pragma once

#include <span>

#include "ui/control_view.h"

namespace tavernix {

// `controls` in stacking order, topmost first. Returns the index of the
// control hit, or -1 for the screen's own surface.
int ControlAt(std::span<const ControlView> controls, int x, int y);

}  // namespace tavernix
