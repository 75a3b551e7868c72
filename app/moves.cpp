/*
 * Builds screen changes from Program::Form, which creates a screen on first use; so any step may
 * be its first reference.
 */
#include "app/moves.h"

namespace tavernix {

void ShowThenHide(Program& program, int own, int target) {
  program.Form(target).Show();
  program.Form(own).SetVisible(false);
}

void HideThenShow(Program& program, int own, int target) {
  program.Form(own).SetVisible(false);
  program.Form(target).Show();
}

void Reveal(Program& program, int own, std::initializer_list<RevealStep> steps) {
  // The own screen is fetched again for each step, and a refused step throws, so the steps after
  // it do not run.
  for (const RevealStep& step : steps) program.Form(own).Control(step.control).SetVisible(step.visible);
}

}  // namespace tavernix
