/*
 * Converts between UTF-16 and UTF-8 by calling the Win32 converter twice: once to learn the size,
 * then to fill a buffer of exactly that size. It also formats a system error code as one line,
 * takes the file name off a path, and compares strings case-insensitively by ordinal.
 * DescribeError uses ToUtf8 for the message text.
 */
#include "text.h"

namespace probe {

std::string ToUtf8(std::wstring_view wide) {
  if (wide.empty()) return {};
  // The length is given explicitly, not as -1, so no terminating null is counted and the result
  // holds only the converted characters.
  int size = WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<size_t>(size), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), static_cast<int>(wide.size()), out.data(), size, nullptr, nullptr);
  return out;
}

std::wstring FromUtf8(std::string_view utf8) {
  if (utf8.empty()) return {};
  int size = MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
  std::wstring out(static_cast<size_t>(size), L'\0');
  MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), out.data(), size);
  return out;
}

std::string DescribeError(std::string_view what, DWORD code) {
  wchar_t* message = nullptr;
  DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, code, 0, reinterpret_cast<wchar_t*>(&message), 0, nullptr);
  std::wstring text = length ? std::wstring(message, length) : L"no message for this code";
  if (message) LocalFree(message);
  // System messages end in a period and a line break. Stripping trailing newlines, spaces and
  // periods lets the text sit cleanly inside "what: text (code N)".
  while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r' || text.back() == L' ' || text.back() == L'.'))
    text.pop_back();
  return std::string(what) + ": " + ToUtf8(text) + " (code " + std::to_string(code) + ")";
}

std::wstring FileNameOf(std::wstring_view path) {
  size_t slash = path.find_last_of(L"\\/");
  return std::wstring(slash == std::wstring_view::npos ? path : path.substr(slash + 1));
}

bool EqualIgnoringCase(std::wstring_view a, std::wstring_view b) {
  return CompareStringOrdinal(a.data(), static_cast<int>(a.size()), b.data(), static_cast<int>(b.size()), TRUE) ==
         CSTR_EQUAL;
}

}  // namespace probe
