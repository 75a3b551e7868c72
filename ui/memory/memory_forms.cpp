/*
 * Keeps each created screen as a LiveScreen, keyed by number, holding its ScreenState, each
 * control's next tick time and its visibility. Every FormsLayer operation logs itself and checks
 * the one-shot failure set before it checks that the screen exists. Input and timer ticks reach
 * the sink through Deliver, which turns a ProgramEnded into the exit status; after that, input and
 * the clock do nothing. showOrder_ decides which screen becomes active when the active one is
 * hidden.
 */
#include "ui/memory/memory_forms.h"

#include <algorithm>
#include <stdexcept>

#include "ui/hit_test.h"
#include "ui/screen_loading.h"

namespace tavernix {

namespace {

// Builds the "FormN" spelling used in log lines and error texts.
std::string FormName(int screen) { return "Form" + std::to_string(screen); }
std::string Truth(bool value) { return value ? "True" : "False"; }

}  // namespace

void MemoryForms::Create(int screen, std::span<const std::uint8_t> block) {
  log_.push_back("Create " + FormName(screen));
  // Logged and counted before loading, so a block that LoadScreen rejects still appears in Log and
  // CreateCount while its FormsError propagates.
  ++creations_[screen];
  // As on the window system: a screen that cannot be made leaves nothing behind.
  Screen description = LoadScreen(screen, block);
  // Creating a screen again replaces its whole state: it is hidden again and its timers first tick
  // one interval after now_.
  screens_.insert_or_assign(screen, LiveScreen(description, now_));
}

bool MemoryForms::Fails(const std::string& operation) {
  log_.push_back(operation);
  // failing_ is a multiset, so each FailNext arms one attempt, and each failure uses up one
  // matching entry.
  auto it = failing_.find(operation);
  if (it == failing_.end()) return false;
  failing_.erase(it);
  log_.back() += " (failed)";
  return true;
}

MemoryForms::LiveScreen* MemoryForms::Find(int screen) {
  auto it = screens_.find(screen);
  return it == screens_.end() ? nullptr : &it->second;
}

Status MemoryForms::Show(int screen) {
  // The failure check comes before the existence check, so an armed failure is spent even on a
  // missing screen.
  if (Fails("Show " + FormName(screen))) return Status::Failed("refused by the test");
  LiveScreen* live = Find(screen);
  if (live == nullptr) return ScreenMissing(screen);
  live->visible = true;
  live->state.Focus().Show(live->state.Controls());
  // Removing before appending keeps one entry per screen, with the latest shown last.
  std::erase(showOrder_, screen);
  showOrder_.push_back(screen);
  active_ = screen;
  return Status::Ok();
}

Status MemoryForms::SetScreenVisible(int screen, bool visible) {
  // Making a screen visible is a Show and is logged as "Show FormN".
  if (visible) return Show(screen);
  if (Fails("Visible " + FormName(screen) + " False")) return Status::Failed("refused by the test");
  LiveScreen* live = Find(screen);
  if (live == nullptr) return ScreenMissing(screen);
  live->visible = false;
  PickActiveAfterHide(screen);
  return Status::Ok();
}

void MemoryForms::PickActiveAfterHide(int hidden) {
  std::erase(showOrder_, hidden);
  // Only hiding the active screen changes activity: the newest visible entry in showOrder_ takes
  // it, or 0 when none is left.
  if (active_ != hidden) return;
  active_ = 0;
  for (auto it = showOrder_.rbegin(); it != showOrder_.rend(); ++it) {
    if (screens_.at(*it).visible) {
      active_ = *it;
      break;
    }
  }
}

Status MemoryForms::SetControlVisible(int screen, const std::string& control, bool visible) {
  if (Fails("Visible " + FormName(screen) + "." + control + " " + Truth(visible))) {
    return Status::Failed("refused by the test");
  }
  LiveScreen* live = Find(screen);
  if (live == nullptr) return ScreenMissing(screen);
  Lookup found = live->state.ForVisible(control);
  if (!found.status.ok) return found.status;
  live->state.SetVisible(found.index, visible);
  return Status::Ok();
}

Status MemoryForms::SetTimerEnabled(int screen, const std::string& timer, bool enabled) {
  if (Fails("Enabled " + FormName(screen) + "." + timer + " " + Truth(enabled))) {
    return Status::Failed("refused by the test");
  }
  LiveScreen* live = Find(screen);
  if (live == nullptr) return ScreenMissing(screen);
  Lookup found = live->state.ForEnabled(timer);
  if (!found.status.ok) return found.status;
  // Enabling a stopped timer starts its interval anew.
  if (enabled && !live->state.TimerEnabled(found.index)) {
    live->due[found.index] = now_ + live->state.TimerInterval(found.index);
  }
  live->state.SetTimerEnabled(found.index, enabled);
  return Status::Ok();
}

void MemoryForms::ShowMessageBox(const std::string& text) { log_.push_back("MessageBox " + text); }

void MemoryForms::End() {
  log_.push_back("End");
  // Deliver catches this and stores 0 as the exit status. Outside Deliver it propagates to the
  // caller.
  throw ProgramEnded{0};
}

void MemoryForms::ReportUnhandled(const std::string& message) {
  log_.push_back("Unhandled " + message);
  throw ProgramEnded{1};
}

const MemoryForms::LiveScreen& MemoryForms::Existing(int screen) const {
  auto it = screens_.find(screen);
  // Unlike the operations, which return a Status, queries throw std::out_of_range for unknown
  // names.
  if (it == screens_.end()) throw std::out_of_range(FormName(screen) + " does not exist");
  return it->second;
}

const ControlView& MemoryForms::ExistingControl(int screen, const std::string& control) const {
  const ScreenState& state = Existing(screen).state;
  int index = state.IndexOf(control);
  if (index < 0) throw std::out_of_range("no control " + control + " on " + FormName(screen));
  return state.Control(index);
}

bool MemoryForms::IsScreenVisible(int screen) const {
  auto it = screens_.find(screen);
  return it != screens_.end() && it->second.visible;
}

bool MemoryForms::IsControlVisible(int screen, const std::string& control) const {
  return ExistingControl(screen, control).visible;
}

bool MemoryForms::IsTimerEnabled(int screen, const std::string& timer) const {
  const ScreenState& state = Existing(screen).state;
  Lookup found = state.ForEnabled(timer);
  if (!found.status.ok) throw std::out_of_range(found.status.detail);
  return state.TimerEnabled(found.index);
}

std::vector<int> MemoryForms::VisibleScreens() const {
  std::vector<int> visible;
  // screens_ is ordered, so the numbers come out in ascending order.
  for (const auto& [number, screen] : screens_) {
    if (screen.visible) visible.push_back(number);
  }
  return visible;
}

std::string MemoryForms::FocusedControl(int screen) const {
  const ScreenState& state = Existing(screen).state;
  int holder = state.Focus().Holder(state.Controls());
  // Empty when no control holds the focus.
  return holder >= 0 ? state.Control(holder).name : std::string();
}

int MemoryForms::CreateCount(int screen) const {
  auto it = creations_.find(screen);
  return it == creations_.end() ? 0 : it->second;
}

void MemoryForms::Deliver(int screen, const std::string& control, Event event) {
  // With no sink the event is dropped. Exceptions from the handler other than ProgramEnded
  // propagate to the caller.
  if (HasEnded()) return;
  try {
    if (sink_ != nullptr) sink_->Raise(screen, control, event);
  } catch (const ProgramEnded& ended) {
    exitStatus_ = ended.exitStatus;
  }
}

void MemoryForms::ClickAt(int screen, int x, int y) {
  // A missing or hidden screen takes no clicks. A hit of -1 is the surface, which raises nothing.
  if (HasEnded() || !IsScreenVisible(screen)) return;
  ScreenState& state = screens_.at(screen).state;
  int hit = ControlAt(state.Controls(), x, y);
  if (hit < 0) return;
  // A click on a button or picture box focuses it, as the window system does.
  if (HasWindow(state.Control(hit).cls)) state.Focus().Moved(hit);
  // The focus moves before the event, so the handler already sees the clicked control focused.
  Deliver(screen, state.Control(hit).name, Event::Click);
}

void MemoryForms::ClickControl(int screen, const std::string& control) {
  const Rect& r = ExistingControl(screen, control).rect;
  // Integer centre: a rect from 10 to 31 is clicked at 20. If this control is hidden or covered
  // there, the click goes to whatever ControlAt finds instead.
  ClickAt(screen, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void MemoryForms::PressTab(bool forward) {
  // An active_ of 0 means no screen is active.
  if (HasEnded() || active_ == 0) return;
  ScreenState& state = screens_.at(active_).state;
  state.Focus().Tab(state.Controls(), forward);
}

void MemoryForms::PressKeyOnFocus() {
  if (HasEnded() || active_ == 0) return;
  const ScreenState& state = screens_.at(active_).state;
  int holder = state.Focus().Holder(state.Controls());
  // Only a button answers the keyboard; a picture box takes the focus but no key.
  if (holder >= 0 && state.Control(holder).cls == ControlClass::CommandButton) {
    Deliver(active_, state.Control(holder).name, Event::Click);
  }
}

void MemoryForms::PressSpace() { PressKeyOnFocus(); }
void MemoryForms::PressEnter() { PressKeyOnFocus(); }

void MemoryForms::AdvanceClock(int milliseconds) {
  int until = now_ + milliseconds;
  while (!HasEnded()) {
    // The enabled timer due soonest, whether or not its screen is visible.
    int soonestScreen = 0, soonestControl = -1, soonestDue = until + 1;
    // soonestDue starts at until + 1, so only ticks due within this advance are taken. On equal
    // times the lowest screen number wins, then the lowest control index.
    for (auto& [number, screen] : screens_) {
      for (int i = 0; i < static_cast<int>(screen.due.size()); ++i) {
        if (screen.state.TimerRunning(i) && screen.due[i] < soonestDue) {
          soonestScreen = number;
          soonestControl = i;
          soonestDue = screen.due[i];
        }
      }
    }
    if (soonestControl < 0) break;
    now_ = soonestDue;
    LiveScreen& live = screens_.at(soonestScreen);
    // Rescheduled before delivery, so a handler that disables and re-enables this timer leaves its
    // own due time. With Interval 100 from now_ 0, AdvanceClock(250) ticks at 100 and 200 and
    // leaves the next tick due at 300.
    live.due[soonestControl] = now_ + live.state.TimerInterval(soonestControl);
    Deliver(soonestScreen, live.state.Control(soonestControl).name, Event::Timer);
  }
  // Ends at until even after the program ends mid-way. A negative advance leaves the clock where
  // it was.
  now_ = std::max(now_, until);
}

}  // namespace tavernix
