#include "app/moves.h"
#include "screens/handlers.h"

namespace tavernix::form12 {
// "Back."
void Command1_Click(Program& program) { HideThenShow(program, Form12, Form1); }
}  // namespace tavernix::form12
