#pragma once
// URL-encoded form bodies (application/x-www-form-urlencoded): fields kept in the order added,
// names and values percent-encoded as UTF-8 bytes.
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine::net {

// Every byte other than A-Z a-z 0-9 - . _ ~ becomes %XX (upper-case hex); a space is %20.
std::string PercentEncode(std::string_view text);

class WebForm {
 public:
  void AddField(std::string name, std::string value);
  void AddField(std::string name, long long value);
  const std::vector<std::pair<std::string, std::string>>& Fields() const { return fields_; }
  // "name=value&name=value", in the order the fields were added.
  std::string Encode() const;

 private:
  std::vector<std::pair<std::string, std::string>> fields_;
};

}  // namespace engine::net
