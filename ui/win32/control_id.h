// A control's child window and its timer carry the control's index in the
// stacking order, plus one, as their id: the window system keeps 0 for no id.
// The only place where an id is made from an index or read back as one.
#pragma once

#include <windows.h>

namespace tavernix::win32 {

inline UINT_PTR ControlIdOf(int index) { return static_cast<UINT_PTR>(index) + 1; }

// -1 for an id that no control of ours carries (0, or none at all).
inline int IndexOfControlId(UINT_PTR id) { return id == 0 ? -1 : static_cast<int>(id - 1); }

}  // namespace tavernix::win32
