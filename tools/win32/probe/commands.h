// The probe's commands. Each reads its arguments (the words after the command
// name), writes its answer into `out` as one JSON object, and throws Failure
// or UsageError when it cannot answer.
#pragma once

#include <string>
#include <vector>

#include "json.h"

namespace probe {

using Args = std::vector<std::string>;

// windows [exe-name] [--all]
void ListWindows(const Args& args, Json& out);
// wait-window <caption> <timeout-ms> [exe-name]
void WaitWindow(const Args& args, Json& out);
// close <caption> [exe-name]: what the close box of the title bar does.
void CloseWindow(const Args& args, Json& out);
// resize <caption> <width> <height> [exe-name]: the window's outer size.
void ResizeWindow(const Args& args, Json& out);
// launch-until-visible <exe-path> <caption> <timeout-ms>
void LaunchUntilVisible(const Args& args, Json& out);
// kill <exe-name>
void KillProgram(const Args& args, Json& out);
// process-stats <exe-name>
void ProcessStats(const Args& args, Json& out);
// click <x> <y>
void Click(const Args& args, Json& out);
// click-then-wait <x> <y> <caption> <timeout-ms> [exe-name]: the time from the
// press until a window of the program with that caption is visible.
void ClickThenWait(const Args& args, Json& out);
// key <vk> [shift] [ctrl] [alt]
void Key(const Args& args, Json& out);
// desktop: screen size, dpi, work area, double-click limits, cursor, foreground.
void Desktop(const Args& args, Json& out);
// text-metrics <face> <height> <weight> <text> [charset]
void TextMetrics(const Args& args, Json& out);

// Shared by the commands: a whole decimal (or 0x hex) number, or UsageError
// naming `what`.
long long ParseNumber(const std::string& text, const char* what);

}  // namespace probe
