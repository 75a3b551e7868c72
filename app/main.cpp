// tavernix.exe: hands the forms layer the stored screens and the application
// title, and starts on the title screen. Everything after comes from clicks
// and from the title screen's timer.
#include "app/identity.h"
#include "app/program.h"
#include "app/stored_screens.h"
#include "ui/win32_forms.h"

int main() {
  using namespace tavernix;
  std::unique_ptr<WindowSystemForms> forms = CreateWin32Forms(kApplicationTitle);
  Program program(*forms, [](int screen) { return kStoredScreens.at(screen - 1).Block(); });
  forms->SetSink(&program);
  program.Start();
  return forms->RunEventLoop();
}
