// The benchmark's floor: the least a program can do to show the title screen.
// One borderless window of the title screen's size at its place, showing the
// title art decoded the same way (the Windows Imaging Component) and nothing
// else: no forms layer, no controls. Closes on any click or key.
#include <windows.h>

#include "app/stored_screens.h"
#include "ui/stored_form.h"
#include "ui/win32/image_decoder.h"

namespace {

LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(window, &paint);
      auto* art = reinterpret_cast<const tavernix::win32::Image*>(GetWindowLongPtrA(window, GWLP_USERDATA));
      if (art != nullptr) art->Draw(dc, 2, 2);
      EndPaint(window, &paint);
      return 0;
    }
    case WM_LBUTTONUP:
    case WM_KEYDOWN:
    case WM_CLOSE:
      PostQuitMessage(0);
      return 0;
    default:
      return DefWindowProcA(window, message, wParam, lParam);
  }
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int) {
  using namespace tavernix;
  CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
  Screen title = ReadBlock(kStoredScreens[0].Block());
  win32::Image art = win32::DecodeImage(title.Find("Picture1")->picture->bytes, "the title art");

  WNDCLASSA windowClass = {};
  windowClass.lpfnWndProc = Procedure;
  windowClass.hInstance = instance;
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
  windowClass.lpszClassName = "BenchFloor";
  RegisterClassA(&windowClass);
  HWND window = CreateWindowExA(WS_EX_TOOLWINDOW, "BenchFloor", "floor", WS_POPUP, 265, 88, 493, 496, nullptr, nullptr,
                                instance, nullptr);
  SetWindowLongPtrA(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&art));
  ShowWindow(window, SW_SHOW);
  MSG message;
  while (GetMessageA(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
  return 0;
}
