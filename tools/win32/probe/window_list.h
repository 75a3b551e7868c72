// Finding top-level windows: of one program or one process, in z-order
// (topmost first, as EnumWindows gives them), the visible ones or all.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "processes.h"

namespace probe {

enum class Visibility { VisibleOnly, All };

std::vector<HWND> TopLevelWindowsOf(ImageMatcher& program, Visibility which);
std::vector<HWND> TopLevelWindowsOfProcess(DWORD pid, Visibility which);

// Every window of the process, top-level (shown or not) and child: a count
// of USER objects that Wine can give (it has no GetGuiResources).
int WindowCountOfProcess(DWORD pid);

// The window's text as the system keeps it (no message is sent to the
// owning process, so a busy program cannot stall the probe).
std::wstring WindowText(HWND window);
std::wstring ClassNameOf(HWND window);

}  // namespace probe
