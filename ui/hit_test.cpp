/*
 * Finds the control under a point in two passes over the stacking order: first only controls with
 * a window, then only labels, so a visible windowed control always beats a label.
 */
#include "ui/hit_test.h"

namespace tavernix {

int ControlAt(std::span<const ControlView> controls, int x, int y) {
  auto firstHit = [&](bool windowed) {
    for (int i = 0; i < static_cast<int>(controls.size()); ++i) {
      const ControlView& c = controls[i];
      bool paintedOnSurface = c.cls == ControlClass::Label;
      // Anything that has no window and is not a label is never hit.
      if (!HasWindow(c.cls) && !paintedOnSurface) continue;
      if (HasWindow(c.cls) != windowed) continue;
      if (c.visible && c.rect.Contains(x, y)) return i;
    }
    return -1;
  };
  int hit = firstHit(true);
  return hit >= 0 ? hit : firstHit(false);
}

}  // namespace tavernix
