// What the shared rules need to know of a live control: its class, its place
// in client pixels, whether it is shown now, its focus-order number and its
// name.
#pragma once

#include <string>

#include "ui/description.h"
#include "ui/geometry.h"

namespace tavernix {

struct ControlView {
  ControlClass cls = ControlClass::Label;
  Rect rect;
  bool visible = true;
  int tabIndex = 0;
  std::string name;
};

// Buttons and picture boxes have windows of their own; labels are painted on
// the screen's surface beneath all of them; timers are never seen.
inline bool HasWindow(ControlClass cls) {
  return cls == ControlClass::CommandButton || cls == ControlClass::PictureBox;
}

}  // namespace tavernix
