// Where a screen's focus is, and where it goes back to: one walk through a
// screen's life (shown, clicked, tabbed, a control hidden, left and shown
// again), each step with the control that must hold the focus after it.
#include "ui/focus_memory.h"

#include <gtest/gtest.h>

#include <vector>

namespace tavernix {
namespace {

ControlView Button(int tab) { return {ControlClass::CommandButton, {}, true, tab}; }
ControlView Box(int tab) { return {ControlClass::PictureBox, {}, true, tab}; }
ControlView Label(int tab) { return {ControlClass::Label, {}, true, tab}; }

enum class Step { Show, Moved, Tab, ShiftTab, Hide, Reveal };

TEST(FocusMemory, FollowsTheScreenThroughItsLife) {
  // 0 "Exit." (2), 1 "Enter" (0), 2 the picture (1), 3 a label (3), 4 "Credits." (4)
  std::vector<ControlView> screen = {Button(2), Button(0), Box(1), Label(3), Button(4)};
  FocusMemory focus;
  struct Case {
    const char* what;
    Step step;
    int control;  // for Moved, Hide and Reveal
    int holder;
  } walk[] = {
      {"first shown: the lowest number", Step::Show, -1, 1},
      {"Tab goes by number, not stacking", Step::Tab, -1, 2},
      {"a click focuses what it hits", Step::Moved, 4, 4},
      {"a move to nothing of ours changes nothing", Step::Moved, -1, 4},
      {"Tab wraps round past the label", Step::Tab, -1, 1},
      {"Shift+Tab wraps back", Step::ShiftTab, -1, 4},
      {"hiding another control keeps the focus", Step::Hide, 0, 4},
      {"hiding the holder passes it on by number", Step::Hide, 4, 1},
      {"shown again: where it was left", Step::Show, -1, 1},
      {"Tab skips the hidden controls", Step::Tab, -1, 2},
      {"Tab from the last wraps to the first", Step::Tab, -1, 1},
      {"a revealed control takes its place in the order again", Step::Reveal, 0, 1},
      {"Tab reaches the revealed control", Step::ShiftTab, -1, 0},
  };
  for (const Case& c : walk) {
    switch (c.step) {
      case Step::Show:
        focus.Show(screen);
        break;
      case Step::Moved:
        focus.Moved(c.control);
        break;
      case Step::Tab:
      case Step::ShiftTab:
        focus.Tab(screen, c.step == Step::Tab);
        break;
      case Step::Hide:
        screen[c.control].visible = false;
        focus.Hidden(screen, c.control);
        break;
      case Step::Reveal:
        screen[c.control].visible = true;
        break;
    }
    EXPECT_EQ(focus.Holder(screen), c.holder) << c.what;
  }
}

TEST(FocusMemory, ReportsWhetherHidingMovedTheFocus) {
  std::vector<ControlView> screen = {Button(0), Button(1)};
  FocusMemory focus;
  focus.Show(screen);
  screen[1].visible = false;
  EXPECT_FALSE(focus.Hidden(screen, 1));
  screen[0].visible = false;
  EXPECT_TRUE(focus.Hidden(screen, 0));
  EXPECT_EQ(focus.Holder(screen), -1) << "nothing left that can take the focus";
}

TEST(FocusMemory, AScreenWithNothingToFocusHasNoHolder) {
  std::vector<ControlView> screen = {Label(0), Label(1)};
  FocusMemory focus;
  EXPECT_EQ(focus.Show(screen), -1);
  EXPECT_EQ(focus.Tab(screen, true), -1);
  focus.Moved(0);  // a label never holds the focus, even if told so
  EXPECT_EQ(focus.Holder(screen), -1);
}

}  // namespace
}  // namespace tavernix
