// The title screen as a user meets it: start-up, the hand-over one second
// after "Enter", the three small buttons, the version message, the keyboard.
#include "tests/unit/program_fixture.h"

namespace tavernix {
namespace {

// The fixed order used by ShownButtons, so comparisons against its result are order-sensitive.
const char* const kFourButtons[] = {"Command1", "Command2", "Command3", "Command4"};

// Names of Form1's buttons visible right now, in kFourButtons order; labels and the picture box
// are never included.
std::vector<std::string> ShownButtons(const MemoryForms& forms) {
  std::vector<std::string> shown;
  for (const char* button : kFourButtons) {
    if (forms.IsControlVisible(Form1, button)) shown.push_back(button);
  }
  return shown;
}

// Start only creates and shows Form1, puts the focus on "Enter" and leaves the timer off until
// "Enter" is pressed.
TEST_F(ProgramTest, StartUpCreatesAndShowsOnlyTheTitleScreenWithTheFocusOnEnter) {
  program.Start();
  EXPECT_EQ(forms.Log(), (Log{"Create Form1", "Show Form1"}));
  EXPECT_EQ(Visible(), (std::vector<int>{Form1}));
  EXPECT_EQ(forms.FocusedControl(Form1), "Command1");
  EXPECT_FALSE(forms.IsTimerEnabled(Form1, "Timer1"));
}

// Clicking "Enter" only enables the timer and hides Command1. At 999 ms nothing has happened; the
// 1000th ms runs the hand-over, which hides Form1, opens Form2, hides Command2 and Command3, and
// disables the timer, so Command4 is left as the only shown button.
TEST_F(ProgramTest, EnterHandsOverToTheFirstGuideScreenOneSecondLater) {
  Started();
  forms.ClickControl(Form1, "Command1");
  EXPECT_EQ(forms.Log(), (Log{"Enabled Form1.Timer1 True", "Visible Form1.Command1 False"}));
  EXPECT_EQ(Visible(), (std::vector<int>{Form1}));

  forms.ClearLog();
  forms.AdvanceClock(999);
  EXPECT_TRUE(forms.Log().empty());
  forms.AdvanceClock(1);
  EXPECT_EQ(forms.Log(), (Log{"Visible Form1 False", "Create Form2", "Show Form2", "Visible Form1.Command2 False",
                              "Visible Form1.Command3 False", "Enabled Form1.Timer1 False"}));
  EXPECT_EQ(Visible(), (std::vector<int>{Form2}));
  EXPECT_EQ(ShownButtons(forms), (std::vector<std::string>{"Command4"}));

  forms.ClearLog();
  // The timer disabled itself during the hand-over, so ten more seconds log nothing.
  forms.AdvanceClock(10000);  // the hand-over runs once
  EXPECT_TRUE(forms.Log().empty());
}

// Each pass builds its own ProgramRun rather than using the fixture, so the space case and the
// Enter case start from separate programs.
TEST_F(ProgramTest, SpaceOrEnterOnTheFocusedEnterButtonStartsTheHandOver) {
  for (bool space : {true, false}) {
    ProgramRun run;
    run.program.Start();
    space ? run.forms.PressSpace() : run.forms.PressEnter();
    EXPECT_TRUE(run.forms.IsTimerEnabled(Form1, "Timer1")) << (space ? "space" : "Enter");
    EXPECT_FALSE(run.forms.IsControlVisible(Form1, "Command1"));
    run.forms.AdvanceClock(1000);
    EXPECT_EQ(run.forms.VisibleScreens(), (std::vector<int>{Form2}));
  }
}

// Tab follows the stored tab indices (Command1 0, Picture1 1, Command2 2, Command3 5, Command4 7)
// and skips the labels at 3, 4 and 6. From the focus on Command1, five presses visit the other
// four and wrap back to Command1.
TEST_F(ProgramTest, TabWalksPictureExitCreditsComingSoonAndNeverTheLabels) {
  Started();
  std::vector<std::string> walked;
  for (int i = 0; i < 5; ++i) {
    forms.PressTab();
    walked.push_back(forms.FocusedControl(Form1));
  }
  EXPECT_EQ(walked, (std::vector<std::string>{"Picture1", "Command2", "Command3", "Command4", "Command1"}));
  forms.PressTab();  // on the picture box, a key moves nothing on
  forms.PressSpace();
  EXPECT_EQ(forms.Log(), Log{});
}

// Exit ends the program with status 0 at 500 ms, while the timer is still running. Advancing past
// the second then never creates Form2.
TEST_F(ProgramTest, ExitEndsAtOnceEvenWithinTheSecondAfterEnter) {
  Started();
  forms.ClickControl(Form1, "Command1");
  forms.AdvanceClock(500);
  forms.ClickControl(Form1, "Command2");
  EXPECT_TRUE(forms.HasEnded());
  EXPECT_EQ(forms.ExitStatus(), 0);
  EXPECT_EQ(forms.Log().back(), "End");
  forms.AdvanceClock(5000);
  EXPECT_FALSE(forms.Exists(Form2));
}

// Without "Enter" the timer never starts: Credits hides Form1 and opens Form12, its Command1
// brings Form1 back with all four buttons, and waiting changes nothing.
TEST_F(ProgramTest, CreditsAndBackBeforeEnterBringBackAllFourButtons) {
  Started();
  forms.ClickControl(Form1, "Command3");
  EXPECT_EQ(forms.Log(), (Log{"Visible Form1 False", "Create Form12", "Show Form12"}));
  EXPECT_EQ(Visible(), (std::vector<int>{Form12}));
  forms.ClickControl(Form12, "Command1");
  EXPECT_EQ(Visible(), (std::vector<int>{Form1}));
  EXPECT_EQ(ShownButtons(forms).size(), 4u);
  forms.AdvanceClock(5000);
  EXPECT_EQ(Visible(), (std::vector<int>{Form1}));  // no hand-over without "Enter"
}

// "Credits." with "Back." and "Coming soon..." with "Continue..." behave alike.
struct SideTrip {
  const char* titleButton;
  int screen;
};

// Each test below runs once per SideTrip given at the instantiation.
class SideTripTest : public ProgramTest, public ::testing::WithParamInterface<SideTrip> {};

// The timer started by "Enter" keeps running while the side screen is open: 300 + 700 ms brings up
// Form2 next to it. Returning then shows Form1 as well, with only Command4 shown and the timer
// off.
TEST_P(SideTripTest, WithinTheSecondAfterEnterTheGuideOpensBesideIt) {
  Started();
  forms.ClickControl(Form1, "Command1");
  forms.AdvanceClock(300);
  forms.ClickControl(Form1, GetParam().titleButton);
  EXPECT_EQ(Visible(), (std::vector<int>{GetParam().screen}));
  forms.AdvanceClock(700);
  EXPECT_EQ(Visible(), (std::vector<int>{Form2, GetParam().screen}));
  forms.ClickControl(GetParam().screen, "Command1");
  EXPECT_EQ(Visible(), (std::vector<int>{Form1, Form2}));
  EXPECT_EQ(ShownButtons(forms), (std::vector<std::string>{"Command4"}));
  EXPECT_FALSE(forms.IsTimerEnabled(Form1, "Timer1"));
}

// Everything happens before the clock moves. Form1 comes back with "Enter" still hidden and the
// three small buttons shown, and the hand-over still fires at 1000 ms.
TEST_P(SideTripTest, ThereAndBackWithinTheSecondStillHandsOver) {
  Started();
  forms.ClickControl(Form1, "Command1");
  forms.ClickControl(Form1, GetParam().titleButton);
  forms.ClickControl(GetParam().screen, "Command1");
  EXPECT_EQ(Visible(), (std::vector<int>{Form1}));
  EXPECT_EQ(ShownButtons(forms), (std::vector<std::string>{"Command2", "Command3", "Command4"}));
  forms.AdvanceClock(1000);
  EXPECT_EQ(Visible(), (std::vector<int>{Form2}));
}

// Leaving and coming back twice creates neither screen again; later visits reuse the screen made
// on the first one.
TEST_P(SideTripTest, ASecondVisitShowsTheSameScreen) {
  Started();
  for (int visit = 0; visit < 2; ++visit) {
    forms.ClickControl(Form1, GetParam().titleButton);
    forms.ClickControl(GetParam().screen, "Command1");
  }
  EXPECT_EQ(forms.CreateCount(GetParam().screen), 1);
  EXPECT_EQ(forms.CreateCount(Form1), 1);
}

INSTANTIATE_TEST_SUITE_P(CreditsAndAnnouncement, SideTripTest,
                         ::testing::Values(SideTrip{"Command3", Form12}, SideTrip{"Command4", Form13}));

// Each click on the picture box logs the same message box once: three clicks give three identical
// entries and change no screen or button.
TEST_F(ProgramTest, TheVersionMessageCanBeShownAgainAndAgainChangingNothing) {
  Started();
  for (int i = 0; i < 3; ++i) forms.ClickControl(Form1, "Picture1");
  EXPECT_EQ(forms.Log(), (Log(3, "MessageBox Tavernix Version 1.1")));
  EXPECT_EQ(Visible(), (std::vector<int>{Form1}));
  EXPECT_EQ(ShownButtons(forms).size(), 4u);
}

// The coordinates are pixels within Form1. The log is cleared after the first two clicks, so only
// the click on the spot where "Enter" stood is checked: once the button is hidden, the picture box
// takes it.
TEST_F(ProgramTest, ThePictureTakesClicksWhereHiddenButtonsStoodAndOverTheLabels) {
  Started();
  forms.ClickAt(Form1, 230, 250);         // the three labels' spot, under the picture box
  forms.ClickControl(Form1, "Command1");  // "Enter" hides itself
  forms.ClearLog();
  forms.ClickAt(Form1, 228, 436);  // where "Enter" stood
  EXPECT_EQ(forms.Log(), (Log{"MessageBox Tavernix Version 1.1"}));
}

// Column 88 is inside both buttons. The click opens Form12 and does not end the program, so
// "Credits." wins.
TEST_F(ProgramTest, TheOverlapOfTwoSmallButtonsGoesToTheRightHandOne) {
  Started();
  forms.ClickAt(Form1, 88, 20);  // the pixel column shared by "Exit." (8..88) and "Credits." (88..168)
  EXPECT_FALSE(forms.HasEnded());
  EXPECT_EQ(Visible(), (std::vector<int>{Form12}));
}

// FailNext makes the next matching step fail. The log records the failed step, then an "Unhandled"
// line naming the operation and the screen, and the program ends with a nonzero status.
TEST_F(ProgramTest, AFailedStepIsReportedWithTheOperationAndTheObjectAndEndsTheProgram) {
  Started();
  forms.FailNext("Show Form12");
  forms.ClickControl(Form1, "Command3");
  EXPECT_EQ(forms.Log(), (Log{"Visible Form1 False", "Create Form12", "Show Form12 (failed)",
                              "Unhandled Show failed on Form12: refused by the test"}));
  EXPECT_TRUE(forms.HasEnded());
  EXPECT_NE(forms.ExitStatus(), 0);
}

// At start-up the failure leaves Start as a ProgramEnded exception. exitStatus begins at 0, so the
// check also fails if nothing is thrown.
TEST_F(ProgramTest, AFailureAtStartUpIsReportedToo) {
  forms.FailNext("Show Form1");
  int exitStatus = 0;
  try {
    program.Start();
  } catch (const ProgramEnded& ended) {
    exitStatus = ended.exitStatus;
  }
  EXPECT_EQ(forms.Log().back(), "Unhandled Show failed on Form1: refused by the test");
  EXPECT_NE(exitStatus, 0);
}

// Form12's block is damaged after start-up, and the error only appears when Credits first refers
// to Form12. The rfind(..., 0) == 0 check tests that the last entry begins with "Unhandled ".
TEST_F(ProgramTest, ADamagedStoredScreenIsReportedWhenFirstReferredTo) {
  Started();
  blocks_[Form12][0] = 0x00;  // break the signature
  forms.ClickControl(Form1, "Command3");
  ASSERT_FALSE(forms.Log().empty());
  EXPECT_EQ(forms.Log().back().rfind("Unhandled ", 0), 0u) << forms.Log().back();
  EXPECT_NE(forms.ExitStatus(), 0);
}

}  // namespace
}  // namespace tavernix
