// What a user sees of one top-level window, as a JSON object: caption, client
// and window rectangles in screen pixels, frame and taskbar traits, place in
// the z-order, foreground and keyboard focus, and its child windows.
#pragma once

#include <windows.h>

#include "json.h"

namespace probe {

// `z` is the window's index among the windows listed together, topmost 0.
void WriteWindow(Json& out, HWND window, int z);

void WriteRect(Json& out, const RECT& rect);

}  // namespace probe
