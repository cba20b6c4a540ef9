#pragma once
// The one per-class table of methods callable by name. It serves delayed named calls, messages,
// animation events and button bindings.
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

class Component;

// The single optional argument of a call by name.
class MethodArg {
 public:
  MethodArg() = default;
  MethodArg(int v) : value_(v) {}
  MethodArg(float v) : value_(v) {}
  MethodArg(double v) : value_(static_cast<float>(v)) {}
  MethodArg(bool v) : value_(v) {}
  MethodArg(const char* v) : value_(std::string(v)) {}
  MethodArg(std::string v) : value_(std::move(v)) {}

  bool IsEmpty() const { return std::holds_alternative<std::monostate>(value_); }
  int AsInt() const;
  float AsFloat() const;
  bool AsBool() const;
  std::string AsString() const;

  template <class T>
  T As() const {
    if constexpr (std::is_same_v<T, int>) return AsInt();
    else if constexpr (std::is_same_v<T, float>) return AsFloat();
    else if constexpr (std::is_same_v<T, bool>) return AsBool();
    else if constexpr (std::is_same_v<T, std::string>) return AsString();
    else static_assert(sizeof(T) == 0, "methods callable by name take int, float, bool or string");
  }

 private:
  std::variant<std::monostate, int, float, bool, std::string> value_;
};

namespace detail {
template <class>
struct MethodTraits;
template <class C>
struct MethodTraits<void (C::*)()> {
  using Class = C;
  using Arg = void;
};
template <class C, class A>
struct MethodTraits<void (C::*)(A)> {
  using Class = C;
  using Arg = std::remove_cvref_t<A>;
};
}  // namespace detail

class MethodTable {
 public:
  using Thunk = void (*)(Component&, const MethodArg&);
  struct Entry {
    std::string name;
    Thunk call;
  };

  // Bind<&Class::Method>("Name"): the method returns void and takes nothing or one int, float, bool or string.
  template <auto Method>
  void Bind(std::string name) {
    using Traits = detail::MethodTraits<decltype(Method)>;
    Thunk thunk = [](Component& component, const MethodArg& arg) {
      auto& self = static_cast<typename Traits::Class&>(component);
      if constexpr (std::is_void_v<typename Traits::Arg>) {
        (void)arg;
        (self.*Method)();
      } else {
        (self.*Method)(arg.template As<typename Traits::Arg>());
      }
    };
    Add(std::move(name), thunk);
  }

  const Entry* Find(std::string_view name) const;
  const std::vector<Entry>& Entries() const { return entries_; }

 private:
  void Add(std::string name, Thunk thunk);
  std::vector<Entry> entries_;
};

// The table of class T, built once from T::BindMethods(MethodTable&) when T has one.
template <class T>
const MethodTable& MethodTableOf() {
  static const MethodTable table = [] {
    MethodTable t;
    if constexpr (requires { T::BindMethods(t); }) T::BindMethods(t);
    return t;
  }();
  return table;
}

}  // namespace engine
