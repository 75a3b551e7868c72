/*
 * Wires Form10's one button to hide Form10 and then show Form11.
 */
#include "app/moves.h"
#include "screens/handlers.h"

namespace tavernix::form10 {
void Command1_Click(Program& program) { HideThenShow(program, Form10, Form11); }
}  // namespace tavernix::form10
