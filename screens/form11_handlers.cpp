#include "app/moves.h"
#include "screens/handlers.h"

namespace tavernix::form11 {
// The closing picture covers the bamboo room and the closing text, and the
// closing button takes the place of "A button.".
void Command1_Click(Program& program) {
  Reveal(program, Form11, {{"Command1", false}, {"Label1", false}, {"Picture2", true}, {"Command2", true}});
}
void Command2_Click(Program& program) { program.End(); }
}  // namespace tavernix::form11
