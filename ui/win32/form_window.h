// One screen on the window system: a top-level window (the default frame, or
// for a screen that stores no border none at all) with its controls. Buttons
// and picture boxes are child windows stacked as the description orders them;
// labels are painted by the screen on its own surface, beneath every child.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>
#include <vector>

#include "ui/control_view.h"
#include "ui/description.h"
#include "ui/forms_layer.h"
#include "ui/win32/image_decoder.h"

namespace tavernix::win32 {

class FontCache;
class Win32Forms;

struct LiveControl {
  Control description;
  ControlView view;
  HWND window = nullptr;  // buttons and picture boxes
  HFONT font = nullptr;   // buttons and labels
  Image image;            // picture boxes
  bool timerRunning = false;
  std::vector<std::string_view> lines;  // labels, laid out at the first paint
  bool laidOut = false;
};

class FormWindow {
 public:
  // Creates the window hidden, every control in its stored state. Throws
  // FormsError naming the screen or control that could not be made.
  FormWindow(Win32Forms& layer, int screen, Screen description, int dpi, FontCache& fonts);
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  HWND Window() const { return window_; }
  int Number() const { return screen_; }
  bool IsVisible() const { return IsWindowVisible(window_) != FALSE; }

  Status Show();
  Status Hide();
  Status SetControlVisible(const std::string& name, bool visible);
  Status SetTimerEnabled(const std::string& name, bool enabled);

  // Tab, Shift+Tab and Enter, before the message reaches the focused child.
  bool HandleKey(const MSG& message);

  LRESULT Procedure(UINT message, WPARAM wParam, LPARAM lParam);
  void PaintPictureBox(int index, HDC dc);
  void PictureBoxClicked(int index);

  static constexpr const char* kClassName = "TavernixForm";

 private:
  void CreateWindowFor(int dpi);
  void CreateControl(int index, int dpi, FontCache& fonts);
  std::vector<ControlView> Views() const;
  int IndexOf(const std::string& name) const;
  int IndexOfWindow(HWND child) const;
  int FocusedIndex() const;
  void FocusControl(int index);
  void Paint(HDC dc);
  void PaintLabel(HDC dc, LiveControl& label);
  void DrawGraphicalButton(const DRAWITEMSTRUCT& item);
  void Raise(int index, Event event);

  Win32Forms& layer_;
  int screen_;
  Screen description_;
  HWND window_ = nullptr;
  HFONT defaultFont_ = nullptr;
  Image background_;
  std::vector<LiveControl> controls_;  // stacking order; never resized after creation
  bool shownBefore_ = false;
  int savedFocus_ = -1;
  int pressedLabel_ = -1;
};

}  // namespace tavernix::win32
