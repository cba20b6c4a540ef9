/*
 * Collects name and value pairs and joins them into one form body, escaping each part separately
 * so that a literal & or = inside it cannot split a field.
 */
#include "platform/net/FormEncoding.h"

namespace engine::net {

std::string PercentEncode(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size() * 3);
  // Unsigned matters: a negative char would index before kHex. The byte 0xC3 gives C, then 3: %C3.
  for (unsigned char c : text) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
                 c == '_' || c == '~';
    if (plain) {
      out.push_back(static_cast<char>(c));
    } else {
      out.push_back('%');
      out.push_back(kHex[c >> 4]);
      out.push_back(kHex[c & 0x0F]);
    }
  }
  return out;
}

void WebForm::AddField(std::string name, std::string value) { fields_.emplace_back(std::move(name), std::move(value)); }

void WebForm::AddField(std::string name, long long value) { AddField(std::move(name), std::to_string(value)); }

std::string WebForm::Encode() const {
  std::string body;
  for (const auto& [name, value] : fields_) {
    // Even an empty name and value leave "=" behind, so body is empty only before the first field.
    if (!body.empty()) body.push_back('&');
    body += PercentEncode(name);
    body.push_back('=');
    body += PercentEncode(value);
  }
  return body;
}

}  // namespace engine::net
