/*
 * Splits a form body at "&" and at the first "=" of each pair, then decodes both halves into a
 * list that lookups scan in order. The strings are reused from one Read to the next, so results of
 * Find and Get hold only until the form is read again or destroyed.
 */
#include "score/FormFields.h"

namespace plimbury_score {

namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

void DecodeInto(std::string_view text, std::string& out) {
  out.clear();
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '+') {
      out.push_back(' ');
    } else if (c == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
      // "%41" gives 4 * 16 + 1 = 65, the letter A.
      out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
      i += 2;
    } else {
      out.push_back(c);
    }
  }
}

}  // namespace

std::string DecodeFormText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  DecodeInto(text, out);
  return out;
}

FormFields FormFields::Parse(std::string_view body) {
  FormFields form;
  form.Read(body);
  return form;
}

void FormFields::Read(std::string_view body) {
  count_ = 0;
  while (!body.empty()) {
    const size_t end = body.find('&');
    const std::string_view pair = body.substr(0, end);
    body = end == std::string_view::npos ? std::string_view{} : body.substr(end + 1);
    // Skips the gap in "a=1&&b=2", which yields two fields.
    if (pair.empty()) continue;
    const size_t eq = pair.find('=');
    if (count_ == fields_.size()) fields_.emplace_back();
    auto& [name, value] = fields_[count_++];
    // Decoding comes after the split, so an escaped "%26" or "%3D" stays part of the text and
    // separates nothing.
    DecodeInto(pair.substr(0, eq), name);
    DecodeInto(eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1), value);
  }
}

const std::string* FormFields::Find(std::string_view name) const {
  for (size_t i = 0; i < count_; ++i) {
    if (fields_[i].first == name) return &fields_[i].second;
  }
  return nullptr;
}

std::string_view FormFields::Get(std::string_view name) const {
  const std::string* value = Find(name);
  return value ? std::string_view(*value) : std::string_view{};
}

}  // namespace plimbury_score
