/*
 * Answers the question: "Yes" hides before showing Form4, the picture shows Form4 first, "NO"
 * ends.
 */
#include "app/moves.h"
#include "screens/handlers.h"

namespace tavernix::form3 {
void Command1_Click(Program& program) { HideThenShow(program, Form3, Form4); }
void Command2_Click(Program& program) { program.End(); }
void Picture1_Click(Program& program) { ShowThenHide(program, Form3, Form4); }
}  // namespace tavernix::form3
