/*
 * The gate button shows Form8 in front, then hides Form7.
 */
#include "app/moves.h"
#include "screens/handlers.h"

namespace tavernix::form7 {
void Command1_Click(Program& program) { ShowThenHide(program, Form7, Form8); }
}  // namespace tavernix::form7
