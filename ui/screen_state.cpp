/*
 * Builds the shared view of a screen from its description: one ControlView and one TimerState per
 * control, in description order, so one index addresses both. The lookups find a control by name
 * and refuse any operation its class lacks, in wording both layers share.
 */
#include "ui/screen_state.h"

#include "ui/geometry.h"

namespace tavernix {

Status ScreenMissing(int screen) { return Status::Failed("Form" + std::to_string(screen) + " does not exist"); }

ScreenState::ScreenState(const Screen& description, int dpi) : name_(description.name) {
  for (const tavernix::Control& d : description.controls) {
    ControlView view;
    view.cls = d.cls;
    view.visible = d.IsVisible();
    // Absent properties default here: TabIndex 0, Enabled true and Interval 0, which TimerRunning
    // never lets tick. A control with no place keeps the empty rect, which Contains never matches.
    view.tabIndex = d.tabIndex.value_or(0);
    view.name = d.name;
    if (d.place) view.rect = PixelRect(*d.place, dpi);
    controls_.push_back(std::move(view));
    timers_.push_back({d.enabled.value_or(true), d.interval.value_or(0)});
  }
}

int ScreenState::IndexOf(const std::string& control) const {
  for (int i = 0; i < static_cast<int>(controls_.size()); ++i) {
    // With duplicate names, the first in stacking order wins.
    if (controls_[i].name == control) return i;
  }
  return -1;
}

Lookup ScreenState::ForVisible(const std::string& control) const {
  int index = IndexOf(control);
  if (index < 0) return {-1, Status::Failed(name_ + " has no control " + control)};
  if (controls_[index].cls == ControlClass::Timer) {
    return {-1, Status::Failed(name_ + "." + control + " is a timer, which is never seen and has no Visible")};
  }
  return {index, Status::Ok()};
}

Lookup ScreenState::ForEnabled(const std::string& timer) const {
  int index = IndexOf(timer);
  if (index < 0) return {-1, Status::Failed(name_ + " has no control " + timer)};
  if (controls_[index].cls != ControlClass::Timer) {
    return {-1, Status::Failed(name_ + "." + timer + " is not a timer, so it has no Enabled")};
  }
  return {index, Status::Ok()};
}

bool ScreenState::SetVisible(int index, bool visible) {
  controls_.at(index).visible = visible;
  // Showing a control never moves the focus, so focus_ is consulted only when a control is hidden.
  return !visible && focus_.Hidden(controls_, index);
}

}  // namespace tavernix
