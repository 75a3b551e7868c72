/*
 * Finds processes by the file name of their image. ImageNameOf asks the system for a process's
 * image path and keeps only the file name. ImageMatcher compares that name with the wanted one,
 * ignoring case, and remembers the answer for each pid. ProcessesNamed lists every running pid and
 * filters the list through a single matcher.
 */
#include "processes.h"

// psapi.h needs windows.h before it.
#include <psapi.h>

#include "failure.h"
#include "text.h"

namespace probe {

std::wstring ImageNameOf(DWORD pid) {
  wchar_t path[MAX_PATH * 2];
  // The limited query right is tried first; opening with query and read rights and calling
  // GetModuleFileNameExW is the second way.
  HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, pid);
  if (process) {
    DWORD size = MAX_PATH * 2;
    // size goes in as the buffer's capacity in characters and comes back as the number of
    // characters written.
    bool ok = QueryFullProcessImageNameW(process, 0, path, &size);
    CloseHandle(process);
    if (ok) return FileNameOf(std::wstring_view(path, size));
  }
  process = OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid);
  if (!process) return {};
  // A return of 0 means failure, which gives an empty name.
  DWORD size = GetModuleFileNameExW(process, nullptr, path, MAX_PATH * 2);
  CloseHandle(process);
  return size ? FileNameOf(std::wstring_view(path, size)) : std::wstring{};
}

ImageMatcher::ImageMatcher(std::wstring_view exeName) : exeName_(FileNameOf(exeName)) {}

bool ImageMatcher::Matches(DWORD pid) {
  auto found = known_.find(pid);
  // A pid that has been asked about before is answered from the cache without calling the system
  // again.
  if (found != known_.end()) return found->second;
  bool matches = EqualIgnoringCase(ImageNameOf(pid), exeName_);
  known_[pid] = matches;
  return matches;
}

std::vector<DWORD> ProcessesNamed(const std::wstring& exeName) {
  std::vector<DWORD> pids(1024);
  DWORD bytes = 0;
  while (true) {
    // EnumProcesses fills as many ids as fit and reports the bytes it used. A full buffer may mean
    // the list was cut short, so the buffer doubles and the call is retried; 1024 ids become 2048.
    const DWORD capacity = static_cast<DWORD>(pids.size()) * DWORD{sizeof(DWORD)};
    if (!EnumProcesses(pids.data(), capacity, &bytes))
      throw Failure(DescribeError("listing the running processes", GetLastError()));
    if (bytes < capacity) break;
    pids.resize(pids.size() * 2);
  }
  pids.resize(bytes / sizeof(DWORD));
  ImageMatcher matcher(exeName);
  std::vector<DWORD> named;
  for (DWORD pid : pids)
    if (pid != 0 && matcher.Matches(pid)) named.push_back(pid);
  return named;
}

}  // namespace probe
