// The forms layer as the program sees it: create a screen from its stored
// block, show and hide screens, set Visible of controls and Enabled of timers,
// the message box and End. Two implementations: the real one over Win32 and an
// in-memory twin for tests. Wraps only what the screens use.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace tavernix {

// What one operation reports. On failure, `detail` says why (the system's own
// message where there is one).
struct Status {
  bool ok = true;
  std::string detail;

  static Status Ok() { return {}; }
  static Status Failed(std::string why) { return {false, std::move(why)}; }
};

enum class Event { Click, Timer };

// Where the layer delivers events: one at a time, on the one thread.
class EventSink {
 public:
  virtual ~EventSink() = default;
  virtual void Raise(int screen, const std::string& control, Event event) = 0;
};

class FormsLayer {
 public:
  virtual ~FormsLayer() = default;

  // Builds screen `screen` (1..13) from its stored block, hidden, every control
  // in its stored state. Throws FormsError when the block is malformed or the
  // window system refuses.
  virtual void Create(int screen, std::span<const std::uint8_t> block) = 0;

  // Modeless, no owner: the screen becomes visible and the active window.
  virtual Status Show(int screen) = 0;
  virtual Status SetScreenVisible(int screen, bool visible) = 0;
  virtual Status SetControlVisible(int screen, const std::string& control, bool visible) = 0;
  virtual Status SetTimerEnabled(int screen, const std::string& timer, bool enabled) = 0;

  // One OK button, application-modal, captioned with the application title.
  virtual void ShowMessageBox(const std::string& text) = 0;

  // Ends the process at once: no screen runs any closing code.
  [[noreturn]] virtual void End() = 0;

  // An error that no handler caught: say what failed, then end with a
  // non-zero exit status.
  [[noreturn]] virtual void ReportUnhandled(const std::string& message) = 0;
};

}  // namespace tavernix
