// A text as a JSON string, for the test tools that answer in one line of
// JSON: quotes and backslashes escaped, control characters (a label's text
// holds none, an error message may) turned into spaces.
#pragma once

#include <string>
#include <string_view>

inline std::string JsonString(std::string_view text) {
  std::string out = "\"";
  for (char c : text) {
    if (static_cast<unsigned char>(c) < 0x20) {
      out += ' ';
      continue;
    }
    if (c == '"' || c == '\\') out += '\\';
    out += c;
  }
  return out + "\"";
}
