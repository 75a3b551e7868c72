// What both forms layers keep of a live screen beside its windows: each
// control as the shared rules see it, which timers run, and where the focus
// is; and the checks that an operation on a control passes before it touches
// anything, failing in the same words on both layers.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "ui/control_view.h"
#include "ui/description.h"
#include "ui/focus_memory.h"
#include "ui/forms_layer.h"

namespace tavernix {

// A control found for an operation, or why the operation fails.
struct Lookup {
  int index = -1;
  Status status;
};

// The failure of any operation on a screen that does not exist (yet).
Status ScreenMissing(int screen);

class ScreenState {
 public:
  ScreenState(const Screen& description, int dpi);

  const std::string& Name() const { return name_; }
  std::span<const ControlView> Controls() const { return controls_; }
  const ControlView& Control(int index) const { return controls_.at(index); }
  int IndexOf(const std::string& control) const;

  // A control whose Visible can be set: a button, a label or a picture box.
  Lookup ForVisible(const std::string& control) const;
  // A timer, whose Enabled can be set.
  Lookup ForEnabled(const std::string& timer) const;

  // The layer has shown or hidden the control. Returns whether the focus had
  // to move on, because it was the control hidden.
  bool SetVisible(int index, bool visible);

  bool TimerEnabled(int index) const { return timers_.at(index).enabled; }
  // A timer ticks only while it is enabled with an interval to tick at.
  bool TimerRunning(int index) const {
    return Control(index).cls == ControlClass::Timer && TimerEnabled(index) && TimerInterval(index) > 0;
  }
  int TimerInterval(int index) const { return timers_.at(index).interval; }
  void SetTimerEnabled(int index, bool enabled) { timers_.at(index).enabled = enabled; }

  FocusMemory& Focus() { return focus_; }
  const FocusMemory& Focus() const { return focus_; }

 private:
  struct TimerState {
    bool enabled = false;
    int interval = 0;  // ms
  };

  std::string name_;
  std::vector<ControlView> controls_;  // stacking order, topmost first
  std::vector<TimerState> timers_;     // one per control; only timers use theirs
  FocusMemory focus_;
};

}  // namespace tavernix
