/*
 * A click on the chapter caption hides Form6, then shows Form7.
 */
#include "app/moves.h"
#include "screens/handlers.h"

namespace tavernix::form6 {
void Label1_Click(Program& program) { HideThenShow(program, Form6, Form7); }
}  // namespace tavernix::form6
