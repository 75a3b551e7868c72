/*
 * Finds top-level windows by running EnumWindows with a predicate the caller supplies. The
 * callback gets a Search through LPARAM, tests each window and keeps the matches in enumeration
 * order. The public finders build the predicate from a visibility choice plus either an
 * ImageMatcher on the owning process or a fixed process id. WindowCountOfProcess adds the
 * descendants of each top-level window.
 */
#include "window_list.h"

#include <functional>

namespace probe {

namespace {

struct Search {
  const std::function<bool(HWND)>* keep;
  std::vector<HWND> found;
};

BOOL CALLBACK KeepIfWanted(HWND window, LPARAM param) {
  auto* search = reinterpret_cast<Search*>(param);
  if ((*search->keep)(window)) search->found.push_back(window);
  // Returning TRUE keeps the enumeration going, so every top-level window gets tested.
  return TRUE;
}

std::vector<HWND> TopLevelWindowsWhere(const std::function<bool(HWND)>& keep) {
  Search search{&keep, {}};
  EnumWindows(KeepIfWanted, reinterpret_cast<LPARAM>(&search));
  return search.found;
}

DWORD ProcessOf(HWND window) {
  DWORD pid = 0;
  GetWindowThreadProcessId(window, &pid);
  return pid;
}

}  // namespace

std::vector<HWND> TopLevelWindowsOf(ImageMatcher& program, Visibility which) {
  return TopLevelWindowsWhere([&](HWND window) {
    return (which == Visibility::All || IsWindowVisible(window)) && program.Matches(ProcessOf(window));
  });
}

std::vector<HWND> TopLevelWindowsOfProcess(DWORD pid, Visibility which) {
  return TopLevelWindowsWhere(
      [&](HWND window) { return (which == Visibility::All || IsWindowVisible(window)) && ProcessOf(window) == pid; });
}

namespace {

BOOL CALLBACK CountChild(HWND, LPARAM param) {
  ++*reinterpret_cast<int*>(param);
  return TRUE;
}

}  // namespace

int WindowCountOfProcess(DWORD pid) {
  int count = 0;
  for (HWND window : TopLevelWindowsOfProcess(pid, Visibility::All)) {
    ++count;
    // EnumChildWindows visits all descendants, not only direct children. For example, a window
    // with two children, one of which holds a button, counts 1 + 3 = 4.
    EnumChildWindows(window, CountChild, reinterpret_cast<LPARAM>(&count));
  }
  return count;
}

std::wstring WindowText(HWND window) {
  // InternalGetWindowText reads the stored text and never sends WM_GETTEXT.
  // 4096 characters is far beyond any caption or button text of a program.
  wchar_t text[4096];
  int length = InternalGetWindowText(window, text, 4096);
  // A failed read returns zero or less, which gives an empty string instead of a negative size.
  return std::wstring(text, static_cast<size_t>(length > 0 ? length : 0));
}

std::wstring ClassNameOf(HWND window) {
  wchar_t name[256];
  int length = GetClassNameW(window, name, 256);
  return std::wstring(name, static_cast<size_t>(length > 0 ? length : 0));
}

}  // namespace probe
