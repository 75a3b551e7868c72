// GDI fonts for the fonts that screens store. One HFONT per distinct font,
// kept for the life of the process like the screens that use them.
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "ui/description.h"

namespace tavernix::win32 {

// Where a face is not installed, a stand-in of its own kind draws it
// (ui/face_choice.h). A fixed-pitch stand-in for "Rod" keeps Rod's letter
// width at the stored size, so the texts keep the line starts they were
// written for, and its lines are as tall as the stored size's em, as Rod's
// are: the stand-ins' own lines are taller and would not fit the labels.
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
  HFONT Create(int height, int width, const Font& font, const std::string& face, int charset, bool fixedPitch);
};

}  // namespace tavernix::win32
