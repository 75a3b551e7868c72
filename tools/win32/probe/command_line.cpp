/*
 * Splits a wide command line into UTF-8 arguments, skipping the program name first. Blanks
 * separate arguments except inside quotes. Quotes are dropped, and backslashes are literal unless
 * they come right before a quote.
 */
#include "command_line.h"

#include "text.h"

namespace probe {

namespace {

bool IsBlank(wchar_t c) { return c == L' ' || c == L'\t'; }

// The program name: quoted or up to the first blank; backslashes are literal.
size_t SkipProgramName(std::wstring_view line) {
  size_t i = 0;
  if (i < line.size() && line[i] == L'"') {
    size_t close = line.find(L'"', 1);
    // With no closing quote, the rest of the line counts as the program name and no arguments
    // remain.
    i = close == std::wstring_view::npos ? line.size() : close + 1;
  }
  while (i < line.size() && !IsBlank(line[i])) ++i;
  return i;
}

}  // namespace

std::vector<std::string> SplitCommandLine(std::wstring_view line) {
  std::vector<std::string> args;
  size_t i = SkipProgramName(line);
  while (true) {
    while (i < line.size() && IsBlank(line[i])) ++i;
    if (i >= line.size()) break;
    std::wstring arg;
    bool quoted = false;
    while (i < line.size() && (quoted || !IsBlank(line[i]))) {
      // A run of backslashes matters only before a quote. 2n backslashes give n and let that quote
      // toggle quoting; 2n+1 give n plus a literal quote. For example, three backslashes and a
      // quote yield one backslash and a quote.
      if (line[i] == L'\\') {
        size_t backslashes = 0;
        while (i < line.size() && line[i] == L'\\') ++backslashes, ++i;
        if (i < line.size() && line[i] == L'"') {
          arg.append(backslashes / 2, L'\\');
          if (backslashes % 2 == 1) arg += L'"', ++i;
        } else {
          arg.append(backslashes, L'\\');
        }
      } else if (line[i] == L'"') {
        // Quoting stays on after the pair, so text that follows is still grouped.
        if (quoted && i + 1 < line.size() && line[i + 1] == L'"') {
          arg += L'"';  // "" inside quotes is one literal quote
          i += 2;
        } else {
          quoted = !quoted;
          ++i;
        }
      } else {
        arg += line[i++];
      }
    }
    args.push_back(ToUtf8(arg));
  }
  return args;
}

}  // namespace probe
