// UTF-16 <-> UTF-8 for window texts and command-line arguments, and the
// system's message for an error code.
#pragma once

#include <windows.h>

#include <string>
#include <string_view>

namespace probe {

std::string ToUtf8(std::wstring_view wide);
std::wstring FromUtf8(std::string_view utf8);

// "what failed: the system's message (code N)".
std::string DescribeError(std::string_view what, DWORD code);

// The file name after the last '\' or '/': "C:\x\tavernix.exe" -> "tavernix.exe".
std::wstring FileNameOf(std::wstring_view path);

bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b);

}  // namespace probe
