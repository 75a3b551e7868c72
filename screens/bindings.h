// Which handler answers which control's event: fixed when the program is built.
#pragma once

#include <span>
#include <string>

#include "ui/forms_layer.h"

namespace tavernix {

class Program;
using Handler = void (*)(Program&);

struct Binding {
  int screen;
  const char* control;
  Event event;
  Handler handler;
};

std::span<const Binding> Bindings();

// nullptr where nothing is bound.
Handler FindHandler(int screen, const std::string& control, Event event);

}  // namespace tavernix
