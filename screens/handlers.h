// Every handler of every screen, named by its control and event.
#pragma once

namespace tavernix {

class Program;

namespace form1 {
void Command1_Click(Program& program);  // "Enter"
void Command2_Click(Program& program);  // "Exit."
void Command3_Click(Program& program);  // "Credits."
void Command4_Click(Program& program);  // "Coming soon..."
void Picture1_Click(Program& program);  // the title art
void Timer1_Timer(Program& program);    // the hand-over
}  // namespace form1

namespace form2 {
void Command1_Click(Program& program);  // "-------->"
}

namespace form3 {
void Command1_Click(Program& program);  // "Yes"
void Command2_Click(Program& program);  // "NO"
void Picture1_Click(Program& program);
}  // namespace form3

namespace form4 {
void Command1_Click(Program& program);  // "NEXT CHEAT..."
}

namespace form5 {
void Command1_Click(Program& program);  // "SHOULD WE START?"
}

namespace form6 {
void Label1_Click(Program& program);  // the chapter caption
}

namespace form7 {
void Command1_Click(Program& program);  // "Open the gate... The Sims are coming..."
}

namespace form8 {
void Command1_Click(Program& program);  // "Need 1  : FUN."
}

namespace form9 {
void Command1_Click(Program& program);  // the reveal
void Command2_Click(Program& program);  // "Last step ...."
}  // namespace form9

namespace form10 {
void Command1_Click(Program& program);  // "Finishing words..."
}

namespace form11 {
void Command1_Click(Program& program);  // "A button.": the reveal
void Command2_Click(Program& program);  // the closing button
}  // namespace form11

namespace form12 {
void Command1_Click(Program& program);  // "Back."
}

namespace form13 {
void Command1_Click(Program& program);  // "Continue..."
}

}  // namespace tavernix
