// The forms layer over the Windows window system (ui/win32/). This header
// carries no Win32 so that the program's entry stays portable.
#pragma once

#include <memory>

#include "ui/forms_layer.h"

namespace tavernix {

class WindowSystemForms : public FormsLayer {
 public:
  virtual void SetSink(EventSink* sink) = 0;

  // Runs the event loop on this thread until the program ends; returns the
  // process's exit status (End and unhandled errors never come back here).
  virtual int RunEventLoop() = 0;
};

std::unique_ptr<WindowSystemForms> CreateWin32Forms(const char* applicationTitle);

}  // namespace tavernix
