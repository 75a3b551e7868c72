// windows, wait-window, close, resize: the top-level windows of a program.
#include "commands.h"
#include "failure.h"
#include "stopwatch.h"
#include "text.h"
#include "window_list.h"
#include "window_report.h"

namespace probe {

namespace {

// The program used when windows, wait-window, close or resize is given no exe-name.
constexpr const char* kDefaultProgram = "tavernix.exe";

// Formats the captions as "a", "b" for error messages, or the word none for an empty list.
std::string QuotedCaptions(const std::vector<HWND>& windows) {
  if (windows.empty()) return "none";
  std::string text;
  for (HWND window : windows) text += (text.empty() ? "\"" : ", \"") + ToUtf8(WindowText(window)) + "\"";
  return text;
}

// Compares whole captions exactly and case-sensitively. Returns the first match in list order, or
// nullptr if there is none.
HWND FindByCaption(const std::vector<HWND>& windows, const std::wstring& caption) {
  for (HWND window : windows)
    if (WindowText(window) == caption) return window;
  return nullptr;
}

// The visible window of `program` with exactly this caption; fails naming what
// it was wanted for and which windows are visible instead.
HWND VisibleWindowCaptioned(const std::string& caption, const std::string& program, const char* purpose) {
  ImageMatcher matcher(FromUtf8(program));
  std::vector<HWND> windows = TopLevelWindowsOf(matcher, Visibility::VisibleOnly);
  HWND window = FindByCaption(windows, FromUtf8(caption));
  if (!window)
    throw Failure("no visible window captioned \"" + caption + "\" to " + purpose +
                  "; visible windows: " + QuotedCaptions(windows));
  return window;
}

}  // namespace

// The arguments may come in any order. "--all" switches to all windows, and any other argument
// names the program; when several names are given, the last one wins.
void ListWindows(const Args& args, Json& out) {
  std::string program = kDefaultProgram;
  Visibility which = Visibility::VisibleOnly;
  for (const std::string& arg : args) {
    if (arg == "--all")
      which = Visibility::All;
    else
      program = arg;
  }
  ImageMatcher matcher(FromUtf8(program));
  std::vector<HWND> windows = TopLevelWindowsOf(matcher, which);
  // The foreground window is reported whichever program it belongs to.
  HWND foreground = GetForegroundWindow();
  out.BeginObject();
  out.Key("program").String(program);
  out.Key("foreground").Int(reinterpret_cast<INT_PTR>(foreground));
  out.Key("foreground_caption").String(ToUtf8(foreground ? WindowText(foreground) : L""));
  out.Key("windows").BeginArray();
  // Each window's position in the list goes to WriteWindow as its index.
  for (size_t i = 0; i < windows.size(); ++i) WriteWindow(out, windows[i], static_cast<int>(i));
  out.EndArray();
  out.EndObject();
}

void WaitWindow(const Args& args, Json& out) {
  if (args.size() < 2 || args.size() > 3) throw UsageError("wait-window takes two or three arguments");
  std::wstring caption = FromUtf8(args[0]);
  long long timeoutMs = ParseNumber(args[1], "timeout-ms");
  // The matcher is built once, outside the loop, so its per-process answers are reused across all
  // polls.
  ImageMatcher matcher(FromUtf8(args.size() == 3 ? args[2] : kDefaultProgram));
  Stopwatch clock;
  while (true) {
    std::vector<HWND> windows = TopLevelWindowsOf(matcher, Visibility::VisibleOnly);
    if (HWND found = FindByCaption(windows, caption)) {
      out.BeginObject();
      out.Key("hwnd").Int(reinterpret_cast<INT_PTR>(found));
      out.Key("caption").String(args[0]);
      out.Key("elapsed_ms").Double(clock.ElapsedMs());
      out.EndObject();
      return;
    }
    // The timeout message lists the windows found by the last pass.
    if (clock.ElapsedMs() > static_cast<double>(timeoutMs))
      throw Failure("no visible window of " + ToUtf8(matcher.ExeName()) + " captioned \"" + args[0] + "\" after " +
                    std::to_string(timeoutMs) + " ms; visible windows: " + QuotedCaptions(windows));
    Sleep(1);
  }
}

void CloseWindow(const Args& args, Json& out) {
  if (args.empty() || args.size() > 2) throw UsageError("close takes one or two arguments");
  HWND window = VisibleWindowCaptioned(args[0], args.size() == 2 ? args[1] : kDefaultProgram, "close");
  // WM_SYSCOMMAND with SC_CLOSE is what the close box sends. PostMessageW only queues the message
  // and does not wait, so "closed" means the command was delivered, not that the window is gone.
  if (!PostMessageW(window, WM_SYSCOMMAND, SC_CLOSE, 0))
    throw Failure(DescribeError("posting the close command", GetLastError()));
  out.BeginObject().Key("closed").Int(reinterpret_cast<INT_PTR>(window)).EndObject();
}

// The size a border drag ends at, given at once: Wine's own sizing loop follows
// a pointer that it moves itself, and under Xvfb that pointer sometimes jumps
// back, so a drag or the keyboard's Size command ends at a size nobody chose.
void ResizeWindow(const Args& args, Json& out) {
  if (args.size() < 3 || args.size() > 4) throw UsageError("resize takes three or four arguments");
  int width = static_cast<int>(ParseNumber(args[1], "width"));
  int height = static_cast<int>(ParseNumber(args[2], "height"));
  HWND window = VisibleWindowCaptioned(args[0], args.size() == 4 ? args[3] : kDefaultProgram, "resize");
  // SWP_NOMOVE makes the x and y of 0 ignored, so the window keeps its place. SWP_NOZORDER keeps
  // its stacking order and SWP_NOACTIVATE keeps focus where it was. Width and height are the outer
  // size, frame included.
  if (!SetWindowPos(window, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE))
    throw Failure(DescribeError("resizing the window", GetLastError()));
  out.BeginObject().Key("resized").Int(reinterpret_cast<INT_PTR>(window)).EndObject();
}

}  // namespace probe
