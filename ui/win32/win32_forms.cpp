#include <objbase.h>

#include <algorithm>
#include <exception>

#include "ui/forms_error.h"
#include "ui/screen_loading.h"
#include "ui/win32/picture_box.h"
#include "ui/win32/system_error.h"
#include "ui/win32/win32_forms_impl.h"
#include "ui/win32/window_class.h"

namespace tavernix {

std::unique_ptr<WindowSystemForms> CreateWin32Forms(const char* applicationTitle) {
  return std::make_unique<win32::Win32Forms>(applicationTitle);
}

namespace win32 {

namespace {

std::string ScreenName(int screen) { return "Form" + std::to_string(screen); }

}  // namespace

Win32Forms::Win32Forms(const char* applicationTitle) : title_(applicationTitle) {
  try {
    // The Imaging Component is a COM server; one apartment for the one thread.
    HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(com)) throw FormsError("cannot start COM: " + HresultMessage(com));
    comStarted_ = true;
    HDC screen = GetDC(nullptr);
    if (screen == nullptr) throw FormsError("cannot reach the display: " + LastErrorMessage());
    dpi_ = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    fonts_ = std::make_unique<FontCache>(dpi_);
    RegisterWindowClass(FormWindow::kClassName, WindowKind::TopLevel);
    RegisterWindowClass(kPictureBoxClass, WindowKind::Child);
    // Of the screens' class but with no object: the system's default handling
    // is all it needs, and the class gives it the program's icon.
    hiddenOwner_ = OwnedWindow(CreateWindowExA(0, FormWindow::kClassName, title_.c_str(), WS_POPUP, 0, 0, 0, 0, nullptr,
                                               nullptr, GetModuleHandleA(nullptr), nullptr));
    if (hiddenOwner_.Get() == nullptr) throw FormsError("cannot create the screens' owner: " + LastErrorMessage());
  } catch (const std::exception& error) {
    ReportUnhandled(error.what());
  }
}

Win32Forms::~Win32Forms() {
  // No handler may run while the screens are being taken down.
  sink_ = nullptr;
  for (auto& screen : screens_) screen.reset();
  hiddenOwner_.Reset();
  fonts_.reset();
  if (comStarted_) CoUninitialize();
}

int Win32Forms::RunEventLoop() {
  MSG message = {};
  while (true) {
    BOOL got = GetMessageA(&message, nullptr, 0, 0);
    if (got == 0) return static_cast<int>(message.wParam);  // WM_QUIT: its exit status
    if (got == -1) ReportUnhandled("the event loop failed: " + LastErrorMessage());
    if (message.message == WM_KEYDOWN) {
      FormWindow* form = FindByWindow(GetAncestor(message.hwnd, GA_ROOT));
      if (form != nullptr && form->HandleKey(message)) continue;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

void Win32Forms::Create(int screen, std::span<const std::uint8_t> block) {
  Screen description = LoadScreen(screen, block);
  // Made whole before it takes the slot: a screen that throws half way has
  // destroyed its window again by the time the error leaves here.
  auto form = std::make_unique<FormWindow>(*this, screen, std::move(description), dpi_, *fonts_, hiddenOwner_.Get());
  screens_.at(screen) = std::move(form);
}

FormWindow* Win32Forms::Find(int screen) const {
  return screen >= 1 && screen < static_cast<int>(screens_.size()) ? screens_[screen].get() : nullptr;
}

FormWindow* Win32Forms::FindByWindow(HWND window) const {
  for (const auto& form : screens_) {
    if (form && form->Window() == window) return form.get();
  }
  return nullptr;
}

Status Win32Forms::Show(int screen) {
  FormWindow* form = Find(screen);
  return form ? form->Show() : ScreenMissing(screen);
}

Status Win32Forms::SetScreenVisible(int screen, bool visible) {
  if (visible) return Show(screen);
  FormWindow* form = Find(screen);
  return form ? form->Hide() : ScreenMissing(screen);
}

Status Win32Forms::SetControlVisible(int screen, const std::string& control, bool visible) {
  FormWindow* form = Find(screen);
  return form ? form->SetControlVisible(control, visible) : ScreenMissing(screen);
}

Status Win32Forms::SetTimerEnabled(int screen, const std::string& timer, bool enabled) {
  FormWindow* form = Find(screen);
  return form ? form->SetTimerEnabled(timer, enabled) : ScreenMissing(screen);
}

void Win32Forms::ShowMessageBox(const std::string& text) {
  // Owned by the screen the user is on, like any dialog of that screen: when
  // the box closes, the window system makes that screen active again, with
  // the focus where it was. Application-modal: the owner is disabled by the
  // box, every other screen here, so that no click reaches a handler while it
  // is open; no icon.
  HWND active = GetActiveWindow();
  HWND owner = FindByWindow(active) != nullptr ? active : nullptr;
  std::vector<HWND> disabled;
  for (const auto& form : screens_) {
    if (form && form->Window() != owner && IsWindowEnabled(form->Window())) {
      EnableWindow(form->Window(), FALSE);
      disabled.push_back(form->Window());
    }
  }
  messageBoxOpen_ = true;
  // The answer is not used, and a box that could not be shown has no status
  // that the handler tests: the handler goes on either way. With no screen
  // active, the box disables every window of the program by itself.
  MessageBoxA(owner, text.c_str(), title_.c_str(), MB_OK | (owner ? MB_APPLMODAL : MB_TASKMODAL) | MB_SETFOREGROUND);
  messageBoxOpen_ = false;
  for (HWND window : disabled) EnableWindow(window, TRUE);
  std::vector<std::pair<HWND, UINT_PTR>> ticks = std::move(deferredTicks_);
  deferredTicks_.clear();
  for (const auto& [window, timerId] : ticks) {
    // A tick that cannot be queued would be lost for good, and with it the
    // hand-over it carries.
    if (!PostMessageA(window, WM_TIMER, timerId, 0))
      ReportUnhandled("cannot deliver a timer tick: " + LastErrorMessage());
  }
}

bool Win32Forms::DeferTick(HWND window, UINT_PTR timerId) {
  if (!messageBoxOpen_) return false;
  std::pair<HWND, UINT_PTR> tick{window, timerId};
  if (std::find(deferredTicks_.begin(), deferredTicks_.end(), tick) == deferredTicks_.end()) {
    deferredTicks_.push_back(tick);
  }
  return true;
}

void Win32Forms::End() { ExitProcess(0); }

void Win32Forms::ReportUnhandled(const std::string& message) {
  std::string text = "The program cannot go on and will close.\n\n" + message;
  MessageBoxA(nullptr, text.c_str(), title_.c_str(), MB_OK | MB_ICONERROR | MB_TASKMODAL | MB_SETFOREGROUND);
  ExitProcess(1);
}

void Win32Forms::Deliver(int screen, const std::string& control, Event event) {
  if (sink_ == nullptr) return;
  // Nothing may unwind through the window system's frames.
  try {
    sink_->Raise(screen, control, event);
  } catch (const std::exception& error) {
    ReportUnhandled(error.what());
  } catch (...) {
    ReportUnhandled("an unknown error in the handler of " + ScreenName(screen) + "." + control);
  }
}

void Win32Forms::CloseRequested(FormWindow& screen) {
  // Closing keeps the screen, as hiding does; with nothing left to see, the
  // program would otherwise run on with no way to end it.
  // Hide fails only for a screen whose window is gone, which then shows
  // nothing either.
  static_cast<void>(screen.Hide());
  for (const auto& form : screens_) {
    if (form && form->IsVisible()) return;
  }
  PostQuitMessage(0);
}

}  // namespace win32
}  // namespace tavernix
