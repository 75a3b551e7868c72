/*
 * Writes a JSON object for one top-level window through a Json writer: identity, rectangles,
 * traits taken from its styles, owner chain, place in the z-order, activation and focus, then an
 * array of every descendant. WriteWindow asks the window's GUI thread once for its active and
 * focus windows. It passes the focus handle both to the focus entry and to each child entry.
 * Rectangles go out through WriteRect in screen pixels, with width and height added.
 */
#include "window_report.h"

#include "text.h"
#include "window_list.h"

namespace probe {

namespace {

RECT ClientRectOnScreen(HWND window) {
  RECT client{};
  GetClientRect(window, &client);
  POINT origin{0, 0};
  ClientToScreen(window, &origin);
  // The client rectangle always starts at 0,0, so its right and bottom give the size. Adding them
  // to the screen position of the client origin places it on screen: origin (100, 50) with a
  // 640×480 client gives 100, 50, 740, 530.
  return RECT{origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
}

// A rectangle given on the screen, in the client coordinates of `window`.
RECT InClientOf(HWND window, RECT rect) {
  // The RECT is passed as two POINTs, so both its top-left and bottom-right corners are mapped
  // from screen coordinates (null window) into the client coordinates of `window`.
  MapWindowPoints(nullptr, window, reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

void WriteChild(Json& out, HWND child, HWND focus) {
  LONG style = GetWindowLongW(child, GWL_STYLE);
  HWND parent = GetParent(child);
  RECT rect{};
  GetWindowRect(child, &rect);
  out.BeginObject();
  out.Key("hwnd").Int(reinterpret_cast<INT_PTR>(child));
  out.Key("parent").Int(reinterpret_cast<INT_PTR>(parent));
  out.Key("class").String(ToUtf8(ClassNameOf(child)));
  out.Key("text").String(ToUtf8(WindowText(child)));
  out.Key("id").Int(GetDlgCtrlID(child));
  // Its own Visible flag; "shown" also needs every ancestor visible.
  out.Key("visible").Bool(style & WS_VISIBLE);
  out.Key("shown").Bool(IsWindowVisible(child));
  out.Key("enabled").Bool(IsWindowEnabled(child));
  out.Key("focused").Bool(child == focus);
  out.Key("rect");
  WriteRect(out, rect);
  out.Key("rect_in_parent");
  WriteRect(out, InClientOf(parent, rect));
  out.Key("style").Int(static_cast<DWORD>(style));
  out.Key("exstyle").Int(static_cast<DWORD>(GetWindowLongW(child, GWL_EXSTYLE)));
  out.EndObject();
}

struct Walk {
  Json* out;
  HWND focus;
};

BOOL CALLBACK WriteVisitedChild(HWND child, LPARAM param) {
  auto* walk = reinterpret_cast<Walk*>(param);
  WriteChild(*walk->out, child, walk->focus);
  return TRUE;
}

void WriteChildren(Json& out, HWND window, HWND focus) {
  Walk walk{&out, focus};
  out.BeginArray();
  // EnumChildWindows visits every descendant, each level topmost first.
  EnumChildWindows(window, WriteVisitedChild, reinterpret_cast<LPARAM>(&walk));
  out.EndArray();
}

void WriteFocus(Json& out, HWND window, HWND focus) {
  // If the focus sits in another top-level window of the same thread, its root differs and the
  // entry is written as null. Only focus inside this window is reported.
  if (!focus || GetAncestor(focus, GA_ROOT) != window) {
    out.Null();
    return;
  }
  RECT rect{};
  GetWindowRect(focus, &rect);
  out.BeginObject();
  out.Key("hwnd").Int(reinterpret_cast<INT_PTR>(focus));
  out.Key("class").String(ToUtf8(ClassNameOf(focus)));
  out.Key("text").String(ToUtf8(WindowText(focus)));
  // The window itself is written with id 0; only its child windows carry a control id.
  out.Key("id").Int(focus == window ? 0 : GetDlgCtrlID(focus));
  out.Key("rect");
  WriteRect(out, rect);
  out.EndObject();
}

}  // namespace

void WriteRect(Json& out, const RECT& rect) {
  out.BeginObject();
  out.Key("left").Int(rect.left);
  out.Key("top").Int(rect.top);
  out.Key("right").Int(rect.right);
  out.Key("bottom").Int(rect.bottom);
  // Width and height come from the edges: left 10 and right 110 give width 100.
  out.Key("width").Int(rect.right - rect.left);
  out.Key("height").Int(rect.bottom - rect.top);
  out.EndObject();
}

void WriteWindow(Json& out, HWND window, int z) {
  DWORD pid = 0;
  DWORD thread = GetWindowThreadProcessId(window, &pid);
  GUITHREADINFO gui{};
  gui.cbSize = sizeof gui;
  // If GetGUIThreadInfo fails, "active" is false, focus is written as null and a "focus_error"
  // entry is added.
  bool haveGui = GetGUIThreadInfo(thread, &gui);
  DWORD style = static_cast<DWORD>(GetWindowLongW(window, GWL_STYLE));
  DWORD exstyle = static_cast<DWORD>(GetWindowLongW(window, GWL_EXSTYLE));
  RECT rect{};
  GetWindowRect(window, &rect);

  out.BeginObject();
  out.Key("hwnd").Int(reinterpret_cast<INT_PTR>(window));
  out.Key("pid").Int(pid);
  out.Key("class").String(ToUtf8(ClassNameOf(window)));
  out.Key("caption").String(ToUtf8(WindowText(window)));
  out.Key("visible").Bool(IsWindowVisible(window));
  out.Key("enabled").Bool(IsWindowEnabled(window));
  out.Key("client");
  WriteRect(out, ClientRectOnScreen(window));
  out.Key("window");
  WriteRect(out, rect);
  out.Key("style").Int(style);
  out.Key("exstyle").Int(exstyle);
  // WS_CAPTION is WS_BORDER plus WS_DLGFRAME, so both bits must be set; a window with only
  // WS_BORDER has no caption.
  out.Key("has_caption").Bool((style & WS_CAPTION) == WS_CAPTION);
  // True for any thin, dialog or sizing frame style, or any of the three edge extended styles.
  out.Key("has_border")
      .Bool((style & (WS_BORDER | WS_DLGFRAME | WS_THICKFRAME)) ||
            (exstyle & (WS_EX_DLGMODALFRAME | WS_EX_CLIENTEDGE | WS_EX_STATICEDGE)));
  out.Key("has_sysmenu").Bool(style & WS_SYSMENU);
  out.Key("sizable").Bool(style & WS_THICKFRAME);
  out.Key("popup").Bool(style & WS_POPUP);
  out.Key("toolwindow").Bool(exstyle & WS_EX_TOOLWINDOW);
  out.Key("appwindow").Bool(exstyle & WS_EX_APPWINDOW);
  out.Key("topmost").Bool(exstyle & WS_EX_TOPMOST);
  out.Key("minimized").Bool(IsIconic(window));
  out.Key("maximized").Bool(IsZoomed(window));
  HWND owner = GetWindow(window, GW_OWNER);
  out.Key("owner").Int(reinterpret_cast<INT_PTR>(owner));
  out.Key("owner_visible").Bool(owner != nullptr && IsWindowVisible(owner));
  // What the shell's window switcher reads: the top of the owner chain and
  // the popup of it that was active last.
  HWND rootOwner = GetAncestor(window, GA_ROOTOWNER);
  out.Key("root_owner").Int(reinterpret_cast<INT_PTR>(rootOwner));
  out.Key("root_owner_visible").Bool(rootOwner != nullptr && IsWindowVisible(rootOwner));
  out.Key("root_owner_last_active_popup")
      .Int(reinterpret_cast<INT_PTR>(rootOwner != nullptr ? GetLastActivePopup(rootOwner) : nullptr));
  out.Key("z").Int(z);
  out.Key("foreground").Bool(GetForegroundWindow() == window);
  // This compares against the thread's active window, which can differ from the system foreground
  // window written just above.
  out.Key("active").Bool(haveGui && gui.hwndActive == window);
  out.Key("focus");
  WriteFocus(out, window, haveGui ? gui.hwndFocus : nullptr);
  if (!haveGui)
    out.Key("focus_error").String(DescribeError("asking the window's thread for its focus", GetLastError()));
  out.Key("children");
  // The same focus handle sets the "focused" flag of the matching child entry.
  WriteChildren(out, window, haveGui ? gui.hwndFocus : nullptr);
  out.EndObject();
}

}  // namespace probe
