// Which control of a screen has the keyboard focus, or gets it back when the
// screen is shown or activated again. Both forms layers keep one per screen
// and ask it at every turn, so the rule lives here once. The window system
// of the real layer also moves the focus by itself (a click on a button
// focuses it); that layer reports such moves with Moved before it asks.
#pragma once

#include <span>

#include "ui/control_view.h"

namespace tavernix {

class FocusMemory {
 public:
  // The screen is being shown: the first time, the focus goes to the first
  // stop of the focus order; after that it goes back where it was left.
  // Returns the control to focus, or -1.
  int Show(std::span<const ControlView> controls);

  // The focus went to control `index` by other means. -1, the screen itself
  // or anything not ours, changes nothing.
  void Moved(int index);

  // Tab or Shift+Tab from the control that holds the focus (a holder that was
  // hidden still counts as its place in the order). Returns the new holder.
  int Tab(std::span<const ControlView> controls, bool forward);

  // Control `index` has just been hidden (`controls` already say so). A hidden
  // control cannot keep the focus: if it held it, the focus passes on in the
  // focus order. Returns whether the holder changed.
  bool Hidden(std::span<const ControlView> controls, int index);

  // The control that should have the focus now, or -1 when there is none or
  // the one remembered cannot take it.
  int Holder(std::span<const ControlView> controls) const;

 private:
  bool shownBefore_ = false;
  int holder_ = -1;
};

}  // namespace tavernix
