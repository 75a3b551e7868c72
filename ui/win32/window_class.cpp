/*
 * Registers the program's window classes and routes their messages to the WindowObject kept in the
 * top-level window's GWLP_USERDATA. Top-level windows store the object from lpCreateParams at
 * WM_NCCREATE; child windows read it from their parent, so clearing the parent's slot cuts off
 * both. Any message for which no object is found goes to DefWindowProcA.
 */
#include "ui/win32/window_class.h"

#include "ui/forms_error.h"
#include "ui/win32/system_error.h"

namespace tavernix::win32 {

namespace {

WindowObject* ObjectOf(HWND window) {
  return window != nullptr ? reinterpret_cast<WindowObject*>(GetWindowLongPtrA(window, GWLP_USERDATA)) : nullptr;
}

LRESULT Run(WindowObject* object, HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (object == nullptr) return DefWindowProcA(window, message, wParam, lParam);
  return object->Procedure(window, message, wParam, lParam);
}

LRESULT CALLBACK TopLevelProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_NCCREATE) {
    auto* create = reinterpret_cast<CREATESTRUCTA*>(lParam);
    // Stored before the message is run, so WM_NCCREATE itself and every later message reach the
    // object; messages sent before it find none.
    SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(create->lpCreateParams));
  }
  return Run(ObjectOf(window), window, message, wParam, lParam);
}

LRESULT CALLBACK ChildProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  // A window with no parent yields null here, so ObjectOf returns null and the message gets
  // default handling.
  return Run(ObjectOf(GetParent(window)), window, message, wParam, lParam);
}

}  // namespace

void RegisterWindowClass(const char* name, WindowKind kind) {
  bool topLevel = kind == WindowKind::TopLevel;
  WNDCLASSEXA windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = topLevel ? TopLevelProcedure : ChildProcedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.lpszClassName = name;
  if (topLevel) {
    // The program's icon group, number 1: the window icon of every framed
    // screen. Without it (a build that lost its resources) the system's
    // default icon stands in, so a failure here is no reason to stop.
    windowClass.hIcon = LoadIconA(windowClass.hInstance, MAKEINTRESOURCEA(1));
    windowClass.hIconSm =
        static_cast<HICON>(LoadImageA(windowClass.hInstance, MAKEINTRESOURCEA(1), IMAGE_ICON,
                                      GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
  }
  // Registering the same name a second time also fails, so each class is registered only once per
  // process.
  if (RegisterClassExA(&windowClass) == 0) {
    throw FormsError(std::string("cannot register the window class ") + name + ": " + LastErrorMessage());
  }
}

}  // namespace tavernix::win32
