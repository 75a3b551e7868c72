#include "ui/face_choice.h"

#include <algorithm>
#include <iterator>

namespace tavernix {

FaceChoice ChooseFace(const std::string& stored, const std::function<bool(const std::string&)>& installed) {
  if (installed(stored)) return {stored, false, false};
  bool fixedPitch = std::any_of(std::begin(kFixedPitchFaces), std::end(kFixedPitchFaces),
                                [&](const char* face) { return stored == face; });
  std::span<const char* const> standIns = fixedPitch ? std::span<const char* const>(kFixedPitchStandIns)
                                                     : std::span<const char* const>(kProportionalStandIns);
  for (const char* face : standIns) {
    if (installed(face)) return {face, true, fixedPitch};
  }
  return {standIns.back(), true, fixedPitch};
}

}  // namespace tavernix
