// How a screen draws itself: its background and background picture, then its
// labels (the earlier in the stacking order on top); graphical buttons are
// drawn here too, for their owner. Every paint goes through an off-screen
// bitmap of what was invalidated (window_class.h), so nothing flickers.
#include <string>

#include "ui/win32/colors.h"
#include "ui/win32/form_window.h"
#include "ui/win32/label_layout.h"

namespace tavernix::win32 {

void FormWindow::Paint(HDC dc) {
  RECT client;
  if (!GetClientRect(Window(), &client)) return;  // only for a window that is gone
  Fill(dc, client, ToColorRef(description_.backColor.value_or(kButtonFaceColor)));
  background_.Draw(dc, 0, 0);
  for (int i = static_cast<int>(controls_.size()) - 1; i >= 0; --i) {
    const ControlView& view = state_.Control(i);
    if (view.cls == ControlClass::Label && view.visible) PaintLabel(dc, i);
  }
}

void FormWindow::PaintLabel(HDC dc, int index) {
  const Rect& r = state_.Control(index).rect;
  LiveControl& label = controls_[index];
  RECT area = {r.left, r.top, r.right, r.bottom};
  Fill(dc, area, GetSysColor(COLOR_BTNFACE));  // labels are opaque
  if (!label.lines.IsLaidOut()) LayOutLabel(dc, label.font, label.lines, r.Width());
  int saved = SaveDC(dc);
  IntersectClipRect(dc, area.left, area.top, area.right, area.bottom);  // what lies below is cut off
  SelectObject(dc, label.font);
  SetBkMode(dc, TRANSPARENT);
  SetTextColor(dc, ToColorRef(description_.controls[index].foreColor.value_or(kButtonTextColor)));
  int lineHeight = LineHeight(dc, label.font);
  std::size_t shown = label.lines.ShownCount(lineHeight, r.Height());
  for (std::size_t i = 0; i < shown; ++i) {
    std::string_view line = label.lines.Line(i);
    TextOutA(dc, r.left, r.top + static_cast<int>(i) * lineHeight, line.data(), static_cast<int>(line.size()));
  }
  RestoreDC(dc, saved);
}

void FormWindow::DrawGraphicalButton(const DRAWITEMSTRUCT& item) {
  int index = IndexOfId(item.CtlID);
  if (index < 0) return;
  const LiveControl& button = controls_[index];
  const Control& description = description_.controls[index];
  bool pressed = (item.itemState & ODS_SELECTED) != 0;
  PaintBuffered(item.hDC, item.rcItem, [&](HDC dc) {
    RECT area = item.rcItem;
    Fill(dc, area, ToColorRef(description.backColor.value_or(kButtonFaceColor)));
    // A raised edge that sinks while the button is held down.
    DrawEdge(dc, &area, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    RECT text = area;
    if (pressed) OffsetRect(&text, 1, 1);
    SelectObject(dc, button.font);
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, GetSysColor(COLOR_BTNTEXT));
    const std::string caption = description.caption.value_or(std::string());
    DrawTextA(dc, caption.c_str(), static_cast<int>(caption.size()), &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    // Like the standard buttons beside it: no focus rectangle while Windows
    // hides keyboard cues.
    if ((item.itemState & ODS_FOCUS) && !(item.itemState & ODS_NOFOCUSRECT)) {
      RECT focus = area;
      InflateRect(&focus, -4, -4);
      DrawFocusRect(dc, &focus);
    }
  });
}

}  // namespace tavernix::win32
