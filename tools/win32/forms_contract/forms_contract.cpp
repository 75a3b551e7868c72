// Test tool: runs the forms layer's contract (tests/contract) against the
// real layer over the window system, in this process, and answers what the
// window system then shows, as a user would see it. Prints one line of JSON:
// {"cases": [{"what": ..., "passed": ..., "detail": ...}, ...]}.
#include "tests/contract/forms_contract.h"

#include <windows.h>

#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/identity.h"
#include "tests/support/bare_jpeg.h"
#include "tools/win32/json_string.h"
#include "ui/forms_error.h"
#include "ui/geometry.h"
#include "ui/stored_form.h"
#include "ui/win32/control_id.h"
#include "ui/win32_forms.h"

using namespace tavernix;

namespace {

// The fixture's places are worked out for the test desktop's resolution.
constexpr int kDpi = 96;

// The clicks that reach a handler: how a label is seen to be shown.
class ClickRecorder : public EventSink {
 public:
  void Raise(int screen, const std::string& control, Event event) override {
    if (event == Event::Click) last = "Form" + std::to_string(screen) + "." + control;
  }
  std::string last;
};

struct CaptionSearch {
  std::string caption;
  HWND found = nullptr;
};

BOOL CALLBACK MatchCaption(HWND window, LPARAM data) {
  auto* search = reinterpret_cast<CaptionSearch*>(data);
  char text[64] = {};
  GetWindowTextA(window, text, sizeof text);
  if (search->caption != text) return TRUE;
  search->found = window;
  return FALSE;
}

class WindowSystemObserver : public contract::Observer {
 public:
  explicit WindowSystemObserver(ClickRecorder& clicks) : clicks_(clicks) {}

  bool Exists(int screen) override { return Find(screen) != nullptr; }
  bool Visible(int screen) override { return IsWindowVisible(Find(screen)) != FALSE; }
  bool Active(int screen) override {
    HWND window = Find(screen);
    return window != nullptr && GetActiveWindow() == window;
  }

  std::string FocusedControl() override {
    PumpMessages();
    HWND active = GetActiveWindow();
    HWND focused = GetFocus();
    if (active == nullptr || focused == nullptr || GetParent(focused) != active) return "";
    char caption[64] = {};
    GetWindowTextA(active, caption, sizeof caption);
    const std::string prefix = "Contract Form";
    if (std::string(caption).rfind(prefix, 0) != 0) return "";
    Screen description = contract::FixtureScreen(std::stoi(std::string(caption).substr(prefix.size())));
    int index = win32::IndexOfControlId(static_cast<UINT_PTR>(GetDlgCtrlID(focused)));
    return index >= 0 && index < static_cast<int>(description.controls.size()) ? description.controls[index].name : "?";
  }

  bool ControlVisible(int screen, const std::string& control) override {
    HWND window = Find(screen);
    if (window == nullptr) throw std::runtime_error("no window of Form" + std::to_string(screen));
    Screen description = contract::FixtureScreen(screen);
    int index = 0;
    while (index < static_cast<int>(description.controls.size()) && description.controls[index].name != control) {
      ++index;
    }
    if (index == static_cast<int>(description.controls.size())) throw std::runtime_error("no control " + control);
    const Control& c = description.controls[index];
    if (c.cls == ControlClass::Label) return ClickReaches(window, screen, c);
    HWND child = GetDlgItem(window, static_cast<int>(win32::ControlIdOf(index)));
    if (child == nullptr) throw std::runtime_error("no window of Form" + std::to_string(screen) + "." + control);
    return (GetWindowLongPtrA(child, GWL_STYLE) & WS_VISIBLE) != 0;
  }

 private:
  static HWND Find(int screen) {
    CaptionSearch search{"Contract Form" + std::to_string(screen)};
    PumpMessages();
    EnumThreadWindows(GetCurrentThreadId(), MatchCaption, reinterpret_cast<LPARAM>(&search));
    return search.found;
  }

  // A label has no window: it shows when a click at its centre reaches it.
  bool ClickReaches(HWND window, int screen, const Control& label) {
    Rect r = PixelRect(*label.place, kDpi);
    LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
    clicks_.last.clear();
    SendMessageA(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageA(window, WM_LBUTTONUP, 0, at);
    return clicks_.last == "Form" + std::to_string(screen) + "." + label.name;
  }

  static void PumpMessages() {
    MSG message;
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&message);
      DispatchMessageA(&message);
    }
  }

  ClickRecorder& clicks_;
};

// Beyond the shared table, what only the window system can get wrong: a
// screen whose creation fails after its window was made (the decoder refuses
// a picture whose headers are sound) leaves no window behind, and the layer
// goes on. The in-memory twin decodes nothing, so it has no such case.
contract::Result CreationThatFailsHalfWay(FormsLayer& forms, contract::Observer& observer) {
  contract::Result result{"a screen that fails after its window exists leaves none", true, ""};
  constexpr int kScreen = 4;
  Screen description = contract::FixtureScreen(kScreen);
  for (Control& control : description.controls) {
    if (control.picture) control.picture->bytes = BareJpeg(0xC0, 16, 8);
  }
  try {
    forms.Create(kScreen, WriteBlock(description));
    result.detail = "created a screen whose picture cannot be decoded; ";
  } catch (const FormsError& error) {
    if (std::string(error.what()).find("cannot decode the picture of Form4.Picture1") == std::string::npos) {
      result.detail = std::string("failed for another reason: ") + error.what() + "; ";
    }
  }
  if (observer.Exists(kScreen)) result.detail += "a window of Form4 is still there; ";
  Status shown = forms.Show(1);
  if (!shown.ok || !observer.Active(1)) result.detail += "Form1 cannot be shown after it: " + shown.detail;
  result.passed = result.detail.empty();
  return result;
}

}  // namespace

int main() {
  HDC screen = GetDC(nullptr);
  int dpi = GetDeviceCaps(screen, LOGPIXELSX);
  ReleaseDC(nullptr, screen);
  if (dpi != kDpi) {
    std::printf("{\"error\": \"the contract's places are for 96 dpi, the display has %d\"}\n", dpi);
    return 1;
  }
  std::unique_ptr<WindowSystemForms> forms = CreateWin32Forms(kApplicationTitle);
  ClickRecorder clicks;
  forms->SetSink(&clicks);
  WindowSystemObserver observer(clicks);
  std::vector<contract::Result> results = contract::Run(*forms, observer);
  results.push_back(CreationThatFailsHalfWay(*forms, observer));
  std::string out = "{\"cases\": [";
  for (std::size_t i = 0; i < results.size(); ++i) {
    const contract::Result& r = results[i];
    out += (i ? ", " : "") + std::string("{\"what\": ") + JsonString(r.what) +
           ", \"passed\": " + (r.passed ? "true" : "false") + ", \"detail\": " + JsonString(r.detail) + "}";
  }
  out += "]}\n";
  std::fputs(out.c_str(), stdout);
  return 0;
}
