#pragma once
// The fields of an URL-encoded form body, decoded.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace plimbury_score {

// "+" becomes a space and "%XX" its byte; a broken escape stays as it stands.
std::string DecodeFormText(std::string_view text);

class FormFields {
 public:
  static FormFields Parse(std::string_view body);
  // The same into this form, reusing the room of the fields it held: no allocation once warm.
  void Read(std::string_view body);

  // The first value sent under the name; a repeated name cannot override an earlier one.
  const std::string* Find(std::string_view name) const;
  // The value, or empty text when the field is missing.
  std::string_view Get(std::string_view name) const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
  size_t count_ = 0;  // fields_ past this keep their room for the next Read
};

}  // namespace plimbury_score
