// Processes by image name: which program a window belongs to, and the running
// processes of a program. Names are compared as file names, ignoring case
// ("TAVERNIX.EXE" matches Z:\any\folder\tavernix.exe).
#pragma once

#include <windows.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace probe {

// The file name of the process's image, or empty when the process cannot be
// opened (it has ended, or it is a system process).
std::wstring ImageNameOf(DWORD pid);

// Answers "is this process an instance of exeName?", asking the system once
// per process.
class ImageMatcher {
 public:
  explicit ImageMatcher(std::wstring_view exeName);
  bool Matches(DWORD pid);
  const std::wstring& ExeName() const { return exeName_; }

 private:
  std::wstring exeName_;
  std::map<DWORD, bool> known_;
};

std::vector<DWORD> ProcessesNamed(const std::wstring& exeName);

}  // namespace probe
