#include "app/moves.h"
#include "screens/handlers.h"

namespace tavernix::form13 {
// "Continue..."
void Command1_Click(Program& program) { HideThenShow(program, Form13, Form1); }
}  // namespace tavernix::form13
