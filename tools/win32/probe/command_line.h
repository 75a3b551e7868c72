// The arguments of this process as UTF-8, split from GetCommandLineW by the
// usual Windows rules (quotes group, backslashes escape quotes). The program
// name is not among them. Read from the wide command line, so captions with
// any character survive.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace probe {

std::vector<std::string> SplitCommandLine(std::wstring_view commandLine);

}  // namespace probe
