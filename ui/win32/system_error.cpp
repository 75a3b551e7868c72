/*
 * Turns system error codes into text: the system's message with trailing line breaks and spaces
 * cut, then the number in brackets, with a plain fallback when the system has no message.
 */
#include "ui/win32/system_error.h"

#include <cstdio>

namespace tavernix::win32 {

std::string ErrorMessage(DWORD code) {
  char buffer[512] = {};
  DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0, buffer,
                                sizeof buffer, nullptr);
  while (length > 0 && (buffer[length - 1] == '\n' || buffer[length - 1] == '\r' || buffer[length - 1] == ' ')) {
    buffer[--length] = '\0';
  }
  char number[32];
  std::snprintf(number, sizeof number, "(%lu)", static_cast<unsigned long>(code));
  return length > 0 ? std::string(buffer, length) + " " + number : std::string("system error ") + number;
}

std::string LastErrorMessage() { return ErrorMessage(GetLastError()); }

std::string HresultMessage(HRESULT result) {
  char hex[32];
  std::snprintf(hex, sizeof hex, "0x%08lX", static_cast<unsigned long>(result));
  // The HRESULT goes through the same lookup as a plain code, and its eight hex digits follow in
  // brackets.
  return ErrorMessage(static_cast<DWORD>(result)) + " [" + hex + "]";
}

}  // namespace tavernix::win32
