// What every forms layer must do, written once as a table of cases and run,
// in order, against a fresh layer: natively against the in-memory twin, and
// under Wine against the real layer (tools/win32/forms_contract). Each case
// is an operation with its arguments, the outcome the layer must give (the
// status, or the error and the gist of its message) and what a user then
// sees: which screens exist, are shown, are active, which controls show, and
// which has the focus.
#pragma once

#include <string>
#include <vector>

#include "ui/description.h"
#include "ui/forms_layer.h"

namespace tavernix::contract {

// How a test looks at a layer from outside, as a user would.
class Observer {
 public:
  virtual ~Observer() = default;
  // Whether any window of the screen is there, shown or hidden.
  virtual bool Exists(int screen) = 0;
  virtual bool Visible(int screen) = 0;
  virtual bool Active(int screen) = 0;
  // The control's own Visible (a control of a hidden screen may still say so).
  virtual bool ControlVisible(int screen, const std::string& control) = 0;
  // The control of the active screen that has the keyboard focus; empty when
  // none has it.
  virtual std::string FocusedControl() = 0;
};

// The screens the cases create. Every one is the same small screen, a button,
// a label, a picture box and a stopped timer, captioned "Contract FormN".
Screen FixtureScreen(int screen);

struct Result {
  std::string what;
  bool passed = false;
  std::string detail;  // why it failed
};

// Runs every case in order on `forms`, which must be fresh; never throws.
std::vector<Result> Run(FormsLayer& forms, Observer& observer);

}  // namespace tavernix::contract
