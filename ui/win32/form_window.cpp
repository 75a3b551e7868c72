#include "ui/win32/form_window.h"

#include <windowsx.h>

#include "ui/focus_order.h"
#include "ui/forms_error.h"
#include "ui/geometry.h"
#include "ui/hit_test.h"
#include "ui/win32/fonts.h"
#include "ui/win32/picture_box.h"
#include "ui/win32/system_error.h"
#include "ui/win32/win32_forms_impl.h"

namespace tavernix::win32 {

namespace {

// StartUpPosition 3: where the window system puts a new window.
constexpr std::uint8_t kWindowsDefaultPlace = 3;

int ControlId(int index) { return index + 1; }

}  // namespace

FormWindow::FormWindow(Win32Forms& layer, int screen, Screen description, int dpi, FontCache& fonts)
    : layer_(layer), screen_(screen), description_(std::move(description)) {
  defaultFont_ = fonts.Get(DefaultFont());
  if (description_.picture) background_ = DecodeImage(description_.picture->bytes, description_.name);
  controls_.resize(description_.controls.size());
  for (std::size_t i = 0; i < controls_.size(); ++i) controls_[i].description = description_.controls[i];
  CreateWindowFor(dpi);
  for (int i = 0; i < static_cast<int>(controls_.size()); ++i) CreateControl(i, dpi, fonts);
}

void FormWindow::CreateWindowFor(int dpi) {
  bool framed = !description_.borderStyle.has_value();  // only the title screen stores one: 0, none
  DWORD style = WS_CLIPCHILDREN | (framed ? WS_OVERLAPPEDWINDOW : WS_POPUP);
  bool inTaskbar = description_.showInTaskbar.value_or(1) != 0;
  DWORD exStyle = inTaskbar ? 0 : WS_EX_TOOLWINDOW;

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
  window_ = CreateWindowExA(exStyle, kClassName, description_.caption.c_str(), style, x, y, frame.right - frame.left,
                            frame.bottom - frame.top, nullptr, nullptr, GetModuleHandleA(nullptr), this);
  if (window_ == nullptr) throw FormsError("cannot create " + description_.name + ": " + LastErrorMessage());
}

void FormWindow::CreateControl(int index, int dpi, FontCache& fonts) {
  LiveControl& c = controls_[index];
  const Control& d = c.description;
  c.view.cls = d.cls;
  c.view.visible = d.IsVisible();
  c.view.tabIndex = d.tabIndex.value_or(0);
  if (d.place) c.view.rect = PixelRect(*d.place, dpi);
  std::string what = description_.name + "." + d.name;

  const Rect& r = c.view.rect;
  DWORD shown = c.view.visible ? WS_VISIBLE : 0;
  HMENU id = reinterpret_cast<HMENU>(static_cast<INT_PTR>(ControlId(index)));
  switch (d.cls) {
    case ControlClass::CommandButton: {
      // The graphical style paints its own face in its BackColor.
      DWORD kind = d.style.value_or(0) == 1 ? BS_OWNERDRAW : BS_PUSHBUTTON;
      c.window = CreateWindowExA(0, "BUTTON", d.caption.value_or("").c_str(), WS_CHILD | WS_CLIPSIBLINGS | kind | shown,
                                 r.left, r.top, r.Width(), r.Height(), window_, id, GetModuleHandleA(nullptr), nullptr);
      c.font = d.font ? fonts.Get(*d.font) : defaultFont_;
      break;
    }
    case ControlClass::PictureBox:
      if (d.picture) c.image = DecodeImage(d.picture->bytes, what);
      c.window = CreateWindowExA(WS_EX_CLIENTEDGE, kPictureBoxClass, "", WS_CHILD | WS_CLIPSIBLINGS | shown, r.left,
                                 r.top, r.Width(), r.Height(), window_, id, GetModuleHandleA(nullptr), nullptr);
      break;
    case ControlClass::Label:
      c.font = d.font ? fonts.Get(*d.font) : defaultFont_;
      return;
    case ControlClass::Timer:
      if (d.enabled.value_or(true) && d.interval.value_or(0) > 0) {
        if (SetTimer(window_, ControlId(index), static_cast<UINT>(*d.interval), nullptr) == 0) {
          throw FormsError("cannot start " + what + ": " + LastErrorMessage());
        }
        c.timerRunning = true;
      }
      return;
    default:
      throw FormsError(what + " is of a class that a screen cannot hold");
  }
  if (c.window == nullptr) throw FormsError("cannot create " + what + ": " + LastErrorMessage());
  if (c.font != nullptr) SendMessageA(c.window, WM_SETFONT, reinterpret_cast<WPARAM>(c.font), FALSE);
  // Each new child goes to the bottom, so the first in the stacking order
  // ends on top, for painting and for clicks alike.
  SetWindowPos(c.window, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

std::vector<ControlView> FormWindow::Views() const {
  std::vector<ControlView> views;
  for (const LiveControl& c : controls_) views.push_back(c.view);
  return views;
}

int FormWindow::IndexOf(const std::string& name) const {
  for (int i = 0; i < static_cast<int>(controls_.size()); ++i) {
    if (controls_[i].description.name == name) return i;
  }
  return -1;
}

int FormWindow::IndexOfWindow(HWND child) const {
  for (int i = 0; i < static_cast<int>(controls_.size()); ++i) {
    if (child != nullptr && controls_[i].window == child) return i;
  }
  return -1;
}

int FormWindow::FocusedIndex() const { return IndexOfWindow(GetFocus()); }

void FormWindow::FocusControl(int index) {
  savedFocus_ = index;
  if (index >= 0 && GetActiveWindow() == window_) SetFocus(controls_[index].window);
}

Status FormWindow::Show() {
  if (!IsWindow(window_)) return Status::Failed(description_.name + " has no window");
  if (!shownBefore_) {
    shownBefore_ = true;
    std::vector<ControlView> views = Views();
    savedFocus_ = FirstFocus(views);
  }
  ShowWindow(window_, SW_SHOW);
  SetForegroundWindow(window_);
  SetActiveWindow(window_);
  FocusControl(savedFocus_);
  return Status::Ok();
}

Status FormWindow::Hide() {
  if (!IsWindow(window_)) return Status::Failed(description_.name + " has no window");
  if (int focused = FocusedIndex(); focused >= 0) savedFocus_ = focused;
  ShowWindow(window_, SW_HIDE);
  return Status::Ok();
}

Status FormWindow::SetControlVisible(const std::string& name, bool visible) {
  int index = IndexOf(name);
  if (index < 0 || controls_[index].view.cls == ControlClass::Timer) {
    return Status::Failed(description_.name + " has no control " + name + " that can be shown or hidden");
  }
  LiveControl& c = controls_[index];
  bool hadFocus = FocusedIndex() == index || (savedFocus_ == index && !visible);
  c.view.visible = visible;
  if (c.window != nullptr) {
    ShowWindow(c.window, visible ? SW_SHOWNA : SW_HIDE);
  } else {
    RECT area = {c.view.rect.left, c.view.rect.top, c.view.rect.right, c.view.rect.bottom};
    InvalidateRect(window_, &area, FALSE);
  }
  if (!visible && hadFocus) {
    // A hidden control cannot keep the focus: it passes on in the focus order.
    std::vector<ControlView> views = Views();
    FocusControl(NextFocus(views, index, true));
  }
  return Status::Ok();
}

Status FormWindow::SetTimerEnabled(const std::string& name, bool enabled) {
  int index = IndexOf(name);
  if (index < 0 || controls_[index].view.cls != ControlClass::Timer) {
    return Status::Failed(description_.name + " has no timer " + name);
  }
  LiveControl& c = controls_[index];
  if (enabled && !c.timerRunning) {
    UINT interval = static_cast<UINT>(c.description.interval.value_or(0));
    if (interval > 0 && SetTimer(window_, ControlId(index), interval, nullptr) == 0) {
      return Status::Failed(LastErrorMessage());
    }
    c.timerRunning = interval > 0;
  } else if (!enabled && c.timerRunning) {
    if (!KillTimer(window_, ControlId(index))) return Status::Failed(LastErrorMessage());
    c.timerRunning = false;
  }
  return Status::Ok();
}

bool FormWindow::HandleKey(const MSG& message) {
  if (message.wParam == VK_TAB) {
    bool back = (GetKeyState(VK_SHIFT) & 0x8000) != 0;
    std::vector<ControlView> views = Views();
    int current = FocusedIndex();
    FocusControl(NextFocus(views, current >= 0 ? current : savedFocus_, !back));
    return true;
  }
  if (message.wParam == VK_RETURN) {
    int focused = FocusedIndex();
    if (focused >= 0 && controls_[focused].view.cls == ControlClass::CommandButton && controls_[focused].view.visible) {
      Raise(focused, Event::Click);
      return true;
    }
  }
  return false;
}

void FormWindow::PictureBoxClicked(int index) {
  if (index >= 0 && index < static_cast<int>(controls_.size())) Raise(index, Event::Click);
}

void FormWindow::Raise(int index, Event event) {
  // Copied: the handler may end the process or show another screen, but the
  // name must stay valid while it runs.
  std::string name = controls_[index].description.name;
  layer_.Deliver(screen_, name, event);
}

LRESULT FormWindow::Procedure(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the paint fills every pixel
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window_, &paint);
      Paint(dc);
      EndPaint(window_, &paint);
      return 0;
    }
    case WM_COMMAND:
      if (HIWORD(wParam) == BN_CLICKED) {
        int index = LOWORD(wParam) - 1;
        if (index >= 0 && index < static_cast<int>(controls_.size()) && controls_[index].view.visible) {
          Raise(index, Event::Click);
        }
        return 0;
      }
      break;
    case WM_DRAWITEM:
      DrawGraphicalButton(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
      return TRUE;
    case WM_TIMER: {
      if (layer_.DeferTick(window_, wParam)) return 0;
      int index = static_cast<int>(wParam) - 1;
      if (index >= 0 && index < static_cast<int>(controls_.size()) && controls_[index].timerRunning) {
        Raise(index, Event::Timer);
      }
      return 0;
    }
    case WM_LBUTTONDOWN: {
      // Only labels lie on the screen's own surface: every child window takes
      // its own clicks.
      std::vector<ControlView> views = Views();
      int hit = ControlAt(views, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      pressedLabel_ = hit >= 0 && views[hit].cls == ControlClass::Label ? hit : -1;
      if (pressedLabel_ >= 0) SetCapture(window_);
      return 0;
    }
    case WM_LBUTTONUP: {
      if (GetCapture() == window_) ReleaseCapture();
      std::vector<ControlView> views = Views();
      int hit = ControlAt(views, GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
      int pressed = pressedLabel_;
      pressedLabel_ = -1;
      if (pressed >= 0 && hit == pressed) Raise(hit, Event::Click);
      return 0;
    }
    case WM_ACTIVATE:
      if (LOWORD(wParam) == WA_INACTIVE) {
        if (int focused = FocusedIndex(); focused >= 0) savedFocus_ = focused;
      } else if (savedFocus_ >= 0 && controls_[savedFocus_].view.visible) {
        SetFocus(controls_[savedFocus_].window);
        return 0;
      }
      break;  // the window system's own handling gives the screen itself the focus
    case WM_SETFOCUS:
      if (savedFocus_ >= 0 && controls_[savedFocus_].view.visible) SetFocus(controls_[savedFocus_].window);
      return 0;
    case WM_CLOSE:
      layer_.CloseRequested(*this);
      return 0;
    default:
      break;
  }
  return DefWindowProcA(window_, message, wParam, lParam);
}

}  // namespace tavernix::win32
