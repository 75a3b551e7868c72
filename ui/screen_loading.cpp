/*
 * Reads a stored block into a Screen and turns the reader's error into a FormsError that names the
 * screen by number. It then checks the screen's picture and each control's picture in order,
 * throwing at the first that cannot be shown.
 */
#include "ui/screen_loading.h"

#include <string>

#include "ui/forms_error.h"
#include "ui/picture_check.h"
#include "ui/stored_form.h"

namespace tavernix {

namespace {

void CheckPicture(const std::optional<Picture>& picture, const std::string& owner) {
  if (!picture) return;
  if (auto problem = PictureProblem(picture->bytes)) {
    throw FormsError("cannot decode the picture of " + owner + ": " + *problem);
  }
}

}  // namespace

Screen LoadScreen(int screen, std::span<const std::uint8_t> block) {
  Screen description;
  try {
    description = ReadBlock(block);
  } catch (const StoredFormError& error) {
    throw FormsError("the stored Form" + std::to_string(screen) + " is damaged: " + error.what());
  }
  // From here on, errors name the owner by its stored name, with the control's name after a dot.
  CheckPicture(description.picture, description.name);
  for (const Control& control : description.controls)
    CheckPicture(control.picture, description.name + "." + control.name);
  return description;
}

}  // namespace tavernix
