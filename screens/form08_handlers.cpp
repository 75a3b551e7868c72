/*
 * "Need 1  : FUN." shows Form9 in front, then hides Form8.
 */
#include "app/moves.h"
#include "screens/handlers.h"

namespace tavernix::form8 {
void Command1_Click(Program& program) { ShowThenHide(program, Form8, Form9); }
}  // namespace tavernix::form8
