/*
 * Runs picture-box windows for their screen: each message is matched to the box's control by its
 * dialog ID, the paint fills the inner area in button face and draws the image unscaled at the top
 * left, and a press captured by the box becomes Click only if it is released inside it.
 */
#include "ui/win32/picture_box.h"

#include <windows.h>
#include <windowsx.h>

#include "ui/win32/colors.h"
#include "ui/win32/control_id.h"
#include "ui/win32/form_window.h"

namespace tavernix::win32 {

LRESULT FormWindow::PictureBoxProcedure(HWND box, UINT message, WPARAM wParam, LPARAM lParam) {
  int index = IndexOfId(static_cast<UINT_PTR>(GetDlgCtrlID(box)));
  // An ID that names no control, or a control that now holds another window, gets default handling
  // only.
  if (index < 0 || controls_[index].window != box) return DefWindowProcA(box, message, wParam, lParam);
  switch (message) {
    case WM_ERASEBKGND:
      return 1;  // the paint fills every pixel
    case WM_PAINT:
      PaintPictureBox(box, index);
      return 0;
    case WM_LBUTTONDOWN:
      SetFocus(box);
      SetCapture(box);
      return 0;
    case WM_LBUTTONUP: {
      if (GetCapture() != box) return 0;
      ReleaseCapture();
      RECT inner;
      POINT at = {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)};
      if (GetClientRect(box, &inner) && PtInRect(&inner, at)) Raise(index, Event::Click);
      return 0;
    }
    default:
      return DefWindowProcA(box, message, wParam, lParam);
  }
}

void FormWindow::PaintPictureBox(HWND box, int index) {
  PaintWindow(box, [&](HDC dc) {
    RECT inner;
    if (!GetClientRect(box, &inner)) return;
    Fill(dc, inner, GetSysColor(COLOR_BTNFACE));
    controls_[index].image.Draw(dc, 0, 0);
  });
}

}  // namespace tavernix::win32
