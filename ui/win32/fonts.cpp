#include "ui/win32/fonts.h"

#include <cstring>

#include "ui/face_choice.h"
#include "ui/forms_error.h"
#include "ui/geometry.h"
#include "ui/win32/system_error.h"

namespace tavernix::win32 {

namespace {

// Returning 0 stops the enumeration at the first match, which is all the caller needs.
int CALLBACK NoteFound(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool IsInstalled(const std::string& face, int charset) {
  LOGFONTA query = {};
  query.lfCharSet = static_cast<BYTE>(charset);
  // The query was zeroed, so the last byte of the name stays 0 and a name that is too long is cut
  // but still terminated.
  std::strncpy(query.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  bool found = false;
  HDC screen = GetDC(nullptr);
  // Without a DC every face would look missing and be drawn with a stand-in.
  if (screen == nullptr) throw FormsError("cannot ask the display for the font " + face + ": " + LastErrorMessage());
  EnumFontFamiliesExA(screen, &query, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

int AverageCharWidth(HFONT font) {
  HDC screen = GetDC(nullptr);
  if (screen == nullptr) throw FormsError("cannot measure a font on the display: " + LastErrorMessage());
  HGDIOBJ old = SelectObject(screen, font);
  TEXTMETRICA metrics = {};
  BOOL measured = GetTextMetricsA(screen, &metrics);
  // The old object goes back into the DC and the DC is released before any throw, so a failed
  // measure leaves the screen DC as it was.
  SelectObject(screen, old);
  ReleaseDC(nullptr, screen);
  if (!measured) throw FormsError("cannot measure a font: " + LastErrorMessage());
  return metrics.tmAveCharWidth;
}

}  // namespace

bool FontCache::IsInstalledCached(const std::string& face, int charset) {
  std::string key = face + "/" + std::to_string(charset);
  auto it = installed_.find(key);
  // A false answer is cached as well, so a missing face is looked for only once per face and
  // charset.
  if (it == installed_.end()) it = installed_.emplace(key, IsInstalled(face, charset)).first;
  return it->second;
}

FontCache::~FontCache() {
  for (auto& [key, font] : fonts_) DeleteObject(font);
}

HFONT FontCache::Create(int height, int width, const Font& font, const std::string& face, int charset,
                        bool fixedPitch) {
  DWORD pitch = fixedPitch ? FIXED_PITCH | FF_MODERN : DEFAULT_PITCH | FF_DONTCARE;
  HFONT handle = CreateFontA(height, width, 0, 0, font.weight, font.italic, font.underline, font.strikethrough,
                             static_cast<DWORD>(charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                             pitch, face.c_str());
  if (handle == nullptr) throw FormsError("cannot create the font " + font.face + ": " + LastErrorMessage());
  return handle;
}

HFONT FontCache::Get(const Font& font) {
  Key key{font.face, font.charset, font.weight, font.italic, font.underline, font.strikethrough, font.size};
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;

  FaceChoice choice = ChooseFace(font.face, [&](const std::string& face) {
    return IsInstalledCached(face, face == font.face ? font.charset : ANSI_CHARSET);
  });
  // Every text is plain ASCII, so a stand-in needs no script of its own.
  int charset = choice.standIn ? ANSI_CHARSET : font.charset;
  int em = FontHeightPixels(font.size, dpi_);  // negative: the character height
  HFONT handle = nullptr;
  if (choice.fixedPitch) {
    // The letter width of the stand-in at the stored em, then the same width
    // with the whole line (the cell) as tall as that em.
    HFONT measuring = Create(em, 0, font, choice.face, charset, true);
    int width = 0;
    try {
      width = AverageCharWidth(measuring);
    } catch (...) {
      // Deleted before rethrowing, so a failed measure leaks no GDI font.
      DeleteObject(measuring);
      throw;
    }
    DeleteObject(measuring);
    handle = Create(-em, width, font, choice.face, charset, true);
  } else {
    handle = Create(em, 0, font, choice.face, charset, false);
  }
  fonts_[key] = handle;
  return handle;
}

}  // namespace tavernix::win32
