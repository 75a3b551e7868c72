#include "app/moves.h"
#include "screens/handlers.h"

namespace tavernix::form9 {
// The dance-floor text and its button give way to the bathroom text and
// "Last step ....", in the same places.
void Command1_Click(Program& program) {
  Reveal(program, Form9, {{"Command1", false}, {"Label1", false}, {"Label2", true}, {"Command2", true}});
}
void Command2_Click(Program& program) { ShowThenHide(program, Form9, Form10); }
}  // namespace tavernix::form9
