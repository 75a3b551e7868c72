// Test tool: lays out every label of the stored screens exactly as the
// screens draw them (same fonts, same stand-in faces, same line breaking) and
// prints the lines as JSON, so that tests can check line starts with the
// fonts that Windows or Wine really has.
#include "ui/win32/label_layout.h"

#include <windows.h>

#include <cstdio>
#include <string>

#include "app/stored_screens.h"
#include "tools/win32/json_string.h"
#include "ui/geometry.h"
#include "ui/stored_form.h"
#include "ui/win32/fonts.h"

using namespace tavernix;

namespace {}  // namespace

int main() {
  HDC screenDc = GetDC(nullptr);
  int dpi = GetDeviceCaps(screenDc, LOGPIXELSX);
  win32::FontCache fonts(dpi);
  std::printf("{\"dpi\": %d, \"labels\": [\n", dpi);
  bool first = true;
  for (const StoredScreen& stored : kStoredScreens) {
    Screen screen = ReadBlock(stored.Block());
    for (const Control& control : screen.controls) {
      if (control.cls != ControlClass::Label || !control.place) continue;
      HFONT font = fonts.Get(control.font.value_or(DefaultFont()));
      Rect rect = PixelRect(*control.place, dpi);
      LabelLines lines(control.caption.value_or(""));
      win32::LayOutLabel(screenDc, font, lines, rect.Width());
      HGDIOBJ old = SelectObject(screenDc, font);
      char face[LF_FACESIZE] = {};
      GetTextFaceA(screenDc, LF_FACESIZE, face);
      TEXTMETRICA metrics = {};
      GetTextMetricsA(screenDc, &metrics);
      std::string widths;
      for (std::size_t i = 0; i < lines.Count(); ++i) {
        std::string_view line = lines.Line(i);
        SIZE size = {};
        GetTextExtentPoint32A(screenDc, line.data(), static_cast<int>(line.size()), &size);
        widths += (widths.empty() ? "" : ", ") + std::to_string(size.cx);
      }
      SelectObject(screenDc, old);
      std::printf(
          "%s{\"screen\": %s, \"label\": %s, \"face\": %s, \"width\": %d, \"height\": %d, \"line_height\": %d, "
          "\"ascent\": %ld, \"fixed_pitch\": %s, \"widths\": [%s], \"lines\": [",
          first ? "" : ",\n", JsonString(screen.name).c_str(), JsonString(control.name).c_str(),
          JsonString(face).c_str(), rect.Width(), rect.Height(), win32::LineHeight(screenDc, font), metrics.tmAscent,
          (metrics.tmPitchAndFamily & TMPF_FIXED_PITCH) ? "false" : "true", widths.c_str());
      for (std::size_t i = 0; i < lines.Count(); ++i)
        std::printf("%s%s", i ? ", " : "", JsonString(lines.Line(i)).c_str());
      std::printf("]}");
      first = false;
    }
  }
  std::printf("\n]}\n");
  ReleaseDC(nullptr, screenDc);
  return 0;
}
