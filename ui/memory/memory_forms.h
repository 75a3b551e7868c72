// The forms layer without windows, for tests. It keeps each screen's state as
// the real layer would, records every operation in order, can be told to make
// a chosen operation fail, delivers clicks and keys by the same hit-test and
// focus rules as the real layer, and drives the timers from a clock that the
// test advances.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "ui/forms_layer.h"
#include "ui/screen_state.h"

namespace tavernix {

// Thrown by End and ReportUnhandled to leave the handler, as the real process
// would end there. Deliberately not a std::exception: nothing may catch it on
// the way out but the in-memory layer itself.
struct ProgramEnded {
  int exitStatus;
};

class MemoryForms : public FormsLayer {
 public:
  static constexpr int kDpi = 96;

  void SetSink(EventSink* sink) { sink_ = sink; }

  // FormsLayer
  void Create(int screen, std::span<const std::uint8_t> block) override;
  Status Show(int screen) override;
  Status SetScreenVisible(int screen, bool visible) override;
  Status SetControlVisible(int screen, const std::string& control, bool visible) override;
  Status SetTimerEnabled(int screen, const std::string& timer, bool enabled) override;
  void ShowMessageBox(const std::string& text) override;
  [[noreturn]] void End() override;
  [[noreturn]] void ReportUnhandled(const std::string& message) override;

  // What happened, one line per operation, e.g. "Create Form2", "Show Form2",
  // "Visible Form1 False", "Visible Form1.Command1 False",
  // "Enabled Form1.Timer1 True", "MessageBox <text>", "End",
  // "Unhandled <message>".
  const std::vector<std::string>& Log() const { return log_; }
  void ClearLog() { log_.clear(); }

  // The next attempt of `operation` (spelled as in the log) reports failure
  // and changes nothing.
  void FailNext(const std::string& operation) { failing_.insert(operation); }

  // State, as a user would see it.
  bool Exists(int screen) const { return screens_.contains(screen); }
  bool IsScreenVisible(int screen) const;
  bool IsControlVisible(int screen, const std::string& control) const;
  bool IsTimerEnabled(int screen, const std::string& timer) const;
  std::vector<int> VisibleScreens() const;
  int ActiveScreen() const { return active_; }
  std::string FocusedControl(int screen) const;
  bool HasEnded() const { return exitStatus_.has_value(); }
  int ExitStatus() const { return exitStatus_.value_or(-1); }
  int CreateCount(int screen) const;

  // Input, as a user gives it. Each returns once the event (if any) is handled.
  void ClickAt(int screen, int x, int y);                     // client pixels
  void ClickControl(int screen, const std::string& control);  // at its centre
  void PressTab(bool forward = true);                         // on the active screen
  void PressSpace();
  void PressEnter();
  void AdvanceClock(int milliseconds);
  int Now() const { return now_; }

 private:
  struct LiveScreen {
    // Every timer's first tick is one interval after `now`.
    LiveScreen(const Screen& description, int now) : state(description, kDpi) {
      for (int i = 0; i < static_cast<int>(state.Controls().size()); ++i) due.push_back(now + state.TimerInterval(i));
    }
    ScreenState state;
    std::vector<int> due;  // per control: when its timer ticks next
    bool visible = false;
  };

  bool Fails(const std::string& operation);
  void Deliver(int screen, const std::string& control, Event event);
  LiveScreen* Find(int screen);
  const LiveScreen& Existing(int screen) const;
  const ControlView& ExistingControl(int screen, const std::string& control) const;
  void PickActiveAfterHide(int hidden);
  void PressKeyOnFocus();

  EventSink* sink_ = nullptr;
  std::map<int, LiveScreen> screens_;
  std::map<int, int> creations_;
  std::vector<std::string> log_;
  std::multiset<std::string> failing_;
  std::vector<int> showOrder_;  // most recently shown last
  int active_ = 0;
  int now_ = 0;
  std::optional<int> exitStatus_;
};

}  // namespace tavernix
