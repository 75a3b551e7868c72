// probe.exe: asks the window system, from inside the same Wine prefix and
// desktop, what a user of a program sees, and acts as a user would (clicks,
// keys). Run as `wine probe.exe <command> ...`; every answer is one line of
// JSON on stdout. Exit status 0 when answered, 1 when the command failed
// ({"error": ...}), 2 for wrong arguments.
#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "command_line.h"
#include "commands.h"
#include "failure.h"
#include "json.h"

namespace {

using probe::Args;
using probe::Json;

// One command: a name matched against the first argument, a usage line for help and error
// messages, and the function that writes its answer into a Json.
struct Command {
  const char* name;
  const char* usage;
  void (*run)(const Args&, Json&);
};

// Commands are looked up by a linear scan for an exact name, and this order is also the order of
// the usage text.
constexpr Command kCommands[] = {
    {"windows", "windows [exe-name] [--all]   visible (or all) top-level windows of a program, default tavernix.exe",
     probe::ListWindows},
    {"wait-window", "wait-window <caption> <timeout-ms> [exe-name]   until a visible window has that exact caption",
     probe::WaitWindow},
    {"close", "close <caption> [exe-name]   what the close box of the title bar does", probe::CloseWindow},
    {"resize", "resize <caption> <width> <height> [exe-name]   set the outer size of that window",
     probe::ResizeWindow},
    {"launch-until-visible",
     "launch-until-visible <exe-path> <caption> <timeout-ms>   start it, time it until that window shows",
     probe::LaunchUntilVisible},
    {"kill", "kill <exe-name>   end every process of that program", probe::KillProgram},
    {"process-stats", "process-stats <exe-name>   CPU time, peak working set, GDI and USER objects",
     probe::ProcessStats},
    {"click", "click <x> <y>   left click at desktop pixel (x, y)", probe::Click},
    {"click-then-wait",
     "click-then-wait <x> <y> <caption> <timeout-ms> [exe-name]   click, time it until that window shows",
     probe::ClickThenWait},
    {"key", "key <vk> [shift] [ctrl] [alt]   press and release a key (TAB, SPACE, RETURN, ... or a number)",
     probe::Key},
    {"desktop", "desktop   screen size, dpi, work area, cursor and foreground window", probe::Desktop},
    {"text-metrics",
     "text-metrics <face> <height> <weight> <text> [charset]   the font the system picks, and the text's extent",
     probe::TextMetrics},
};

// If the standard handle is missing or invalid, the text is dropped. The result of WriteFile is
// not checked.
void WriteAll(DWORD stdHandle, const std::string& text) {
  HANDLE handle = GetStdHandle(stdHandle);
  DWORD written = 0;
  if (handle && handle != INVALID_HANDLE_VALUE)
    WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
}

std::string UsageText() {
  std::string text = "usage: probe <command> ...\n";
  for (const Command& command : kCommands) text += std::string("  probe ") + command.usage + "\n";
  return text;
}

// Even a failure yields one JSON line on stdout, {"error": message}, so a caller that parses
// stdout always gets an object; stderr gets the same message as plain text. The status is handed
// back for main to return.
int Fail(const std::string& message, int status, bool withUsage) {
  Json out;
  out.BeginObject().Key("error").String(message).EndObject();
  WriteAll(STD_OUTPUT_HANDLE, out.Text() + "\n");
  WriteAll(STD_ERROR_HANDLE, "probe: " + message + "\n" + (withUsage ? UsageText() : ""));
  return status;
}

}  // namespace

int main() {
  // args[0] is treated as the command name, so the split must leave out the program's own path.
  Args args = probe::SplitCommandLine(GetCommandLineW());
  if (args.empty()) return Fail("no command given", 2, true);
  for (const Command& command : kCommands) {
    if (args[0] != command.name) continue;
    try {
      Json out;
      // The answer is built in memory and written only after run returns, so a command that throws
      // part way prints only the error object and never half-built JSON.
      command.run(Args(args.begin() + 1, args.end()), out);
      WriteAll(STD_OUTPUT_HANDLE, out.Text() + "\n");
      return 0;
    } catch (const probe::UsageError& e) {
      // This handler has to come before the std::exception one, because UsageError is also a
      // std::exception and would otherwise exit with 1. Only this command's usage line is added.
      return Fail(std::string(e.what()) + "; usage: probe " + command.usage, 2, false);
    } catch (const std::exception& e) {
      // Failure and any other exception exit with 1, prefixed by the command name, for example
      // "kill: ending process 42: ...".
      return Fail(std::string(args[0]) + ": " + e.what(), 1, false);
    }
  }
  // Reached only when no command name matched.
  return Fail("unknown command '" + args[0] + "'", 2, true);
}
