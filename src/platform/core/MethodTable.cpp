/*
 * Converts the argument of a call by name to the type a method wants, and stores and looks up the
 * bound methods. Conversions do not fail: an empty argument gives zero, false or an empty string.
 */
#include "platform/core/MethodTable.h"

#include "platform/core/Log.h"

namespace engine {

int MethodArg::AsInt() const {
  if (auto* v = std::get_if<int>(&value_)) return *v;
  // Drops the fraction, so 2.9 gives 2 and -2.9 gives -2.
  if (auto* v = std::get_if<float>(&value_)) return static_cast<int>(*v);
  if (auto* v = std::get_if<bool>(&value_)) return *v ? 1 : 0;
  // Text is not parsed: a string "5" also ends here as 0.
  return 0;
}
float MethodArg::AsFloat() const {
  if (auto* v = std::get_if<float>(&value_)) return *v;
  if (auto* v = std::get_if<int>(&value_)) return static_cast<float>(*v);
  if (auto* v = std::get_if<bool>(&value_)) return *v ? 1.0f : 0.0f;
  return 0;
}
bool MethodArg::AsBool() const {
  if (auto* v = std::get_if<bool>(&value_)) return *v;
  if (auto* v = std::get_if<int>(&value_)) return *v != 0;
  if (auto* v = std::get_if<float>(&value_)) return *v != 0;
  return false;
}
std::string MethodArg::AsString() const {
  if (auto* v = std::get_if<std::string>(&value_)) return *v;
  if (auto* v = std::get_if<int>(&value_)) return std::to_string(*v);
  // std::to_string writes six decimals, so 1.5 becomes "1.500000".
  if (auto* v = std::get_if<float>(&value_)) return std::to_string(*v);
  if (auto* v = std::get_if<bool>(&value_)) return *v ? "true" : "false";
  return {};
}

const MethodTable::Entry* MethodTable::Find(std::string_view name) const {
  for (const Entry& entry : entries_)
    if (entry.name == name) return &entry;
  return nullptr;
}

void MethodTable::Add(std::string name, Thunk thunk) {
  if (Find(name)) {
    Log::Errorf("method '%s' is bound twice; the first binding stays", name.c_str());
    return;
  }
  entries_.push_back({std::move(name), thunk});
}

}  // namespace engine
