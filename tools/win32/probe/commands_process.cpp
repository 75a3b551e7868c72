// launch-until-visible, kill, process-stats: a program's processes.
#include <windows.h>
// psapi.h needs windows.h before it.
#include <psapi.h>

#include "commands.h"
#include "failure.h"
#include "stopwatch.h"
#include "text.h"
#include "window_list.h"

namespace probe {

namespace {

// A Unix path names the same file on Wine's drive Z:, which maps the root.
std::wstring WindowsPathOf(const std::string& path) {
  std::wstring wide = FromUtf8(path);
  // Windows-style and relative paths are returned as given; only a path that starts with '/' is
  // rewritten.
  if (wide.empty() || wide[0] != L'/') return wide;
  // For example, "/opt/app/run.exe" becomes Z:\opt\app\run.exe.
  for (wchar_t& c : wide)
    if (c == L'/') c = L'\\';
  return L"Z:" + wide;
}

// Owns one kernel handle and closes it when the scope ends. A null handle, which is what a failed
// OpenProcess gives, is held without being closed.
class Handle {
 public:
  explicit Handle(HANDLE handle) : handle_(handle) {}
  ~Handle() {
    if (handle_) CloseHandle(handle_);
  }
  // The class cannot be copied, so each handle is closed exactly once.
  Handle(const Handle&) = delete;
  Handle& operator=(const Handle&) = delete;
  HANDLE get() const { return handle_; }

 private:
  HANDLE handle_;
};

double Milliseconds(const FILETIME& time) {
  ULARGE_INTEGER ticks;
  ticks.LowPart = time.dwLowDateTime;
  ticks.HighPart = time.dwHighDateTime;
  // A FILETIME duration counts 100 ns ticks split into two 32-bit halves. Joining the halves and
  // dividing by 10000 gives milliseconds; for example, 25,000,000 ticks become 2500 ms.
  return static_cast<double>(ticks.QuadPart) / 10000.0;  // 100 ns ticks
}

// GetGuiResources as a JSON number, or null with a reason beside it.
void WriteGuiCount(Json& out, HANDLE process, DWORD which, const char* key) {
  // GetGuiResources returns 0 both for a real count of zero and on failure. The last error is
  // therefore cleared first, and only a zero that comes with a nonzero error counts as a failure.
  SetLastError(0);
  DWORD count = GetGuiResources(process, which);
  DWORD error = GetLastError();
  out.Key(key);
  // On failure the key still gets a value, null, so the object keeps its shape. A sibling key such
  // as "gdi_objects_error" carries the reason.
  if (count == 0 && error != 0) {
    out.Null();
    out.Key((std::string(key) + "_error").c_str()).String(DescribeError("GetGuiResources", error));
  } else {
    out.Int(count);
  }
}

void WriteStats(Json& out, DWORD pid) {
  // PROCESS_VM_READ is opened alongside the query right because GetProcessMemoryInfo needs both.
  // Any failure in this function throws, which ends the whole process-stats command rather than
  // skipping this one process.
  Handle process(OpenProcess(PROCESS_QUERY_INFORMATION | PROCESS_VM_READ, FALSE, pid));
  if (!process.get()) throw Failure(DescribeError("opening process " + std::to_string(pid), GetLastError()));
  // created and exited are required out-parameters but are not used. kernel and user hold the
  // process's total CPU time in each mode.
  FILETIME created, exited, kernel, user;
  if (!GetProcessTimes(process.get(), &created, &exited, &kernel, &user))
    throw Failure(DescribeError("reading the CPU times of process " + std::to_string(pid), GetLastError()));
  PROCESS_MEMORY_COUNTERS memory{};
  memory.cb = sizeof memory;
  if (!GetProcessMemoryInfo(process.get(), &memory, sizeof memory))
    throw Failure(DescribeError("reading the memory use of process " + std::to_string(pid), GetLastError()));
  out.BeginObject();
  out.Key("pid").Int(pid);
  out.Key("user_ms").Double(Milliseconds(user));
  out.Key("kernel_ms").Double(Milliseconds(kernel));
  out.Key("cpu_ms").Double(Milliseconds(user) + Milliseconds(kernel));
  out.Key("peak_working_set_bytes").Int(static_cast<long long>(memory.PeakWorkingSetSize));
  out.Key("working_set_bytes").Int(static_cast<long long>(memory.WorkingSetSize));
  // PagefileUsage, the process's commit charge, is what is reported as private bytes.
  out.Key("private_bytes").Int(static_cast<long long>(memory.PagefileUsage));
  WriteGuiCount(out, process.get(), GR_GDIOBJECTS, "gdi_objects");
  WriteGuiCount(out, process.get(), GR_USEROBJECTS, "user_objects");
  out.Key("windows").Int(WindowCountOfProcess(pid));
  out.EndObject();
}

std::string CaptionsOf(DWORD pid) {
  std::string text;
  // Builds a list such as "a", "b" for the timeout message, or the word none when no window is
  // visible.
  for (HWND window : TopLevelWindowsOfProcess(pid, Visibility::VisibleOnly))
    text += (text.empty() ? "\"" : ", \"") + ToUtf8(WindowText(window)) + "\"";
  return text.empty() ? "none" : text;
}

}  // namespace

void LaunchUntilVisible(const Args& args, Json& out) {
  if (args.size() != 3) throw UsageError("launch-until-visible takes three arguments");
  std::wstring path = WindowsPathOf(args[0]);
  std::wstring caption = FromUtf8(args[1]);
  long long timeoutMs = ParseNumber(args[2], "timeout-ms");
  // The path is quoted as the first token of the command line so that spaces in it do not split
  // it; no arguments follow. CreateProcessW needs a writable buffer here, hence data() on a local
  // string.
  std::wstring commandLine = L"\"" + path + L"\"";
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  PROCESS_INFORMATION started{};
  // The clock starts before CreateProcessW, so elapsed_ms includes the time taken to create the
  // process.
  Stopwatch clock;
  // No handles inherited: the program must not hold the probe's output open.
  if (!CreateProcessW(path.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                      &started))
    throw Failure(DescribeError("starting " + args[0], GetLastError()));
  // Both handles are wrapped at once so they are closed on every return and throw. Closing them
  // does not end the program.
  Handle process(started.hProcess);
  Handle thread(started.hThread);
  while (true) {
    // Every pass enumerates the visible windows afresh, and the first one whose caption matches
    // exactly ends the wait.
    for (HWND window : TopLevelWindowsOfProcess(started.dwProcessId, Visibility::VisibleOnly)) {
      if (WindowText(window) != caption) continue;
      out.BeginObject();
      out.Key("pid").Int(started.dwProcessId);
      out.Key("hwnd").Int(reinterpret_cast<INT_PTR>(window));
      out.Key("elapsed_ms").Double(clock.ElapsedMs());
      out.EndObject();
      return;
    }
    DWORD exitCode = 0;
    // A zero-timeout wait only tests whether the process has ended. If it has ended but
    // GetExitCodeProcess fails, the loop keeps polling until the timeout.
    if (WaitForSingleObject(process.get(), 0) == WAIT_OBJECT_0 && GetExitCodeProcess(process.get(), &exitCode))
      throw Failure(args[0] + " ended with status " + std::to_string(exitCode) +
                    " before showing a window captioned \"" + args[1] + "\"");
    // The timeout is checked after the window scan, so a window that appears right at the deadline
    // still counts. On timeout the program is not stopped, and the message lists what it shows.
    if (clock.ElapsedMs() > static_cast<double>(timeoutMs))
      throw Failure("no visible window captioned \"" + args[1] + "\" after " + std::to_string(timeoutMs) +
                    " ms; the program (pid " + std::to_string(started.dwProcessId) +
                    ", left running) shows: " + CaptionsOf(started.dwProcessId));
    Sleep(1);
  }
}

void KillProgram(const Args& args, Json& out) {
  if (args.size() != 1) throw UsageError("kill takes one argument");
  // This wait is why the message below says 5 s; the two have to change together.
  constexpr DWORD kEndWaitMs = 5000;  // ending a process under Wine takes milliseconds
  out.BeginObject();
  out.Key("killed").BeginArray();
  // When no process matches, the answer is an empty "killed" array, not a failure. The first
  // failure throws, which leaves earlier processes ended and later ones running.
  for (DWORD pid : ProcessesNamed(FromUtf8(args[0]))) {
    // SYNCHRONIZE is requested so the wait below can be made on this handle.
    Handle process(OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, pid));
    if (!process.get()) throw Failure(DescribeError("opening process " + std::to_string(pid), GetLastError()));
    if (!TerminateProcess(process.get(), 1))
      throw Failure(DescribeError("ending process " + std::to_string(pid), GetLastError()));
    if (WaitForSingleObject(process.get(), kEndWaitMs) != WAIT_OBJECT_0)
      throw Failure("process " + std::to_string(pid) + " was told to end but still runs after 5 s");
    out.Int(pid);
  }
  out.EndArray();
  out.EndObject();
}

void ProcessStats(const Args& args, Json& out) {
  if (args.size() != 1) throw UsageError("process-stats takes one argument");
  std::vector<DWORD> pids = ProcessesNamed(FromUtf8(args[0]));
  // Unlike kill, process-stats treats having no matching process as a failure.
  if (pids.empty()) throw Failure("no running process of " + args[0]);
  out.BeginObject();
  out.Key("processes").BeginArray();
  for (DWORD pid : pids) WriteStats(out, pid);
  out.EndArray();
  out.EndObject();
}

}  // namespace probe
