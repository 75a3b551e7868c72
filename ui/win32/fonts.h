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
// we draw with the first installed of these fixed-pitch faces: their letters
// are as wide as Rod's, so the texts keep the line starts they were written
// for. Tahoma, which every Windows and Wine has, is the last resort.
inline constexpr const char* kStandInFaces[] = {"Courier New", "DejaVu Sans Mono", "Liberation Mono", "Courier",
                                                "Tahoma"};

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

  bool IsInstalledCached(const std::string& face, int charset);
};

}  // namespace tavernix::win32
