/*
 * Turns one argument of the probe's commands into a whole number, and turns empty, malformed or
 * out-of-range text into a UsageError that names the argument.
 */
#include <cerrno>
#include <cstdlib>

#include "commands.h"
#include "failure.h"

namespace probe {

long long ParseNumber(const std::string& text, const char* what) {
  if (text.empty()) throw UsageError(std::string(what) + " is empty; a number is needed");
  errno = 0;
  char* end = nullptr;
  // Decimal, or hexadecimal after 0x (virtual-key codes); never octal.
  bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  // On overflow strtoll sets errno, which was cleared above. Requiring end to reach the terminator
  // rejects trailing text, and a bare "0x" fails at the x.
  long long value = std::strtoll(text.c_str() + (hex ? 2 : 0), &end, hex ? 16 : 10);
  if (errno != 0 || *end != '\0') throw UsageError(std::string(what) + " must be a whole number, not '" + text + "'");
  return value;
}

}  // namespace probe
