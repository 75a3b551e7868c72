#include "ui/win32/form_window.h"

#include <windowsx.h>

#include "ui/forms_error.h"
#include "ui/geometry.h"
#include "ui/hit_test.h"
#include "ui/win32/control_id.h"
#include "ui/win32/fonts.h"
#include "ui/win32/picture_box.h"
#include "ui/win32/system_error.h"
#include "ui/win32/win32_forms_impl.h"

namespace tavernix::win32 {

namespace {

// StartUpPosition 3: where the window system puts a new window.
constexpr std::uint8_t kWindowsDefaultPlace = 3;

HMENU ChildId(int index) { return reinterpret_cast<HMENU>(ControlIdOf(index)); }

}  // namespace

FormWindow::FormWindow(Win32Forms& layer, int screen, Screen description, int dpi, FontCache& fonts, HWND hiddenOwner)
    : layer_(layer), screen_(screen), description_(std::move(description)), state_(description_, dpi) {
  defaultFont_ = fonts.Get(DefaultFont());
  if (description_.picture) background_ = DecodeImage(description_.picture->bytes, description_.name);
  controls_.resize(description_.controls.size());
  CreateWindowFor(dpi, hiddenOwner);
  for (int i = 0; i < static_cast<int>(controls_.size()); ++i) CreateControl(i, fonts);
}

void FormWindow::CreateWindowFor(int dpi, HWND hiddenOwner) {
  bool framed = !description_.borderStyle.has_value();  // only the title screen stores one: 0, none
  DWORD style = WS_CLIPCHILDREN | (framed ? WS_OVERLAPPEDWINDOW : WS_POPUP);
  // The shell gives no taskbar button to a window with an owner, and still
  // lists it in Alt+Tab while its owner is hidden; a tool window it would
  // leave out of both, and the user could not bring the screen back.
  bool inTaskbar = description_.showInTaskbar.value_or(1) != 0;
  HWND owner = inTaskbar ? nullptr : hiddenOwner;
  DWORD exStyle = 0;

  RECT frame = {0, 0, TwipsToPixels(description_.place.width, dpi), TwipsToPixels(description_.place.height, dpi)};
  if (!AdjustWindowRectEx(&frame, style, FALSE, exStyle)) {
    throw FormsError("cannot size " + description_.name + ": " + LastErrorMessage());
  }
  int x = CW_USEDEFAULT, y = CW_USEDEFAULT;
  if (description_.startUpPosition.value_or(0) != kWindowsDefaultPlace) {
    // The stored place is the client area's top left corner on the desktop.
    x = TwipsToPixels(description_.place.left, dpi) + frame.left;
    y = TwipsToPixels(description_.place.top, dpi) + frame.top;
  }
  HWND window = CreateWindowExA(exStyle, kClassName, description_.caption.c_str(), style, x, y,
                                frame.right - frame.left, frame.bottom - frame.top, owner, nullptr,
                                GetModuleHandleA(nullptr), static_cast<WindowObject*>(this));
  if (window == nullptr) throw FormsError("cannot create " + description_.name + ": " + LastErrorMessage());
  window_ = OwnedWindow(window);
}

void FormWindow::CreateControl(int index, FontCache& fonts) {
  LiveControl& c = controls_[index];
  const Control& d = description_.controls[index];
  const ControlView& view = state_.Control(index);
  std::string what = description_.name + "." + d.name;
  const Rect& r = view.rect;
  DWORD shown = view.visible ? WS_VISIBLE : 0;
  switch (d.cls) {
    case ControlClass::CommandButton: {
      // The graphical style paints its own face in its BackColor.
      DWORD kind = d.style.value_or(0) == 1 ? BS_OWNERDRAW : BS_PUSHBUTTON;
      c.window = CreateWindowExA(0, "BUTTON", d.caption.value_or("").c_str(), WS_CHILD | WS_CLIPSIBLINGS | kind | shown,
                                 r.left, r.top, r.Width(), r.Height(), Window(), ChildId(index),
                                 GetModuleHandleA(nullptr), nullptr);
      c.font = d.font ? fonts.Get(*d.font) : defaultFont_;
      break;
    }
    case ControlClass::PictureBox:
      if (d.picture) c.image = DecodeImage(d.picture->bytes, what);
      c.window =
          CreateWindowExA(WS_EX_CLIENTEDGE, kPictureBoxClass, "", WS_CHILD | WS_CLIPSIBLINGS | shown, r.left, r.top,
                          r.Width(), r.Height(), Window(), ChildId(index), GetModuleHandleA(nullptr), nullptr);
      break;
    case ControlClass::Label:
      c.font = d.font ? fonts.Get(*d.font) : defaultFont_;
      c.lines = LabelLines(d.caption.value_or(""));
      return;
    case ControlClass::Timer:
      if (state_.TimerRunning(index)) {
        if (SetTimer(Window(), ControlIdOf(index), static_cast<UINT>(state_.TimerInterval(index)), nullptr) == 0) {
          throw FormsError("cannot start " + what + ": " + LastErrorMessage());
        }
      }
      return;
    default:
      throw FormsError(what + " is of a class that a screen cannot hold");
  }
  if (c.window == nullptr) throw FormsError("cannot create " + what + ": " + LastErrorMessage());
  if (c.font != nullptr) SendMessageA(c.window, WM_SETFONT, reinterpret_cast<WPARAM>(c.font), FALSE);
  // Each new child goes to the bottom, so the first in the stacking order
  // ends on top, for painting and for clicks alike.
  if (!SetWindowPos(c.window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE)) {
    throw FormsError("cannot stack " + what + ": " + LastErrorMessage());
  }
}

int FormWindow::IndexOfId(UINT_PTR id) const {
  int index = IndexOfControlId(id);
  return index < static_cast<int>(controls_.size()) ? index : -1;
}

int FormWindow::FocusedIndex() const {
  HWND focused = GetFocus();
  if (focused == nullptr || GetParent(focused) != Window()) return -1;
  int index = IndexOfId(static_cast<UINT_PTR>(GetDlgCtrlID(focused)));
  return index >= 0 && controls_[index].window == focused ? index : -1;
}

void FormWindow::NoteFocus() { state_.Focus().Moved(FocusedIndex()); }

void FormWindow::FocusControl(int index) {
  // SetFocus fails only for a window that is gone or not ours; the focus then
  // stays where the window system put it.
  if (index >= 0 && GetActiveWindow() == Window()) SetFocus(controls_[index].window);
}

Status FormWindow::Show() {
  if (!IsWindow(Window())) return Status::Failed(description_.name + " has no window");
  int focus = state_.Focus().Show(state_.Controls());
  ShowWindow(Window(), SW_SHOW);
  // The window system may keep the foreground with the program the user is
  // in; the screen is shown and active within the program all the same.
  SetForegroundWindow(Window());
  SetActiveWindow(Window());
  FocusControl(focus);
  return Status::Ok();
}

Status FormWindow::Hide() {
  if (!IsWindow(Window())) return Status::Failed(description_.name + " has no window");
  NoteFocus();
  ShowWindow(Window(), SW_HIDE);
  return Status::Ok();
}

Status FormWindow::SetControlVisible(const std::string& name, bool visible) {
  Lookup found = state_.ForVisible(name);
  if (!found.status.ok) return found.status;
  LiveControl& c = controls_[found.index];
  if (c.window == nullptr) {
    // A label lives on the screen's surface: repaint where it lies.
    const Rect& r = state_.Control(found.index).rect;
    RECT area = {r.left, r.top, r.right, r.bottom};
    if (!InvalidateRect(Window(), &area, FALSE)) {
      return Status::Failed("cannot repaint " + description_.name + "." + name + ": " + LastErrorMessage());
    }
  }
  NoteFocus();
  bool focusMoved = state_.SetVisible(found.index, visible);
  if (c.window != nullptr) ShowWindow(c.window, visible ? SW_SHOWNA : SW_HIDE);
  if (focusMoved) FocusControl(state_.Focus().Holder(state_.Controls()));
  return Status::Ok();
}

Status FormWindow::SetTimerEnabled(const std::string& name, bool enabled) {
  Lookup found = state_.ForEnabled(name);
  if (!found.status.ok) return found.status;
  int index = found.index;
  bool running = state_.TimerRunning(index);
  if (enabled && !running && state_.TimerInterval(index) > 0) {
    if (SetTimer(Window(), ControlIdOf(index), static_cast<UINT>(state_.TimerInterval(index)), nullptr) == 0) {
      return Status::Failed(LastErrorMessage());
    }
  } else if (!enabled && running) {
    if (!KillTimer(Window(), ControlIdOf(index))) return Status::Failed(LastErrorMessage());
  }
  state_.SetTimerEnabled(index, enabled);
  return Status::Ok();
}

bool FormWindow::HandleKey(const MSG& message) {
  if (message.wParam == VK_TAB) {
    bool back = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    NoteFocus();
    FocusControl(state_.Focus().Tab(state_.Controls(), !back));
    return true;
  }
  if (message.wParam == VK_RETURN) {
    int focused = FocusedIndex();
    if (focused >= 0 && state_.Control(focused).cls == ControlClass::CommandButton && state_.Control(focused).visible) {
      Raise(focused, Event::Click);
      return true;
    }
  }
  return false;
}

void FormWindow::Raise(int index, Event event) {
  // Copied: the handler may end the process or show another screen, but the
  // name must stay valid while it runs.
  std::string name = state_.Control(index).name;
  layer_.Deliver(screen_, name, event);
}

LRESULT FormWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // Messages of the window's own creation come before CreateWindowEx returns.
  if (Window() == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  if (window != Window()) return PictureBoxProcedure(window, message, wParam, lParam);
  return ScreenProcedure(message, wParam, lParam);
}

LRESULT FormWindow::ScreenProcedure(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the paint fills every pixel
    case WM_PAINT:
      PaintWindow(Window(), [&](HDC dc) { Paint(dc); });
      return 0;
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED) {
        int index = IndexOfId(LOWORD(wParam));
        if (index >= 0 && state_.Control(index).visible) Raise(index, Event::Click);
        return 0;
      }
      break;
    case WM_DRAWITEM:
      DrawGraphicalButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_TIMER: {
      if (layer_.DeferTick(Window(), wParam)) return 0;
      int index = IndexOfId(wParam);
      if (index >= 0 && state_.TimerRunning(index)) {
        Raise(index, Event::Timer);
      }
      return 0;
    }
    case WM_LBUTTONDOWN: {
      // Only labels lie on the screen's own surface: every child window takes
      // its own clicks.
      int hit = ControlAt(state_.Controls(), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      pressedLabel_ = hit >= 0 && state_.Control(hit).cls == ControlClass::Label ? hit : -1;
      if (pressedLabel_ >= 0) SetCapture(Window());
      return 0;
    }
    case WM_LBUTTONUP: {
      if (GetCapture() == Window()) ReleaseCapture();
      int hit = ControlAt(state_.Controls(), GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      int pressed = pressedLabel_;
      pressedLabel_ = -1;
      if (pressed >= 0 && hit == pressed) Raise(hit, Event::Click);
      return 0;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        NoteFocus();
      } else if (int holder = state_.Focus().Holder(state_.Controls()); holder >= 0) {
        SetFocus(controls_[holder].window);
        return 0;
      }
      break;  // the window system's own handling gives the screen itself the focus
    case WM_SETFOCUS:
      if (int holder = state_.Focus().Holder(state_.Controls()); holder >= 0) SetFocus(controls_[holder].window);
      return 0;
    case WM_CLOSE:
      layer_.CloseRequested(*this);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(Window(), message, wParam, lParam);
}

}  // namespace tavernix::win32
