/*
 * Holds the fixed table that ties a screen, a control name and an event to a handler, and looks a
 * handler up in it when Program::Raise delivers an event. Lookup is a linear scan in table order,
 * so with two matching rows the earlier one would answer.
 */
#include "screens/bindings.h"

#include <cstring>

#include "app/form_id.h"
#include "screens/handlers.h"

namespace tavernix {

namespace {

// Rows are grouped by screen, and no screen, control and event appears twice. Form1's Timer1 is
// the only Timer row; every other row answers Click. Controls with no row, such as Form6's
// Picture1 or Form9's Label2, ignore clicks.
constexpr Binding kBindings[] = {
    {Form1, "Command1", Event::Click, form1::Command1_Click},
    {Form1, "Command2", Event::Click, form1::Command2_Click},
    {Form1, "Command3", Event::Click, form1::Command3_Click},
    {Form1, "Command4", Event::Click, form1::Command4_Click},
    {Form1, "Picture1", Event::Click, form1::Picture1_Click},
    {Form1, "Timer1", Event::Timer, form1::Timer1_Timer},
    {Form2, "Command1", Event::Click, form2::Command1_Click},
    {Form3, "Command1", Event::Click, form3::Command1_Click},
    {Form3, "Command2", Event::Click, form3::Command2_Click},
    {Form3, "Picture1", Event::Click, form3::Picture1_Click},
    {Form4, "Command1", Event::Click, form4::Command1_Click},
    {Form5, "Command1", Event::Click, form5::Command1_Click},
    {Form6, "Label1", Event::Click, form6::Label1_Click},
    {Form7, "Command1", Event::Click, form7::Command1_Click},
    {Form8, "Command1", Event::Click, form8::Command1_Click},
    {Form9, "Command1", Event::Click, form9::Command1_Click},
    {Form9, "Command2", Event::Click, form9::Command2_Click},
    {Form10, "Command1", Event::Click, form10::Command1_Click},
    {Form11, "Command1", Event::Click, form11::Command1_Click},
    {Form11, "Command2", Event::Click, form11::Command2_Click},
    {Form12, "Command1", Event::Click, form12::Command1_Click},
    {Form13, "Command1", Event::Click, form13::Command1_Click},
};

}  // namespace

std::span<const Binding> Bindings() { return kBindings; }

Handler FindHandler(int screen, const std::string& control, Event event) {
  for (const Binding& binding : kBindings) {
    // The integer and event tests come first; only then is the name compared, std::string against
    // the C string by content.
    if (binding.screen == screen && binding.event == event && control == binding.control) return binding.handler;
  }
  // Raise takes nullptr to mean nothing is bound and returns without running a handler.
  return nullptr;
}

}  // namespace tavernix
