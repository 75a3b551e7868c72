// One screen on the window system: a top-level window (the default frame, or
// for a screen that stores no border none at all) with its controls. Buttons
// and picture boxes are child windows stacked as the description orders them;
// labels are painted by the screen on its own surface, beneath every child.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "ui/description.h"
#include "ui/forms_layer.h"
#include "ui/label_lines.h"
#include "ui/screen_state.h"
#include "ui/win32/image_decoder.h"
#include "ui/win32/owned_window.h"
#include "ui/win32/window_class.h"

namespace tavernix::win32 {

class FontCache;
class Win32Forms;

// What the window system side keeps of a control, beside its ScreenState.
struct LiveControl {
  HWND window = nullptr;  // buttons and picture boxes; destroyed with the screen's window
  HFONT font = nullptr;   // buttons and labels; owned by the FontCache
  Image image;            // picture boxes
  LabelLines lines;       // labels
};

class FormWindow final : public WindowObject {
 public:
  // Creates the window hidden, every control in its stored state. A screen
  // without a taskbar button is owned by `hiddenOwner`. Throws FormsError
  // naming the screen or control that could not be made, and then leaves no
  // window behind.
  FormWindow(Win32Forms& layer, int screen, Screen description, int dpi, FontCache& fonts, HWND hiddenOwner);
  // Its window goes first (window_ is the last member), then what it drew.
  ~FormWindow() override = default;
  FormWindow(const FormWindow&) = delete;
  FormWindow& operator=(const FormWindow&) = delete;

  HWND Window() const { return window_.Get(); }
  int Number() const { return screen_; }
  bool IsVisible() const { return IsWindowVisible(Window()) != FALSE; }

  Status Show();
  Status Hide();
  Status SetControlVisible(const std::string& name, bool visible);
  Status SetTimerEnabled(const std::string& name, bool enabled);

  // Tab, Shift+Tab and Enter, before the message reaches the focused child.
  bool HandleKey(const MSG& message);

  LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) override;

  static constexpr const char* kClassName = "TavernixForm";

 private:
  void CreateWindowFor(int dpi, HWND hiddenOwner);
  void CreateControl(int index, FontCache& fonts);
  // The index of the control whose window or timer has this id, or -1.
  int IndexOfId(UINT_PTR id) const;
  int FocusedIndex() const;
  void NoteFocus();
  void FocusControl(int index);
  LRESULT ScreenProcedure(UINT message, WPARAM wParam, LPARAM lParam);
  LRESULT PictureBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam);
  void Paint(HDC dc);
  void PaintLabel(HDC dc, int index);
  void PaintPictureBox(HWND box, int index);
  void DrawGraphicalButton(const DRAWITEMSTRUCT& item);
  void Raise(int index, Event event);

  Win32Forms& layer_;
  int screen_;
  Screen description_;
  ScreenState state_;
  HFONT defaultFont_ = nullptr;
  Image background_;
  std::vector<LiveControl> controls_;  // as state_'s controls; never resized after creation
  int pressedLabel_ = -1;
  // Last, so that it goes first: the window must be gone before what it draws.
  OwnedWindow window_;
};

}  // namespace tavernix::win32
