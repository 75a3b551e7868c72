#include "app/moves.h"
#include "screens/handlers.h"

namespace tavernix::form1 {

// "Enter": the timer first, then the button hides itself.
void Command1_Click(Program& program) {
  program.Form(Form1).Control("Timer1").SetEnabled(true);
  program.Form(Form1).Control("Command1").SetVisible(false);
}

// "Exit."
void Command2_Click(Program& program) { program.End(); }

// "Credits."
void Command3_Click(Program& program) { HideThenShow(program, Form1, Form12); }

// "Coming soon..."
void Command4_Click(Program& program) { HideThenShow(program, Form1, Form13); }

void Picture1_Click(Program& program) { program.VersionMessage(); }

// The hand-over, one interval after "Enter". "Coming soon..." stays.
void Timer1_Timer(Program& program) {
  HideThenShow(program, Form1, Form2);
  program.Form(Form1).Control("Command2").SetVisible(false);
  program.Form(Form1).Control("Command3").SetVisible(false);
  program.Form(Form1).Control("Timer1").SetEnabled(false);
}

}  // namespace tavernix::form1
