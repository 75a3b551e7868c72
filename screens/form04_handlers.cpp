/*
 * "NEXT CHEAT..." hides the money-cheat screen, then shows Form5.
 */
#include "app/moves.h"
#include "screens/handlers.h"

namespace tavernix::form4 {
void Command1_Click(Program& program) { HideThenShow(program, Form4, Form5); }
}  // namespace tavernix::form4
