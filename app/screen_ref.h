// How a handler reaches a screen and its controls. Each step asks the forms
// layer, tests the status it reports, and raises UnhandledError on failure,
// so that a handler reads as its steps, one line a step.
#pragma once

#include <string>

#include "ui/forms_layer.h"

namespace tavernix {

class ControlRef {
 public:
  ControlRef(FormsLayer& forms, int screen, std::string name)
      : forms_(forms), screen_(screen), name_(std::move(name)) {}

  void SetVisible(bool visible);  // buttons, labels, picture boxes
  void SetEnabled(bool enabled);  // timers

 private:
  FormsLayer& forms_;
  int screen_;
  std::string name_;
};

class ScreenRef {
 public:
  ScreenRef(FormsLayer& forms, int screen) : forms_(forms), screen_(screen) {}

  void Show();  // modeless, no owner
  void SetVisible(bool visible);
  ControlRef Control(const std::string& name) { return ControlRef(forms_, screen_, name); }

 private:
  FormsLayer& forms_;
  int screen_;
};

}  // namespace tavernix
