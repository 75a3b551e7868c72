// A small streaming JSON writer: objects, arrays, strings (UTF-8 in, escaped
// out), integers, doubles, booleans and null. Commas are placed for the caller.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace probe {

class Json {
 public:
  Json& BeginObject();
  Json& EndObject();
  Json& BeginArray();
  Json& EndArray();

  // Names the next value inside an object.
  Json& Key(std::string_view name);

  Json& String(std::string_view utf8);
  Json& Int(long long value);
  Json& Double(double value);
  Json& Bool(bool value);
  Json& Null();

  const std::string& Text() const { return out_; }

 private:
  void BeforeValue();

  std::string out_;
  std::vector<bool> containerIsEmpty_;
  bool afterKey_ = false;
};

}  // namespace probe
