/*
 * Runs a fixed, ordered list of cases against one forms layer. Each case is an operation on a
 * screen or control, the outcome it must give, and what an Observer should then report. Later
 * cases build on the state left by earlier ones: the screens they created, failed to create,
 * showed or hid. So the cases must run first to last against a layer that starts empty. Attempt
 * turns the operation's Status or thrown FormsError into one string, and RunCase checks that
 * string, the focus and each expected sight, collecting every mismatch into the Result. MakeBlock
 * builds the bytes each Create reads from FixtureScreen, spoiled when the case asks.
 */
#include "tests/contract/forms_contract.h"

#include <exception>
#include <sstream>

#include "tests/support/tiny_bmp.h"
#include "ui/forms_error.h"
#include "ui/stored_form.h"

namespace tavernix::contract {

namespace {

// Hide goes through SetScreenVisible with false, while Show has its own call on the layer.
enum class Op { Create, Show, Hide, ControlVisible, TimerEnabled };
// How MakeBlock spoils the block that a Create case hands the layer; the other operations ignore
// this field.
enum class Block { Plain, Damaged, UndecodablePicture };
// Ok wants an ok status. Fails wants a non-ok Status whose detail holds the gist. Throws wants a
// FormsError whose message holds it.
enum class Outcome { Ok, Fails, Throws };
// Look gives Active only for a screen that is shown and active; controls only ever come out Shown
// or Hidden.
enum class Sight { Absent, Hidden, Shown, Active };

// One expectation of a case: how a screen, or one of its controls, should look after the
// operation.
struct Seen {
  int screen;
  const char* control;  // nullptr: the screen itself
  Sight sight;
};

// A row of kCases. The focus and the then list are checked after the operation whatever its
// outcome, so a case that fails still checks what it left behind.
struct Case {
  const char* what;
  Op op;
  int screen;
  const char* control;  // ControlVisible and TimerEnabled
  bool value;           // ControlVisible and TimerEnabled
  Block block;          // Create
  Outcome outcome;
  const char* gist;  // a piece of the failure's message
  // Each entry goes through Look and Matches; an empty list checks nothing beyond the outcome and
  // the focus.
  std::vector<Seen> then;
  const char* focus = nullptr;  // the focused control of the active screen after it; "" none; nullptr not looked at
};

// clang-format off
const Case kCases[] = {
  // what                                      operation          screen control     value  block                      outcome           gist                                     then, focus
  {"Show before the screen exists",            Op::Show,           1, "",          true,  Block::Plain,              Outcome::Fails,  "Form1 does not exist",                  {{1, nullptr, Sight::Absent}}},
  {"hiding before it exists",                  Op::Hide,           1, "",          false, Block::Plain,              Outcome::Fails,  "Form1 does not exist",                  {}},
  {"a control before its screen exists",       Op::ControlVisible, 1, "Command1",  false, Block::Plain,              Outcome::Fails,  "Form1 does not exist",                  {}},
  {"a timer before its screen exists",         Op::TimerEnabled,   1, "Timer1",    true,  Block::Plain,              Outcome::Fails,  "Form1 does not exist",                  {}},
  {"creating makes it hidden, as stored",      Op::Create,         1, "",          false, Block::Plain,              Outcome::Ok,     "",                                      {{1, nullptr, Sight::Hidden}, {1, "Command1", Sight::Shown}, {1, "Picture1", Sight::Shown}}},
  {"a block that cannot be read",              Op::Create,         2, "",          false, Block::Damaged,            Outcome::Throws, "the stored Form2 is damaged",           {{2, nullptr, Sight::Absent}, {1, nullptr, Sight::Hidden}}},
  {"a picture that cannot be decoded",         Op::Create,         3, "",          false, Block::UndecodablePicture, Outcome::Throws, "cannot decode the picture of Form3.Picture1", {{3, nullptr, Sight::Absent}}},
  {"a screen that failed is not there",        Op::Show,           3, "",          true,  Block::Plain,              Outcome::Fails,  "Form3 does not exist",                  {{3, nullptr, Sight::Absent}}},
  {"Show makes it visible and active",         Op::Show,           1, "",          true,  Block::Plain,              Outcome::Ok,     "",                                      {{1, nullptr, Sight::Active}, {1, "Label1", Sight::Shown}}, "Command1"},
  {"hiding a button",                          Op::ControlVisible, 1, "Command1",  false, Block::Plain,              Outcome::Ok,     "",                                      {{1, "Command1", Sight::Hidden}, {1, nullptr, Sight::Active}}, "Picture1"},
  {"hiding a label",                           Op::ControlVisible, 1, "Label1",    false, Block::Plain,              Outcome::Ok,     "",                                      {{1, "Label1", Sight::Hidden}}, "Picture1"},
  {"showing the label again",                  Op::ControlVisible, 1, "Label1",    true,  Block::Plain,              Outcome::Ok,     "",                                      {{1, "Label1", Sight::Shown}}, "Picture1"},
  {"hiding a picture box",                     Op::ControlVisible, 1, "Picture1",  false, Block::Plain,              Outcome::Ok,     "",                                      {{1, "Picture1", Sight::Hidden}}, ""},
  {"showing a hidden button",                  Op::ControlVisible, 1, "Command1",  true,  Block::Plain,              Outcome::Ok,     "",                                      {{1, "Command1", Sight::Shown}}, ""},
  {"a control that is not there",             Op::ControlVisible, 1, "Command9",  false, Block::Plain,              Outcome::Fails,  "Form1 has no control Command9",         {{1, "Command1", Sight::Shown}}},
  {"showing a timer",                          Op::ControlVisible, 1, "Timer1",    true,  Block::Plain,              Outcome::Fails,  "Form1.Timer1 is a timer",               {}},
  {"hiding a timer",                           Op::ControlVisible, 1, "Timer1",    false, Block::Plain,              Outcome::Fails,  "Form1.Timer1 is a timer",               {}},
  {"starting the timer",                       Op::TimerEnabled,   1, "Timer1",    true,  Block::Plain,              Outcome::Ok,     "",                                      {}},
  {"starting it again changes nothing",        Op::TimerEnabled,   1, "Timer1",    true,  Block::Plain,              Outcome::Ok,     "",                                      {}},
  {"stopping the timer",                       Op::TimerEnabled,   1, "Timer1",    false, Block::Plain,              Outcome::Ok,     "",                                      {}},
  {"Enabled of a button",                      Op::TimerEnabled,   1, "Command1",  true,  Block::Plain,              Outcome::Fails,  "Form1.Command1 is not a timer",         {}},
  {"Enabled of a control that is not there",   Op::TimerEnabled,   1, "Timer2",    true,  Block::Plain,              Outcome::Fails,  "Form1 has no control Timer2",           {}},
  {"after a failed creation, it can be made",  Op::Create,         3, "",          false, Block::Plain,              Outcome::Ok,     "",                                      {{3, nullptr, Sight::Hidden}}},
  {"a second screen shown goes in front",      Op::Show,           3, "",          true,  Block::Plain,              Outcome::Ok,     "",                                      {{3, nullptr, Sight::Active}, {1, nullptr, Sight::Shown}}, "Command1"},
  {"hiding a screen",                          Op::Hide,           3, "",          false, Block::Plain,              Outcome::Ok,     "",                                      {{3, nullptr, Sight::Hidden}, {1, nullptr, Sight::Shown}}},
  {"hiding a hidden screen",                   Op::Hide,           3, "",          false, Block::Plain,              Outcome::Ok,     "",                                      {{3, nullptr, Sight::Hidden}}},
  {"a hidden screen keeps its controls",       Op::Hide,           1, "",          false, Block::Plain,              Outcome::Ok,     "",                                      {{1, nullptr, Sight::Hidden}, {1, "Picture1", Sight::Hidden}, {1, "Command1", Sight::Shown}}},
  {"shown again, as it was left",              Op::Show,           1, "",          true,  Block::Plain,              Outcome::Ok,     "",                                      {{1, nullptr, Sight::Active}, {1, "Picture1", Sight::Hidden}, {1, "Label1", Sight::Shown}}},
};
// clang-format on

std::vector<std::uint8_t> MakeBlock(int screen, Block block) {
  // Every block starts from the same fixture, named and placed for its screen, so a damaged Form2
  // and a plain Form3 differ only there.
  Screen description = FixtureScreen(screen);
  if (block == Block::UndecodablePicture) {
    const std::string text = "not a picture at all";
    // controls[2] is Picture1 in FixtureScreen's order (Command1, Label1, Picture1, Timer1). Its
    // picture bytes become plain text, and the Form3 case expects this to end in a FormsError
    // naming Form3.Picture1.
    description.controls[2].picture->bytes.assign(text.begin(), text.end());
  }
  std::vector<std::uint8_t> bytes = WriteBlock(description);
  // The block is cut to half its written length, for example 900 bytes down to 450, and integer
  // division drops an odd byte. The Form2 case expects the layer to throw on it.
  if (block == Block::Damaged) bytes.resize(bytes.size() / 2);
  return bytes;
}

// Words for a Sight in failure details. The final "?" is reached only by a value outside the four
// the switch names.
const char* Name(Sight sight) {
  switch (sight) {
    case Sight::Absent:
      return "absent";
    case Sight::Hidden:
      return "hidden";
    case Sight::Shown:
      return "shown";
    case Sight::Active:
      return "shown and active";
  }
  return "?";
}

// What the observer sees of one thing, in the terms of Sight.
Sight Look(Observer& observer, const Seen& seen) {
  // A control is judged by its own Visible flag alone, so a control of a hidden screen can still
  // be Shown, as the case "a hidden screen keeps its controls" expects.
  if (seen.control != nullptr) return observer.ControlVisible(seen.screen, seen.control) ? Sight::Shown : Sight::Hidden;
  // A screen goes from absent to hidden to shown, and only a shown screen is asked whether it is
  // active.
  if (!observer.Exists(seen.screen)) return Sight::Absent;
  if (!observer.Visible(seen.screen)) return Sight::Hidden;
  return observer.Active(seen.screen) ? Sight::Active : Sight::Shown;
}

// Used for screens and controls alike. Since Look never gives Active for a control, controls pass
// only on an exact match.
bool Matches(Sight expected, Sight actual) {
  // "Shown" asks only that it shows, active or not.
  return expected == actual || (expected == Sight::Shown && actual == Sight::Active);
}

// Create gives its result only through whether it throws; the other operations also report failure
// through the returned Status.
std::string Attempt(const Case& c, FormsLayer& forms) {
  // Returns what happened, as "ok", "fails: ..." or "throws: ...".
  Status status;
  try {
    switch (c.op) {
      case Op::Create:
        forms.Create(c.screen, MakeBlock(c.screen, c.block));
        break;
      case Op::Show:
        status = forms.Show(c.screen);
        break;
      case Op::Hide:
        status = forms.SetScreenVisible(c.screen, false);
        break;
      case Op::ControlVisible:
        status = forms.SetControlVisible(c.screen, c.control, c.value);
        break;
      case Op::TimerEnabled:
        status = forms.SetTimerEnabled(c.screen, c.control, c.value);
        break;
    }
  } catch (const FormsError& error) {
    // Only a FormsError becomes a "throws:" result. Any other exception leaves Attempt and is
    // caught by RunCase as unexpected.
    return std::string("throws: ") + error.what();
  }
  // A failing Status gives "fails: " followed by its detail, for example "fails: Form1 does not
  // exist".
  return status.ok ? "ok" : "fails: " + status.detail;
}

Result RunCase(const Case& c, FormsLayer& forms, Observer& observer) {
  // The result starts as passed; problems is the only thing that decides the verdict at the end.
  Result result{c.what, true, ""};
  std::ostringstream problems;
  try {
    std::string happened = Attempt(c, forms);
    // The prefix the happened string must start with.
    std::string expected = c.outcome == Outcome::Ok ? "ok" : c.outcome == Outcome::Fails ? "fails: " : "throws: ";
    // A failure must both start with the right prefix and contain the gist. For "a control that is
    // not there", "fails: Form1 has no control Command9" passes, but the same message arriving as
    // "throws: " would not.
    bool outcomeRight = c.outcome == Outcome::Ok
                            ? happened == "ok"
                            : happened.rfind(expected, 0) == 0 && happened.find(c.gist) != std::string::npos;
    if (!outcomeRight) {
      // Reads, for example, "expected fails: Form1 does not exist, got ok; ".
      problems << "expected " << expected << c.gist << ", got " << happened << "; ";
    }
    // nullptr skips the focus check, while "" demands that no control has the focus; an empty name
    // is printed as "nothing".
    if (c.focus != nullptr) {
      std::string focused = observer.FocusedControl();
      if (focused != c.focus) {
        problems << "the focus is on " << (focused.empty() ? "nothing" : focused) << ", not "
                 << (*c.focus ? c.focus : "nothing") << "; ";
      }
    }
    // Every expectation is checked and every mismatch recorded, so one detail can list several
    // problems.
    for (const Seen& seen : c.then) {
      Sight actual = Look(observer, seen);
      if (!Matches(seen.sight, actual)) {
        problems << "Form" << seen.screen << (seen.control ? std::string(".") + seen.control : std::string()) << " is "
                 << Name(actual) << ", not " << Name(seen.sight) << "; ";
      }
    }
  } catch (const std::exception& error) {
    // An exception from the observer, or any non-FormsError from the layer, is caught here, so the
    // case fails with its message instead of stopping Run.
    problems << "unexpected exception: " << error.what();
  }
  result.detail = problems.str();
  // The case passes exactly when no problem was written, and the same text serves as the reason
  // when it fails.
  result.passed = result.detail.empty();
  return result;
}

}  // namespace

// Every screen gets the same four controls in the same order, which MakeBlock relies on when it
// reaches Picture1 at index 2.
Screen FixtureScreen(int screen) {
  std::string name = "Form" + std::to_string(screen);
  Screen s;
  s.name = name;
  s.caption = "Contract " + name;
  s.linkTopic = name;
  // Screen 1 starts at left 1800 and screen 3 at 3000, so shown screens do not sit exactly on top
  // of one another.
  s.place = {1200 + 600 * screen, 1200, 4800, 3600};  // 320 x 240 pixels, each screen a little to the right
  // A table, one control a line or two: kept out of the formatter.
  // clang-format off
  s.controls = {
      {.cls = ControlClass::CommandButton, .name = "Command1", .number = 1, .caption = "Command1",
       .place = ControlPlace{120, 120, 1215, 495}, .tabIndex = 0},
      {.cls = ControlClass::Label, .name = "Label1", .number = 2, .caption = "A label of the contract",
       .place = ControlPlace{120, 1200, 2400, 495}, .tabIndex = 1},
      {.cls = ControlClass::PictureBox, .name = "Picture1", .number = 3, .place = ControlPlace{2520, 120, 1215, 1215},
       .tabIndex = 2, .picture = Picture{.asset = "", .bytes = TinyBmp(8, 8, 200, 40, 40)}, .fixedBytes = kFixedBytes},
      {.cls = ControlClass::Timer, .name = "Timer1", .number = 4, .enabled = false, .interval = 1000},
  };
  // clang-format on
  return s;
}

// Gives one result per case in kCases order. A failed case does not stop the later ones, though
// those may fail too, since they build on the earlier state.
std::vector<Result> Run(FormsLayer& forms, Observer& observer) {
  std::vector<Result> results;
  for (const Case& c : kCases) results.push_back(RunCase(c, forms, observer));
  return results;
}

}  // namespace tavernix::contract
