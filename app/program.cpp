#include "app/program.h"

#include <exception>
#include <stdexcept>

#include "app/identity.h"
#include "screens/bindings.h"

namespace tavernix {

template <typename Body>
void Program::Guarded(Body body) {
  // Only errors are caught: the in-memory layer ends a run by throwing
  // something that is not a std::exception, and it must pass through.
  try {
    body();
  } catch (const std::exception& error) {
    forms_.ReportUnhandled(error.what());
  }
}

void Program::Start() {
  Guarded([&] { Form(Form1).Show(); });
}

ScreenRef Program::Form(int screen) {
  if (screen < 1 || screen > kFormCount) throw std::out_of_range("there is no " + FormName(screen));
  if (!created_[screen]) {
    forms_.Create(screen, blocks_(screen));
    created_[screen] = true;
  }
  return ScreenRef(forms_, screen);
}

void Program::VersionMessage() { forms_.ShowMessageBox(kVersionMessage); }

void Program::End() {
  forms_.End();
  std::terminate();  // End never returns; this only tells the compiler so
}

void Program::Raise(int screen, const std::string& control, Event event) {
  Handler handler = FindHandler(screen, control, event);
  if (handler == nullptr) return;
  Guarded([&] { handler(*this); });
}

}  // namespace tavernix
