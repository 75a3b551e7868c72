#include <objbase.h>

#include <algorithm>
#include <exception>

#include "ui/forms_error.h"
#include "ui/stored_form.h"
#include "ui/win32/picture_box.h"
#include "ui/win32/system_error.h"
#include "ui/win32/win32_forms_impl.h"

namespace tavernix {

std::unique_ptr<WindowSystemForms> CreateWin32Forms(const char* applicationTitle) {
  return std::make_unique<win32::Win32Forms>(applicationTitle);
}

namespace win32 {

namespace {

LRESULT CALLBACK FormProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  auto* form = reinterpret_cast<FormWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (form == nullptr || form->Window() == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  return form->Procedure(message, wParam, lParam);
}

void RegisterFormClass() {
  WNDCLASSEXA windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = FormProcedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  // The program's icon group, number 1: the window icon of every framed screen.
  windowClass.hIcon = LoadIconA(windowClass.hInstance, MAKEINTRESOURCEA(1));
  windowClass.hIconSm =
      static_cast<HICON>(LoadImageA(windowClass.hInstance, MAKEINTRESOURCEA(1), IMAGE_ICON,
                                    GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.lpszClassName = FormWindow::kClassName;
  if (RegisterClassExA(&windowClass) == 0) throw FormsError("cannot register the screen class: " + LastErrorMessage());
}

std::string ScreenName(int screen) { return "Form" + std::to_string(screen); }

// A step on a screen that was never created: the program refers to screens
// only through their slots, so this would be a fault of ours.
Status NotCreated(int screen) { return Status::Failed(ScreenName(screen) + " does not exist"); }

}  // namespace

Win32Forms::Win32Forms(const char* applicationTitle) : title_(applicationTitle) {
  try {
    // The Imaging Component is a COM server; one apartment for the one thread.
    HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    if (FAILED(com)) throw FormsError("cannot start COM: " + HresultMessage(com));
    HDC screen = GetDC(nullptr);
    dpi_ = GetDeviceCaps(screen, LOGPIXELSX);
    ReleaseDC(nullptr, screen);
    fonts_ = std::make_unique<FontCache>(dpi_);
    RegisterFormClass();
    RegisterPictureBoxClass();
  } catch (const std::exception& error) {
    ReportUnhandled(error.what());
  }
}

int Win32Forms::RunEventLoop() {
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    if (message.message == WM_KEYDOWN) {
      FormWindow* form = FindByWindow(GetAncestor(message.hwnd, GA_ROOT));
      if (form != nullptr && form->HandleKey(message)) continue;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return static_cast<int>(message.wParam);
}

void Win32Forms::Create(int screen, std::span<const std::uint8_t> block) {
  Screen description;
  try {
    description = ReadBlock(block);
  } catch (const StoredFormError& error) {
    throw FormsError("the stored " + ScreenName(screen) + " is damaged: " + error.what());
  }
  screens_.at(screen) = std::make_unique<FormWindow>(*this, screen, std::move(description), dpi_, *fonts_);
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
  return form ? form->Show() : NotCreated(screen);
}

Status Win32Forms::SetScreenVisible(int screen, bool visible) {
  if (visible) return Show(screen);
  FormWindow* form = Find(screen);
  return form ? form->Hide() : NotCreated(screen);
}

Status Win32Forms::SetControlVisible(int screen, const std::string& control, bool visible) {
  FormWindow* form = Find(screen);
  return form ? form->SetControlVisible(control, visible) : NotCreated(screen);
}

Status Win32Forms::SetTimerEnabled(int screen, const std::string& timer, bool enabled) {
  FormWindow* form = Find(screen);
  return form ? form->SetTimerEnabled(timer, enabled) : NotCreated(screen);
}

void Win32Forms::ShowMessageBox(const std::string& text) {
  // Application-modal: every screen is disabled until the box is closed, so no
  // click reaches a handler meanwhile; no icon.
  messageBoxOpen_ = true;
  MessageBoxA(nullptr, text.c_str(), title_.c_str(), MB_OK | MB_TASKMODAL | MB_SETFOREGROUND);
  messageBoxOpen_ = false;
  for (const auto& [window, timerId] : deferredTicks_) PostMessageA(window, WM_TIMER, timerId, 0);
  deferredTicks_.clear();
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
  screen.Hide();
  for (const auto& form : screens_) {
    if (form && form->IsVisible()) return;
  }
  PostQuitMessage(0);
}

}  // namespace win32
}  // namespace tavernix
