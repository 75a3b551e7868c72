#include "ui/memory/memory_forms.h"

#include <algorithm>
#include <stdexcept>

#include "ui/focus_order.h"
#include "ui/geometry.h"
#include "ui/hit_test.h"
#include "ui/stored_form.h"

namespace tavernix {

namespace {

std::string FormName(int screen) { return "Form" + std::to_string(screen); }
std::string Truth(bool value) { return value ? "True" : "False"; }

}  // namespace

void MemoryForms::Create(int screen, std::span<const std::uint8_t> block) {
  Screen description = ReadBlock(block);
  LiveScreen& live = screens_[screen];
  ++live.creations;
  for (const Control& control : description.controls) {
    LiveControl c;
    c.name = control.name;
    c.view.cls = control.cls;
    c.view.visible = control.IsVisible();
    c.view.tabIndex = control.tabIndex.value_or(0);
    if (control.place) c.view.rect = PixelRect(*control.place, kDpi);
    c.enabled = control.enabled.value_or(true);
    c.interval = control.interval.value_or(0);
    c.due = now_ + c.interval;
    live.controls.push_back(c);
  }
  log_.push_back("Create " + FormName(screen));
}

bool MemoryForms::Fails(const std::string& operation) {
  log_.push_back(operation);
  auto it = failing_.find(operation);
  if (it == failing_.end()) return false;
  failing_.erase(it);
  log_.back() += " (failed)";
  return true;
}

Status MemoryForms::Show(int screen) {
  if (!Exists(screen)) throw std::logic_error("Show of " + FormName(screen) + " before it was created");
  if (Fails("Show " + FormName(screen))) return Status::Failed("refused by the test");
  LiveScreen& live = screens_[screen];
  live.visible = true;
  if (!live.shownBefore) {
    live.shownBefore = true;
    std::vector<ControlView> views = Views(live);
    live.focus = FirstFocus(views);
  }
  std::erase(showOrder_, screen);
  showOrder_.push_back(screen);
  active_ = screen;
  return Status::Ok();
}

Status MemoryForms::SetScreenVisible(int screen, bool visible) {
  if (visible) return Show(screen);
  if (Fails("Visible " + FormName(screen) + " False")) return Status::Failed("refused by the test");
  screens_.at(screen).visible = false;
  PickActiveAfterHide(screen);
  return Status::Ok();
}

void MemoryForms::PickActiveAfterHide(int hidden) {
  std::erase(showOrder_, hidden);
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
  LiveControl* c = FindControl(screen, control);
  if (c == nullptr) return Status::Failed("no control " + control);
  c->view.visible = visible;
  LiveScreen& live = screens_.at(screen);
  std::vector<ControlView> views = Views(live);
  // A hidden control cannot keep the focus: it passes on in the focus order.
  if (!visible && live.focus >= 0 && &live.controls[live.focus] == c) {
    live.focus = NextFocus(views, live.focus, true);
  }
  return Status::Ok();
}

Status MemoryForms::SetTimerEnabled(int screen, const std::string& timer, bool enabled) {
  if (Fails("Enabled " + FormName(screen) + "." + timer + " " + Truth(enabled))) {
    return Status::Failed("refused by the test");
  }
  LiveControl* c = FindControl(screen, timer);
  if (c == nullptr || c->view.cls != ControlClass::Timer) return Status::Failed("no timer " + timer);
  if (enabled && !c->enabled) c->due = now_ + c->interval;
  c->enabled = enabled;
  return Status::Ok();
}

void MemoryForms::ShowMessageBox(const std::string& text) { log_.push_back("MessageBox " + text); }

void MemoryForms::End() {
  log_.push_back("End");
  throw ProgramEnded{0};
}

void MemoryForms::ReportUnhandled(const std::string& message) {
  log_.push_back("Unhandled " + message);
  throw ProgramEnded{1};
}

bool MemoryForms::IsScreenVisible(int screen) const {
  auto it = screens_.find(screen);
  return it != screens_.end() && it->second.visible;
}

bool MemoryForms::IsControlVisible(int screen, const std::string& control) const {
  const LiveControl* c = FindControl(screen, control);
  if (c == nullptr) throw std::out_of_range("no control " + control + " on " + FormName(screen));
  return c->view.visible;
}

bool MemoryForms::IsTimerEnabled(int screen, const std::string& timer) const {
  const LiveControl* c = FindControl(screen, timer);
  if (c == nullptr) throw std::out_of_range("no timer " + timer + " on " + FormName(screen));
  return c->enabled;
}

std::vector<int> MemoryForms::VisibleScreens() const {
  std::vector<int> visible;
  for (const auto& [number, screen] : screens_) {
    if (screen.visible) visible.push_back(number);
  }
  return visible;
}

std::string MemoryForms::FocusedControl(int screen) const {
  const LiveScreen& live = screens_.at(screen);
  return live.focus >= 0 ? live.controls[live.focus].name : std::string();
}

int MemoryForms::CreateCount(int screen) const {
  auto it = screens_.find(screen);
  return it == screens_.end() ? 0 : it->second.creations;
}

void MemoryForms::Deliver(int screen, const std::string& control, Event event) {
  if (HasEnded()) return;
  try {
    if (sink_ != nullptr) sink_->Raise(screen, control, event);
  } catch (const ProgramEnded& ended) {
    exitStatus_ = ended.exitStatus;
  }
}

void MemoryForms::ClickAt(int screen, int x, int y) {
  if (HasEnded() || !IsScreenVisible(screen)) return;
  LiveScreen& live = screens_.at(screen);
  std::vector<ControlView> views = Views(live);
  int hit = ControlAt(views, x, y);
  if (hit < 0) return;
  if (HasWindow(live.controls[hit].view.cls)) live.focus = hit;
  Deliver(screen, live.controls[hit].name, Event::Click);
}

void MemoryForms::ClickControl(int screen, const std::string& control) {
  const LiveControl* c = FindControl(screen, control);
  if (c == nullptr) throw std::out_of_range("no control " + control + " on " + FormName(screen));
  const Rect& r = c->view.rect;
  ClickAt(screen, (r.left + r.right) / 2, (r.top + r.bottom) / 2);
}

void MemoryForms::PressTab(bool forward) {
  if (HasEnded() || active_ == 0) return;
  LiveScreen& live = screens_.at(active_);
  std::vector<ControlView> views = Views(live);
  live.focus = NextFocus(views, live.focus, forward);
}

void MemoryForms::PressKeyOnFocus() {
  if (HasEnded() || active_ == 0) return;
  LiveScreen& live = screens_.at(active_);
  if (live.focus < 0) return;
  const LiveControl& c = live.controls[live.focus];
  // Only a button answers the keyboard; a picture box takes the focus but no key.
  if (c.view.cls == ControlClass::CommandButton && c.view.visible) Deliver(active_, c.name, Event::Click);
}

void MemoryForms::PressSpace() { PressKeyOnFocus(); }
void MemoryForms::PressEnter() { PressKeyOnFocus(); }

void MemoryForms::AdvanceClock(int milliseconds) {
  int until = now_ + milliseconds;
  while (!HasEnded()) {
    // The enabled timer due soonest, whether or not its screen is visible.
    std::pair<int, LiveControl*> soonest{until + 1, nullptr};
    int soonestScreen = 0;
    for (auto& [number, screen] : screens_) {
      for (LiveControl& c : screen.controls) {
        if (c.view.cls == ControlClass::Timer && c.enabled && c.interval > 0 && c.due < soonest.first) {
          soonest = {c.due, &c};
          soonestScreen = number;
        }
      }
    }
    if (soonest.second == nullptr) break;
    now_ = soonest.first;
    soonest.second->due = now_ + soonest.second->interval;
    Deliver(soonestScreen, soonest.second->name, Event::Timer);
  }
  now_ = std::max(now_, until);
}

MemoryForms::LiveControl* MemoryForms::FindControl(int screen, const std::string& name) {
  auto it = screens_.find(screen);
  if (it == screens_.end()) return nullptr;
  for (LiveControl& c : it->second.controls) {
    if (c.name == name) return &c;
  }
  return nullptr;
}

const MemoryForms::LiveControl* MemoryForms::FindControl(int screen, const std::string& name) const {
  return const_cast<MemoryForms*>(this)->FindControl(screen, name);
}

std::vector<ControlView> MemoryForms::Views(const LiveScreen& screen) const {
  std::vector<ControlView> views;
  for (const LiveControl& c : screen.controls) views.push_back(c.view);
  return views;
}

}  // namespace tavernix
