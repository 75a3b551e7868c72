/*
 * Carries out each handler step through the forms layer and turns a refused status into an
 * UnhandledError whose text names the step and the object it was tried on.
 */
#include "app/screen_ref.h"

#include "app/form_id.h"
#include "app/unhandled_error.h"

namespace tavernix {

namespace {

void Check(const Status& status, const std::string& operation, const std::string& object) {
  if (!status.ok) throw UnhandledError(operation, object, status.detail);
}

// Setting("Visible", false) gives "Setting Visible to False"; a refused hide of Form9's Command1
// then reads "Setting Visible to False failed on Form9.Command1", plus ": " and the layer's detail
// when it gave one.
std::string Setting(const char* property, bool value) {
  return std::string("Setting ") + property + " to " + (value ? "True" : "False");
}

}  // namespace

void ControlRef::SetVisible(bool visible) {
  Check(forms_.SetControlVisible(screen_, name_, visible), Setting("Visible", visible),
        FormName(screen_) + "." + name_);
}

void ControlRef::SetEnabled(bool enabled) {
  Check(forms_.SetTimerEnabled(screen_, name_, enabled), Setting("Enabled", enabled), FormName(screen_) + "." + name_);
}

void ScreenRef::Show() { Check(forms_.Show(screen_), "Show", FormName(screen_)); }

void ScreenRef::SetVisible(bool visible) {
  Check(forms_.SetScreenVisible(screen_, visible), Setting("Visible", visible), FormName(screen_));
}

}  // namespace tavernix
