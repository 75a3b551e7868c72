#include "ui/win32/fonts.h"

#include <cstring>
#include <iterator>

#include "ui/forms_error.h"
#include "ui/geometry.h"
#include "ui/win32/system_error.h"

namespace tavernix::win32 {

namespace {

int CALLBACK NoteFound(const LOGFONTA*, const TEXTMETRICA*, DWORD, LPARAM found) {
  *reinterpret_cast<bool*>(found) = true;
  return 0;
}

bool IsInstalled(const std::string& face, int charset) {
  LOGFONTA query = {};
  query.lfCharSet = static_cast<BYTE>(charset);
  std::strncpy(query.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  bool found = false;
  HDC screen = GetDC(nullptr);
  // Without a DC every face would look missing and be drawn with a stand-in.
  if (screen == nullptr) throw FormsError("cannot ask the display for the font " + face + ": " + LastErrorMessage());
  EnumFontFamiliesExA(screen, &query, NoteFound, reinterpret_cast<LPARAM>(&found), 0);
  ReleaseDC(nullptr, screen);
  return found;
}

}  // namespace

bool FontCache::IsInstalledCached(const std::string& face, int charset) {
  std::string key = face + "/" + std::to_string(charset);
  auto it = installed_.find(key);
  if (it == installed_.end()) it = installed_.emplace(key, IsInstalled(face, charset)).first;
  return it->second;
}

FontCache::~FontCache() {
  for (auto& [key, font] : fonts_) DeleteObject(font);
}

HFONT FontCache::Get(const Font& font) {
  Key key{font.face, font.charset, font.weight, font.italic, font.underline, font.strikethrough, font.size};
  if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;

  bool present = IsInstalledCached(font.face, font.charset);
  std::string face = font.face;
  int charset = font.charset;
  if (!present) {
    // Every text is plain ASCII, so the stand-in needs no script of its own.
    charset = ANSI_CHARSET;
    face = kStandInFaces[std::size(kStandInFaces) - 1];
    for (const char* standIn : kStandInFaces) {
      if (IsInstalledCached(standIn, charset)) {
        face = standIn;
        break;
      }
    }
  }

  HFONT handle = CreateFontA(FontHeightPixels(font.size, dpi_), 0, 0, 0, font.weight, font.italic, font.underline,
                             font.strikethrough, static_cast<DWORD>(charset), OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                             DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, face.c_str());
  if (handle == nullptr) throw FormsError("cannot create the font " + font.face + ": " + LastErrorMessage());
  fonts_[key] = handle;
  return handle;
}

}  // namespace tavernix::win32
