// GDI fonts for the fonts that screens store. One HFONT per distinct font,
// kept for the life of the process like the screens that use them.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "ui/description.h"

namespace tavernix::win32 {

// Where a face is not installed ("Rod", a Hebrew face that many systems lack)
// we draw with a face that every Windows and Wine has.
inline constexpr const char* kStandInFace = "Tahoma";

class FontCache {
 public:
  explicit FontCache(int dpi) : dpi_(dpi) {}
  ~FontCache();
  FontCache(const FontCache&) = delete;
  FontCache& operator=(const FontCache&) = delete;

  // Throws FormsError when GDI refuses.
  HFONT Get(const Font& font);

 private:
  using Key = std::tuple<std::string, int, int, bool, bool, bool, std::uint32_t>;
  int dpi_;
  std::map<Key, HFONT> fonts_;
  std::map<std::string, bool> installed_;
};

}  // namespace tavernix::win32
