// The window system's own words for why a call failed.
#pragma once

#include <windows.h>

#include <string>

namespace tavernix::win32 {

// GetLastError() as text, e.g. "Invalid window handle. (1400)".
std::string LastErrorMessage();
std::string ErrorMessage(DWORD code);
std::string HresultMessage(HRESULT result);

}  // namespace tavernix::win32
