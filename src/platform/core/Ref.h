#pragma once
// Weak handles between objects and components: a destroyed target tests as missing, never dangles.
#include <memory>
#include <type_traits>

#include "platform/core/Object.h"

namespace engine {

class RefBase {
 public:
  RefBase() = default;
  explicit RefBase(const Object* target) {
    if (target) life_ = target->life_;
  }
  Object* GetObject() const { return life_ ? life_->target : nullptr; }
  explicit operator bool() const { return GetObject() != nullptr; }
  void Reset() { life_.reset(); }
  void Reset(const Object* target) { life_ = target ? target->life_ : nullptr; }
  // Two handles are equal when they aim at the same living target (or both at nothing).
  friend bool operator==(const RefBase& a, const RefBase& b) { return a.GetObject() == b.GetObject(); }

 private:
  std::shared_ptr<ObjectLife> life_;
};

template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : RefBase(target) {}
  template <class U, class = std::enable_if_t<std::is_base_of_v<T, U>>>
  Ref(const Ref<U>& other) : RefBase(other.Get()) {}

  T* Get() const { return static_cast<T*>(GetObject()); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  Ref& operator=(T* target) {
    Reset(target);
    return *this;
  }
  friend bool operator==(const Ref& a, const T* b) { return a.Get() == b; }
};

}  // namespace engine
