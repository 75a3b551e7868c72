// The operations of which the handlers are made.
#pragma once

#include <initializer_list>

#include "app/program.h"

namespace tavernix {

// Both screens are visible for a moment; the target ends in front.
void ShowThenHide(Program& program, int own, int target);

// No screen of the two is visible between the steps.
void HideThenShow(Program& program, int own, int target);

struct RevealStep {
  const char* control;
  bool visible;
};

// Sets Visible of the own screen's controls, in order; the screen stays shown.
void Reveal(Program& program, int own, std::initializer_list<RevealStep> steps);

}  // namespace tavernix
