// What the two window classes of the program (screens and picture boxes)
// share: one registration, one procedure that finds the object of a window,
// and one WM_PAINT frame that paints through an off-screen bitmap.
#pragma once

#include <windows.h>

namespace tavernix::win32 {

// The object that runs a top-level window and the children of its own
// classes: `lpCreateParams` at WM_NCCREATE, kept in the top-level window's
// GWLP_USERDATA and nowhere else, so that OwnedWindow cuts every link at once.
// Messages before the link is made and after it is cut go to the system's
// default handling.
class WindowObject {
 public:
  virtual ~WindowObject() = default;
  // `window` is the top-level window or one of its children.
  virtual LRESULT Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

enum class WindowKind {
  TopLevel,  // created with its WindowObject as lpCreateParams; has the program's icon
  Child,     // run by the object of its parent
};

// Registers a class whose windows are run by their WindowObject. Throws
// FormsError when the system refuses.
void RegisterWindowClass(const char* name, WindowKind kind);

// Paints `area` of `target`: `draw(dc)` draws in the target's coordinates
// into a bitmap the size of `area`, which is then copied to the target at
// once, so nothing flickers. Where no bitmap can be had, it draws on the
// target directly.
template <typename Draw>
void PaintBuffered(HDC target, const RECT& area, Draw draw) {
  int width = area.right - area.left, height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return;
  HDC buffer = CreateCompatibleDC(target);
  HBITMAP bitmap = buffer != nullptr ? CreateCompatibleBitmap(target, width, height) : nullptr;
  if (bitmap == nullptr) {
    // Out of GDI memory: a flicker is better than a window left unpainted.
    if (buffer != nullptr) DeleteDC(buffer);
    draw(target);
    return;
  }
  HGDIOBJ old = SelectObject(buffer, bitmap);
  // The caller draws in the target's coordinates; the bitmap starts at `area`.
  SetViewportOrgEx(buffer, -area.left, -area.top, nullptr);
  draw(buffer);
  BitBlt(target, area.left, area.top, width, height, buffer, area.left, area.top, SRCCOPY);
  SelectObject(buffer, old);
  DeleteObject(bitmap);
  DeleteDC(buffer);
}

// Answers WM_PAINT: paints what was invalidated, and only that, as above.
template <typename Draw>
void PaintWindow(HWND window, Draw draw) {
  PAINTSTRUCT paint;
  HDC dc = BeginPaint(window, &paint);
  if (dc != nullptr) PaintBuffered(dc, paint.rcPaint, draw);
  EndPaint(window, &paint);
}

}  // namespace tavernix::win32
