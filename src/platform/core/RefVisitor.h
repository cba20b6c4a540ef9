#pragma once
// Walks the Ref fields of a component; used by copies to re-point references into the copied tree.
#include <unordered_map>
#include <vector>

#include "platform/core/Ref.h"

namespace engine {

class RefVisitor {
 public:
  explicit RefVisitor(const std::unordered_map<const Object*, Object*>& remap) : remap_(remap) {}

  void Visit(RefBase& ref) {
    Object* target = ref.GetObject();
    if (!target) return;
    auto found = remap_.find(target);
    if (found != remap_.end()) ref.Reset(found->second);
  }
  template <class T>
  void operator()(Ref<T>& ref) {
    Visit(ref);
  }
  template <class T>
  void operator()(std::vector<Ref<T>>& refs) {
    for (auto& ref : refs) Visit(ref);
  }
  // visitor(a, b, c) visits each in turn.
  template <class First, class Second, class... Rest>
  void operator()(First& first, Second& second, Rest&... rest) {
    (*this)(first);
    (*this)(second, rest...);
  }

 private:
  const std::unordered_map<const Object*, Object*>& remap_;
};

}  // namespace engine
