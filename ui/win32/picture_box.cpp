#include "ui/win32/picture_box.h"

#include <windows.h>
#include <windowsx.h>

#include "ui/forms_error.h"
#include "ui/win32/form_window.h"
#include "ui/win32/system_error.h"

namespace tavernix::win32 {

namespace {

FormWindow* OwnerOf(HWND box) {
  return reinterpret_cast<FormWindow*>(GetWindowLongPtrA(GetParent(box), GWLP_USERDATA));
}

int IndexOf(HWND box) { return GetDlgCtrlID(box) - 1; }

LRESULT CALLBACK PictureBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the paint fills every pixel
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(box, &paint);
      if (FormWindow* owner = OwnerOf(box)) owner->PaintPictureBox(IndexOf(box), dc);
      EndPaint(box, &paint);
      return 0;
    }
    case WM_LBUTTONDOWN:
      SetFocus(box);
      SetCapture(box);
      return 0;
    case WM_LBUTTONUP: {
      if (GetCapture() != box) return 0;
      ReleaseCapture();
      RECT inner;
      GetClientRect(box, &inner);
      POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (PtInRect(&inner, at)) {
        if (FormWindow* owner = OwnerOf(box)) owner->PictureBoxClicked(IndexOf(box));
      }
      return 0;
    }
    default:
      return DefWindowProcA(box, message, wParam, lParam);
  }
}

}  // namespace

void RegisterPictureBoxClass() {
  WNDCLASSEXA windowClass = {};
  windowClass.cbSize = sizeof windowClass;
  windowClass.lpfnWndProc = PictureBoxProcedure;
  windowClass.hInstance = GetModuleHandleA(nullptr);
  windowClass.hCursor = LoadCursorA(nullptr, reinterpret_cast<LPCSTR>(IDC_ARROW));
  windowClass.lpszClassName = kPictureBoxClass;
  if (RegisterClassExA(&windowClass) == 0) {
    throw FormsError("cannot register the picture box class: " + LastErrorMessage());
  }
}

}  // namespace tavernix::win32
