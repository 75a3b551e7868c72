/*
 * Builds JSON text in one growing string. Each value method first calls BeforeValue, which puts a
 * comma before every element of an object or array except the first, and none before a value that
 * follows a key. A stack of flags, one per open container, records whether that container has an
 * element yet; each Begin pushes a flag and each End pops one. Callers must keep Begin and End
 * paired and give each Key exactly one value.
 */
#include "json.h"

#include <cstdio>

namespace probe {

void Json::BeforeValue() {
  // Key already handled the comma for this pair, so the value that follows it gets none.
  if (afterKey_) {
    afterKey_ = false;
    return;
  }
  if (!containerIsEmpty_.empty()) {
    if (!containerIsEmpty_.back()) out_ += ',';
    // From here on, the next element of this container will be preceded by a comma.
    containerIsEmpty_.back() = false;
  }
}

Json& Json::BeginObject() {
  BeforeValue();
  out_ += '{';
  containerIsEmpty_.push_back(true);
  return *this;
}

Json& Json::EndObject() {
  out_ += '}';
  containerIsEmpty_.pop_back();
  return *this;
}

Json& Json::BeginArray() {
  BeforeValue();
  out_ += '[';
  containerIsEmpty_.push_back(true);
  return *this;
}

Json& Json::EndArray() {
  out_ += ']';
  containerIsEmpty_.pop_back();
  return *this;
}

Json& Json::Key(std::string_view name) {
  // The name is written through String, so it gets the comma and the escaping; afterKey_ then
  // stops its value from adding a second comma.
  String(name);
  out_ += ':';
  afterKey_ = true;
  return *this;
}

Json& Json::String(std::string_view utf8) {
  BeforeValue();
  out_ += '"';
  for (unsigned char c : utf8) {
    switch (c) {
      case '"':
        out_ += "\\\"";
        break;
      case '\\':
        out_ += "\\\\";
        break;
      case '\n':
        out_ += "\\n";
        break;
      case '\r':
        out_ += "\\r";
        break;
      case '\t':
        out_ += "\\t";
        break;
      default:
        if (c < 0x20) {
          char escaped[8];
          std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
          out_ += escaped;
        } else {
          out_ += static_cast<char>(c);
        }
    }
  }
  out_ += '"';
  return *this;
}

Json& Json::Int(long long value) {
  BeforeValue();
  out_ += std::to_string(value);
  return *this;
}

Json& Json::Double(double value) {
  BeforeValue();
  char text[32];
  // Always three decimals; for example, 12.34567 is written as 12.346.
  std::snprintf(text, sizeof text, "%.3f", value);
  out_ += text;
  return *this;
}

Json& Json::Bool(bool value) {
  BeforeValue();
  out_ += value ? "true" : "false";
  return *this;
}

Json& Json::Null() {
  BeforeValue();
  out_ += "null";
  return *this;
}

}  // namespace probe
