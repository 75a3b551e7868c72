/*
 * The arrow shows Form3 in front before hiding Form2.
 */
#include "app/moves.h"
#include "screens/handlers.h"

namespace tavernix::form2 {
void Command1_Click(Program& program) { ShowThenHide(program, Form2, Form3); }
}  // namespace tavernix::form2
