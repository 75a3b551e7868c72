/*
 * "SHOULD WE START?" shows Form6 in front, then hides Form5.
 */
#include "app/moves.h"
#include "screens/handlers.h"

namespace tavernix::form5 {
void Command1_Click(Program& program) { ShowThenHide(program, Form5, Form6); }
}  // namespace tavernix::form5
