// desktop, text-metrics: facts of the screen and of its fonts.
#include "commands.h"
#include "failure.h"
#include "text.h"
#include "window_list.h"
#include "window_report.h"

namespace probe {

namespace {

// The screen's device context, released on every path.
class ScreenDc {
 public:
  // GetDC(nullptr) returns the DC of the whole screen. A null result becomes a Failure here, so
  // get() can only be reached with a usable handle.
  ScreenDc() : dc_(GetDC(nullptr)) {
    if (!dc_) throw Failure(DescribeError("getting the screen's device context", GetLastError()));
  }
  // ReleaseDC gets the same null window that GetDC was given, because a DC has to be released
  // against the window it came from.
  ~ScreenDc() { ReleaseDC(nullptr, dc_); }
  // Copying is deleted so that exactly one destructor releases the DC.
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  HDC get() const { return dc_; }

 private:
  HDC dc_;
};

}  // namespace

void Desktop(const Args& args, Json& out) {
  if (!args.empty()) throw UsageError("desktop takes no arguments");
  ScreenDc screen;
  RECT workArea{};
  // The work area is the screen minus the space that docked bars reserve. The return value is not
  // checked, so if the call fails the rect stays all zeros from its initialiser.
  SystemParametersInfoW(SPI_GETWORKAREA, 0, &workArea, 0);
  POINT cursor{};
  // Likewise, if GetCursorPos fails the cursor is reported at (0, 0).
  GetCursorPos(&cursor);
  HWND foreground = GetForegroundWindow();
  out.BeginObject();
  out.Key("width").Int(GetSystemMetrics(SM_CXSCREEN));
  out.Key("height").Int(GetSystemMetrics(SM_CYSCREEN));
  // LOGPIXELSY of the screen DC is the logical vertical dots per inch, for example 96 at the
  // default scale.
  out.Key("dpi").Int(GetDeviceCaps(screen.get(), LOGPIXELSY));
  out.Key("work_area");
  WriteRect(out, workArea);
  // Two clicks closer than this in time and place make a double-click.
  out.Key("double_click_ms").Int(GetDoubleClickTime());
  out.Key("double_click_width").Int(GetSystemMetrics(SM_CXDOUBLECLK));
  out.Key("double_click_height").Int(GetSystemMetrics(SM_CYDOUBLECLK));
  out.Key("cursor").BeginObject().Key("x").Int(cursor.x).Key("y").Int(cursor.y).EndObject();
  // The handle is written as its integer value, which is 0 when no window is in the foreground.
  out.Key("foreground").Int(reinterpret_cast<INT_PTR>(foreground));
  // With no foreground window the caption is an empty string, and WindowText is never called with
  // a null handle.
  out.Key("foreground_caption").String(ToUtf8(foreground ? WindowText(foreground) : L""));
  out.EndObject();
}

void TextMetrics(const Args& args, Json& out) {
  // The four fixed arguments are face, height, weight and text; the fifth, the charset, is
  // optional.
  if (args.size() < 4 || args.size() > 5) throw UsageError("text-metrics takes four or five arguments");
  std::wstring face = FromUtf8(args[0]);
  // The height goes to CreateFontW unchanged. By the GDI rule, a negative value asks for a
  // character height of that many units and a positive one asks for a cell height, which includes
  // internal leading.
  int height = static_cast<int>(ParseNumber(args[1], "height"));
  int weight = static_cast<int>(ParseNumber(args[2], "weight"));
  std::wstring text = FromUtf8(args[3]);
  DWORD charset = args.size() == 5 ? static_cast<DWORD>(ParseNumber(args[4], "charset")) : DEFAULT_CHARSET;

  // A width of 0 lets the mapper pick a width that matches the height. Escapement, orientation,
  // italic, underline and strikeout are all off.
  HFONT font = CreateFontW(height, 0, 0, 0, weight, FALSE, FALSE, FALSE, charset, OUT_DEFAULT_PRECIS,
                           CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
  if (!font) throw Failure(DescribeError("creating the font " + args[0], GetLastError()));
  ScreenDc screen;
  // Selecting the font makes the queries below describe it. The previous object is kept so it can
  // be put back before the font is deleted.
  HGDIOBJ previous = SelectObject(screen.get(), font);
  TEXTMETRICW metrics{};
  wchar_t chosenFace[LF_FACESIZE] = {};
  SIZE extent{};
  // && stops at the first call that fails, so the error read next belongs to that call. For
  // example, if GetTextFaceW fails, the extent is never measured.
  bool ok = GetTextMetricsW(screen.get(), &metrics) && GetTextFaceW(screen.get(), LF_FACESIZE, chosenFace) &&
            GetTextExtentPoint32W(screen.get(), text.c_str(), static_cast<int>(text.size()), &extent);
  // The error is read before SelectObject and DeleteObject can overwrite it.
  DWORD error = GetLastError();
  // The old object is restored before DeleteObject because a font still selected into a DC should
  // not be deleted. This cleanup runs on failure too, ahead of the throw.
  SelectObject(screen.get(), previous);
  DeleteObject(font);
  if (!ok) throw Failure(DescribeError("measuring with the font " + args[0], error));

  out.BeginObject();
  // chosenFace is the face the mapper actually picked, which can differ from the face requested.
  out.Key("face").String(ToUtf8(chosenFace));
  out.Key("height").Int(metrics.tmHeight);
  out.Key("ascent").Int(metrics.tmAscent);
  out.Key("descent").Int(metrics.tmDescent);
  out.Key("internal_leading").Int(metrics.tmInternalLeading);
  out.Key("average_width").Int(metrics.tmAveCharWidth);
  out.Key("max_width").Int(metrics.tmMaxCharWidth);
  out.Key("weight").Int(metrics.tmWeight);
  out.Key("charset").Int(metrics.tmCharSet);
  // The extent is the size of the whole text laid out as one line, in the DC's logical units.
  out.Key("extent").BeginObject().Key("width").Int(extent.cx).Key("height").Int(extent.cy).EndObject();
  out.EndObject();
}

}  // namespace probe
