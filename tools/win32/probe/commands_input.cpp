// click, click-then-wait, key: input as a user gives it, through SendInput.
#include <cctype>

#include "commands.h"
#include "failure.h"
#include "stopwatch.h"
#include "text.h"
#include "window_list.h"

namespace probe {

namespace {

// Under Wine a button press sent right after the pointer moved is lost about
// one time in ten; the pointer has to rest this long at its place first.
constexpr double kSettleAfterMoveMs = 60;
// Under Wine's virtual desktop the pointer sometimes jumps back to where it
// was for about 100 ms after a move; give it this long to stay put.
constexpr double kGiveUpSettlingMs = 2000;
constexpr DWORD kPollMs = 5;

void Send(INPUT* inputs, UINT count, const char* what) {
  UINT sent = SendInput(count, inputs, sizeof(INPUT));
  if (sent != count)
    throw Failure(DescribeError(
        std::string("sending ") + what + " (" + std::to_string(sent) + " of " + std::to_string(count) + " events went)",
        GetLastError()));
}

// Absolute mouse coordinates run 0..65535 across the primary screen; the
// system maps them back as (n * width) >> 16, so round up to land on x.
LONG Normalized(int pixel, int extent) {
  return static_cast<LONG>((static_cast<long long>(pixel) * 65536 + extent - 1) / extent);
}

struct PointerSettling {
  double elapsedMs = 0;
  int timesPutBack = 0;
};

// Waits until the pointer has stayed at (x, y) for kSettleAfterMoveMs,
// moving it there again each time it is found elsewhere.
PointerSettling WaitForPointerAt(int x, int y, INPUT move) {
  PointerSettling result;
  Stopwatch clock;
  double restingSince = 0;
  while (true) {
    POINT at{};
    GetCursorPos(&at);
    double now = clock.ElapsedMs();
    if (at.x != x || at.y != y) {
      ++result.timesPutBack;
      Send(&move, 1, "the pointer move");
      restingSince = clock.ElapsedMs();
    } else if (now - restingSince >= kSettleAfterMoveMs) {
      result.elapsedMs = now;
      return result;
    }
    if (now > kGiveUpSettlingMs)
      throw Failure("the pointer would not stay at (" + std::to_string(x) + ", " + std::to_string(y) + "): it is at (" +
                    std::to_string(at.x) + ", " + std::to_string(at.y) + ") after " +
                    std::to_string(static_cast<int>(kGiveUpSettlingMs)) + " ms");
    Sleep(kPollMs);
  }
}

struct NamedKey {
  const char* name;
  WORD vk;
};

constexpr NamedKey kNamedKeys[] = {
    {"TAB", VK_TAB},       {"SPACE", VK_SPACE}, {"RETURN", VK_RETURN}, {"ENTER", VK_RETURN},
    {"ESCAPE", VK_ESCAPE}, {"ESC", VK_ESCAPE},  {"LEFT", VK_LEFT},     {"RIGHT", VK_RIGHT},
    {"UP", VK_UP},         {"DOWN", VK_DOWN},   {"F4", VK_F4},         {"BACK", VK_BACK},
};

WORD VirtualKeyOf(const std::string& text) {
  std::string upper;
  for (char c : text) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const NamedKey& key : kNamedKeys)
    if (upper == key.name) return key.vk;
  if (upper.size() == 1 && std::isalnum(static_cast<unsigned char>(upper[0]))) return static_cast<WORD>(upper[0]);
  long long vk = ParseNumber(text, "vk");
  if (vk <= 0 || vk > 254) throw UsageError("vk must be a key name or a virtual-key code 1..254, not '" + text + "'");
  return static_cast<WORD>(vk);
}

bool IsExtended(WORD vk) {
  return vk == VK_LEFT || vk == VK_RIGHT || vk == VK_UP || vk == VK_DOWN || vk == VK_INSERT || vk == VK_DELETE ||
         vk == VK_HOME || vk == VK_END || vk == VK_PRIOR || vk == VK_NEXT;
}

INPUT KeyEvent(WORD vk, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = vk;
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(vk, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = (up ? KEYEVENTF_KEYUP : 0) | (IsExtended(vk) ? KEYEVENTF_EXTENDEDKEY : 0);
  return input;
}

// A left click at a desktop pixel: the pointer is moved there and left to
// settle, and the press and release wait for Press().
class PreparedClick {
 public:
  PreparedClick(const std::string& xText, const std::string& yText) {
    x_ = static_cast<int>(ParseNumber(xText, "x"));
    y_ = static_cast<int>(ParseNumber(yText, "y"));
    int width = GetSystemMetrics(SM_CXSCREEN);
    int height = GetSystemMetrics(SM_CYSCREEN);
    if (x_ < 0 || y_ < 0 || x_ >= width || y_ >= height)
      throw UsageError("(" + xText + ", " + yText + ") lies outside the " + std::to_string(width) + "x" +
                       std::to_string(height) + " screen");
    for (INPUT& event : mouse_) {
      event.type = INPUT_MOUSE;
      event.mi.dx = Normalized(x_, width);
      event.mi.dy = Normalized(y_, height);
    }
    mouse_[0].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    // The press and the release carry the place too, so they land there even
    // if the pointer has been put back meanwhile.
    mouse_[1].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTDOWN;
    mouse_[2].mi.dwFlags = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE | MOUSEEVENTF_LEFTUP;
    Send(&mouse_[0], 1, "the pointer move");
    settled_ = WaitForPointerAt(x_, y_, mouse_[0]);
  }

  void Press() { Send(&mouse_[1], 2, "the button press"); }

  void WriteFacts(Json& out) const {
    out.Key("x").Int(x_);
    out.Key("y").Int(y_);
    out.Key("settle_ms").Double(settled_.elapsedMs);
    out.Key("pointer_put_back").Int(settled_.timesPutBack);
  }

 private:
  int x_ = 0;
  int y_ = 0;
  INPUT mouse_[3]{};
  PointerSettling settled_;
};

}  // namespace

void Click(const Args& args, Json& out) {
  if (args.size() != 2) throw UsageError("click takes two arguments");
  PreparedClick click(args[0], args[1]);
  click.Press();
  out.BeginObject();
  click.WriteFacts(out);
  out.EndObject();
}

void ClickThenWait(const Args& args, Json& out) {
  if (args.size() < 4 || args.size() > 5) throw UsageError("click-then-wait takes four or five arguments");
  std::wstring caption = FromUtf8(args[2]);
  long long timeoutMs = ParseNumber(args[3], "timeout-ms");
  ImageMatcher matcher(FromUtf8(args.size() == 5 ? args[4] : "tavernix.exe"));
  PreparedClick click(args[0], args[1]);
  // Timed from the press: the pointer's settling is not the program's doing.
  Stopwatch clock;
  click.Press();
  while (true) {
    std::vector<HWND> windows = TopLevelWindowsOf(matcher, Visibility::VisibleOnly);
    for (HWND window : windows) {
      if (WindowText(window) != caption) continue;
      out.BeginObject();
      out.Key("elapsed_ms").Double(clock.ElapsedMs());
      out.Key("hwnd").Int(reinterpret_cast<INT_PTR>(window));
      click.WriteFacts(out);
      out.EndObject();
      return;
    }
    if (clock.ElapsedMs() > static_cast<double>(timeoutMs)) {
      std::string shown;
      for (HWND window : windows) shown += (shown.empty() ? "\"" : ", \"") + ToUtf8(WindowText(window)) + "\"";
      throw Failure("no visible window of " + ToUtf8(matcher.ExeName()) + " captioned \"" + args[2] + "\" " +
                    std::to_string(timeoutMs) +
                    " ms after the click; visible windows: " + (shown.empty() ? "none" : shown));
    }
    Sleep(1);
  }
}

void Key(const Args& args, Json& out) {
  if (args.empty()) throw UsageError("key takes a key and optional modifiers");
  WORD vk = VirtualKeyOf(args[0]);
  std::vector<WORD> modifiers;
  for (size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "shift")
      modifiers.push_back(VK_SHIFT);
    else if (args[i] == "ctrl")
      modifiers.push_back(VK_CONTROL);
    else if (args[i] == "alt")
      modifiers.push_back(VK_MENU);
    else
      throw UsageError("unknown modifier '" + args[i] + "' (shift, ctrl or alt)");
  }
  std::vector<INPUT> events;
  events.reserve(2 * modifiers.size() + 2);
  for (WORD modifier : modifiers) events.push_back(KeyEvent(modifier, false));
  events.push_back(KeyEvent(vk, false));
  events.push_back(KeyEvent(vk, true));
  for (auto it = modifiers.rbegin(); it != modifiers.rend(); ++it) events.push_back(KeyEvent(*it, true));
  Send(events.data(), static_cast<UINT>(events.size()), "the key strokes");
  out.BeginObject();
  out.Key("vk").Int(vk);
  out.Key("modifiers").Int(static_cast<long long>(modifiers.size()));
  out.EndObject();
}

}  // namespace probe
