/*
 * Keeps one remembered focus index per screen across calls. Show seeds it from FirstFocus only
 * once; Moved and Tab overwrite it; Hidden passes it on through NextFocus. Holder filters it,
 * returning -1 when the remembered control is out of range, hidden or has no window.
 */
#include "ui/focus_memory.h"

#include "ui/focus_order.h"

namespace tavernix {

int FocusMemory::Show(std::span<const ControlView> controls) {
  if (!shownBefore_) {
    shownBefore_ = true;
    holder_ = FirstFocus(controls);
  }
  return Holder(controls);
}

void FocusMemory::Moved(int index) {
  if (index >= 0) holder_ = index;
}

int FocusMemory::Tab(std::span<const ControlView> controls, bool forward) {
  holder_ = NextFocus(controls, holder_, forward);
  return holder_;
}

bool FocusMemory::Hidden(std::span<const ControlView> controls, int index) {
  if (index != holder_) return false;
  holder_ = NextFocus(controls, index, true);
  return true;
}

int FocusMemory::Holder(std::span<const ControlView> controls) const {
  bool canTake = holder_ >= 0 && holder_ < static_cast<int>(controls.size()) && controls[holder_].visible &&
                 HasWindow(controls[holder_].cls);
  return canTake ? holder_ : -1;
}

}  // namespace tavernix
