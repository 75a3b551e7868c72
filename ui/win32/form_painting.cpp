// How a screen draws itself: its background and background picture, then its
// labels (the earlier in the stacking order on top), all through one
// off-screen bitmap so that nothing flickers; picture boxes and graphical
// buttons are drawn here too, for their owner.
#include <string>

#include "ui/win32/colors.h"
#include "ui/win32/form_window.h"
#include "ui/win32/label_layout.h"

namespace tavernix::win32 {

namespace {

void Fill(HDC dc, const RECT& area, COLORREF color) {
  HBRUSH brush = CreateSolidBrush(color);
  FillRect(dc, &area, brush);
  DeleteObject(brush);
}

// Paints through a bitmap the size of `area` and copies it to `target` at once.
template <typename Draw>
void Buffered(HDC target, const RECT& area, Draw draw) {
  int width = area.right - area.left, height = area.bottom - area.top;
  if (width <= 0 || height <= 0) return;
  HDC buffer = CreateCompatibleDC(target);
  HBITMAP bitmap = CreateCompatibleBitmap(target, width, height);
  HGDIOBJ old = SelectObject(buffer, bitmap);
  draw(buffer);
  BitBlt(target, area.left, area.top, width, height, buffer, 0, 0, SRCCOPY);
  SelectObject(buffer, old);
  DeleteObject(bitmap);
  DeleteDC(buffer);
}

}  // namespace

void FormWindow::Paint(HDC dc) {
  RECT client;
  GetClientRect(window_, &client);
  Buffered(dc, client, [&](HDC buffer) {
    Fill(buffer, client, ToColorRef(description_.backColor.value_or(kButtonFaceColor)));
    background_.Draw(buffer, 0, 0);
    for (auto label = controls_.rbegin(); label != controls_.rend(); ++label) {
      if (label->view.cls == ControlClass::Label && label->view.visible) PaintLabel(buffer, *label);
    }
  });
}

void FormWindow::PaintLabel(HDC dc, LiveControl& label) {
  const Rect& r = label.view.rect;
  RECT area = {r.left, r.top, r.right, r.bottom};
  Fill(dc, area, GetSysColor(COLOR_BTNFACE));  // labels are opaque
  const std::string& text = label.description.caption.value_or(std::string());
  if (!label.laidOut) {
    label.lines = LayOutLabel(dc, label.font, text, r.Width());
    label.laidOut = true;
  }
  int saved = SaveDC(dc);
  IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);  // what lies below is cut off
  SelectObject(dc, label.font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ToColorRef(label.description.foreColor.value_or(kButtonTextColor)));
  int lineHeight = LineHeight(dc, label.font);
  int y = r.top;
  for (std::string_view line : label.lines) {
    if (y >= r.bottom) break;
    TextOutA(dc, r.left, y, line.data(), static_cast<int>(line.size()));
    y += lineHeight;
  }
  RestoreDC(dc, saved);
}

void FormWindow::PaintPictureBox(int index, HDC dc) {
  if (index < 0 || index >= static_cast<int>(controls_.size())) return;
  const LiveControl& box = controls_[index];
  RECT inner;
  GetClientRect(box.window, &inner);
  Buffered(dc, inner, [&](HDC buffer) {
    Fill(buffer, inner, GetSysColor(COLOR_BTNFACE));
    box.image.Draw(buffer, 0, 0);
  });
}

void FormWindow::DrawGraphicalButton(const DRAWITEMSTRUCT& item) {
  int index = static_cast<int>(item.CtlID) - 1;
  if (index < 0 || index >= static_cast<int>(controls_.size())) return;
  const LiveControl& button = controls_[index];
  RECT face = item.rcItem;
  bool pressed = (item.itemState & ODS_SELECTED) != 0;
  Buffered(item.hDC, face, [&](HDC buffer) {
    RECT area = {0, 0, face.right - face.left, face.bottom - face.top};
    Fill(buffer, area, ToColorRef(button.description.backColor.value_or(kButtonFaceColor)));
    // A raised edge that sinks while the button is held down.
    DrawEdge(buffer, &area, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    RECT text = area;
    if (pressed) OffsetRect(&text, 1, 1);
    SelectObject(buffer, button.font);
    SetBkMode(buffer, TRANSPARENT);
    SetTextColor(buffer, GetSysColor(COLOR_BTNTEXT));
    const std::string& caption = button.description.caption.value_or(std::string());
    DrawTextA(buffer, caption.c_str(), static_cast<int>(caption.size()), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    if (item.itemState & ODS_FOCUS) {
      RECT focus = area;
      InflateRect(&focus, -4, -4);
      DrawFocusRect(buffer, &focus);
    }
  });
}

}  // namespace tavernix::win32
