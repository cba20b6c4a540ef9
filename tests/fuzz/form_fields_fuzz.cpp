// Form bodies: any body reads without fault, decoding never grows text, and fields written with the
// standard escapes read back as the values sent, the first of a repeated name winning.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "FuzzCheck.h"
#include "score/FormFields.h"

namespace {

std::string Escaped(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') || (byte >= '0' && byte <= '9') || c == '-' ||
        c == '_' || c == '.' || c == '~') {
      out += c;
    } else if (c == ' ') {
      out += '+';
    } else {
      out += '%';
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  plimbury_fuzz::QuietLog();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view text = plimbury_fuzz::Text(data, size);
  const plimbury_score::FormFields raw = plimbury_score::FormFields::Parse(text);
  (void)raw.Get("name");
  FUZZ_CHECK(plimbury_score::DecodeFormText(text).size() <= text.size());
  FUZZ_CHECK(plimbury_score::DecodeFormText(Escaped(text)) == text);

  // The input as names and values split at zero bytes, sent as a browser would send them.
  std::vector<std::pair<std::string, std::string>> sent;
  std::string_view rest = text;
  while (!rest.empty()) {
    const size_t nameEnd = rest.find('\0');
    const std::string_view name = rest.substr(0, nameEnd);
    rest = nameEnd == std::string_view::npos ? std::string_view{} : rest.substr(nameEnd + 1);
    const size_t valueEnd = rest.find('\0');
    const std::string_view value = rest.substr(0, valueEnd);
    rest = valueEnd == std::string_view::npos ? std::string_view{} : rest.substr(valueEnd + 1);
    sent.emplace_back(name, value);
  }
  std::string body;
  for (const auto& [name, value] : sent) body += (body.empty() ? "" : "&") + Escaped(name) + "=" + Escaped(value);
  const plimbury_score::FormFields form = plimbury_score::FormFields::Parse(body);
  for (const auto& [name, value] : sent) {
    const std::string* first = nullptr;
    for (const auto& [otherName, otherValue] : sent)
      if (otherName == name) {
        first = &otherValue;
        break;
      }
    const std::string* read = form.Find(name);
    FUZZ_CHECK(read != nullptr && *read == *first);
    FUZZ_CHECK(form.Get(name) == *first);
  }
  return 0;
}
