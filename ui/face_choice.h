// Which face draws a stored font when the face it names is not installed. A
// missing face gives way to a stand-in of its own kind: "Rod", whose fixed
// letter widths the texts were laid out for, to fixed-pitch faces of the same
// letter width; every other face to proportional ones.
#pragma once

#include <functional>
#include <span>
#include <string>

namespace tavernix {

// Faces whose texts were written for fixed letter widths.
inline constexpr const char* kFixedPitchFaces[] = {"Rod"};

// In order of preference; the last one stands in even when it, too, is missing,
// and the system's font mapper then picks what it has.
inline constexpr const char* kFixedPitchStandIns[] = {"Courier New", "DejaVu Sans Mono", "Liberation Mono", "Courier"};
inline constexpr const char* kProportionalStandIns[] = {"Microsoft Sans Serif", "Tahoma"};

struct FaceChoice {
  std::string face;
  bool standIn = false;     // the stored face is missing
  bool fixedPitch = false;  // the stand-in must keep the stored face's letter widths
};

// `installed(face)` tells whether a face is on the system (for the stored
// face, in its own character set).
FaceChoice ChooseFace(const std::string& stored, const std::function<bool(const std::string&)>& installed);

}  // namespace tavernix
