// Every handler, step by step: the operations in their order, and a failure
// injected at each step, which must stop the handler there with the steps
// before it done.
#include <algorithm>

#include "screens/bindings.h"
#include "tests/unit/program_fixture.h"

namespace tavernix {
namespace {

// One handler's row: the screen and control that raise it, the event, and the log lines the
// in-memory forms layer must record while it runs, in their order.
struct Expected {
  int screen;
  const char* control;
  Event event;
  Log steps;  // from a run where only Form1 and the handler's own screen exist
};

// The first test demands a row here for every binding, matched on screen, control name and event.
// A row with no binding behind it is not flagged there.
const Expected kHandlers[] = {
    {Form1, "Command1", Event::Click, {"Enabled Form1.Timer1 True", "Visible Form1.Command1 False"}},
    {Form1, "Command2", Event::Click, {"End"}},
    {Form1, "Command3", Event::Click, {"Visible Form1 False", "Create Form12", "Show Form12"}},
    {Form1, "Command4", Event::Click, {"Visible Form1 False", "Create Form13", "Show Form13"}},
    {Form1, "Picture1", Event::Click, {"MessageBox Tavernix Version 1.1"}},
    {Form1,
     "Timer1",
     Event::Timer,
     {"Visible Form1 False", "Create Form2", "Show Form2", "Visible Form1.Command2 False",
      "Visible Form1.Command3 False", "Enabled Form1.Timer1 False"}},
    {Form2, "Command1", Event::Click, {"Create Form3", "Show Form3", "Visible Form2 False"}},
    {Form3, "Command1", Event::Click, {"Visible Form3 False", "Create Form4", "Show Form4"}},
    {Form3, "Command2", Event::Click, {"End"}},
    {Form3, "Picture1", Event::Click, {"Create Form4", "Show Form4", "Visible Form3 False"}},
    {Form4, "Command1", Event::Click, {"Visible Form4 False", "Create Form5", "Show Form5"}},
    {Form5, "Command1", Event::Click, {"Create Form6", "Show Form6", "Visible Form5 False"}},
    {Form6, "Label1", Event::Click, {"Visible Form6 False", "Create Form7", "Show Form7"}},
    {Form7, "Command1", Event::Click, {"Create Form8", "Show Form8", "Visible Form7 False"}},
    {Form8, "Command1", Event::Click, {"Create Form9", "Show Form9", "Visible Form8 False"}},
    {Form9,
     "Command1",
     Event::Click,
     {"Visible Form9.Command1 False", "Visible Form9.Label1 False", "Visible Form9.Label2 True",
      "Visible Form9.Command2 True"}},
    {Form9, "Command2", Event::Click, {"Create Form10", "Show Form10", "Visible Form9 False"}},
    {Form10, "Command1", Event::Click, {"Visible Form10 False", "Create Form11", "Show Form11"}},
    {Form11,
     "Command1",
     Event::Click,
     {"Visible Form11.Command1 False", "Visible Form11.Label1 False", "Visible Form11.Picture2 True",
      "Visible Form11.Command2 True"}},
    {Form11, "Command2", Event::Click, {"End"}},
    {Form12, "Command1", Event::Click, {"Visible Form12 False", "Show Form1"}},
    {Form13, "Command1", Event::Click, {"Visible Form13 False", "Show Form1"}},
};

// Joins FormName of the screen and the control name with a dot, to label failures.
std::string Describe(const Expected& e) { return FormName(e.screen) + "." + e.control; }

// Each HandlerRun builds a whole new program, so no run sees the screens or log left by an earlier
// one.
struct HandlerRun : ProgramRun {
  // Runs the handler as its event would, with the own screen shown first.
  void RunHandler(const Expected& e, const std::string& failing = "") {
    // Started clears what start-up logged, so the log compared later holds only the handler's own
    // steps.
    Started();
    // Form1 is left as Started has it. Any other screen is shown first, then the log is cleared so
    // that its Show steps stay out of the comparison.
    if (e.screen != Form1) {
      program.Form(e.screen).Show();
      forms.ClearLog();
    }
    // An empty string means a run with no injected failure. Otherwise the layer fails the step
    // whose log line equals this text.
    if (!failing.empty()) forms.FailNext(failing);
    // Ending the program is a ProgramEnded exception. Catching it keeps it from leaving the test
    // and records its status.
    try {
      program.Raise(e.screen, e.control, e.event);
    } catch (const ProgramEnded& ended) {
      exitStatus = ended.exitStatus;
    }
  }
  // Stays -1 when the handler returns without ending the program.
  int exitStatus = -1;
};

class HandlerTest : public ProgramTest {};

TEST_F(HandlerTest, EveryBoundEventHasItsExpectedSteps) {
  for (const Binding& binding : Bindings()) {
    // The control names are compared as std::string so that their text is compared. Comparing the
    // raw character pointers would not do that.
    bool listed = std::any_of(std::begin(kHandlers), std::end(kHandlers), [&](const Expected& e) {
      return e.screen == binding.screen && std::string(e.control) == binding.control && e.event == binding.event;
    });
    EXPECT_TRUE(listed) << FormName(binding.screen) << "." << binding.control << " is bound but not checked here";
  }
}

// Every bound control must exist in its screen table. A Timer event must go to a Timer control,
// and a Timer control takes no other event.
TEST_F(HandlerTest, BoundControlsExistAndCanRaiseTheirEvent) {
  for (const Binding& binding : Bindings()) {
    const Control* control = ScreenTable(binding.screen).Find(binding.control);
    ASSERT_NE(control, nullptr) << FormName(binding.screen) << "." << binding.control;
    bool isTimer = control->cls == ControlClass::Timer;
    EXPECT_EQ(isTimer, binding.event == Event::Timer) << FormName(binding.screen) << "." << binding.control;
  }
}

TEST_F(HandlerTest, StepsRunInTheirOrder) {
  for (const Expected& e : kHandlers) {
    HandlerRun run;
    run.RunHandler(e);
    // The whole log is compared, so an extra step, a missing step or a changed order each fails.
    EXPECT_EQ(run.forms.Log(), e.steps) << Describe(e);
  }
}

TEST_F(HandlerTest, AFailedStepStopsItsHandlerAndTheStepsBeforeStayDone) {
  for (const Expected& e : kHandlers) {
    // failing is the index of the step to fail. Each run fails exactly one step.
    for (std::size_t failing = 0; failing < e.steps.size(); ++failing) {
      const std::string& step = e.steps[failing];
      // Creating, the message box and End report no status.
      if (step.starts_with("Create") || step.starts_with("MessageBox") || step == "End") continue;
      HandlerRun run;
      run.RunHandler(e, step);
      // This is the steps before the failing one, then that step marked as failed. Example:
      // Form1.Command3 failing at "Show Form12" expects "Visible Form1 False", "Create Form12",
      // "Show Form12 (failed)".
      Log expected(e.steps.begin(), e.steps.begin() + static_cast<long>(failing));
      expected.push_back(step + " (failed)");
      // There is exactly one line more than expected: the "Unhandled " report. Nothing may run
      // after it.
      ASSERT_EQ(run.forms.Log().size(), expected.size() + 1) << Describe(e) << " failing at " << step;
      EXPECT_TRUE(std::equal(expected.begin(), expected.end(), run.forms.Log().begin()))
          << Describe(e) << " at " << step;
      const std::string& report = run.forms.Log().back();
      EXPECT_TRUE(report.starts_with("Unhandled ")) << report;
      // object is the step's second word. "Visible Form1.Command1 False" gives "Form1.Command1".
      // For "Show Form12" the second find returns npos, so the whole "Form12" stays.
      std::string object = step.substr(step.find(' ') + 1);
      object = object.substr(0, object.find(' '));
      EXPECT_NE(report.find(object), std::string::npos) << report << " should name " << object;
      // A failed step must end the program with a status other than 0.
      EXPECT_NE(run.exitStatus, 0) << Describe(e);
    }
  }
}

}  // namespace
}  // namespace tavernix
