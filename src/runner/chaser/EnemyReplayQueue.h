#pragma once
// A bounded first-in first-out queue on a ring of fixed size: the chaser's record of the hero.
// Storage is taken once, when the capacity is set, so pushing and popping never allocate.
#include <cstddef>
#include <vector>

namespace game {

template <class T>
class ReplayQueue {
 public:
  // Empties the queue and makes room for capacity entries (at least one).
  void Reset(size_t capacity) {
    if (capacity < 1) capacity = 1;
    if (ring_.size() != capacity) ring_.assign(capacity, T{});
    head_ = 0;
    size_ = 0;
  }
  void Clear() {
    head_ = 0;
    size_ = 0;
  }

  size_t Size() const { return size_; }
  size_t Capacity() const { return ring_.size(); }
  bool Empty() const { return size_ == 0; }

  // Appends at the back; when full, the oldest entry gives way.
  void Push(const T& value) {
    if (ring_.empty()) Reset(1);
    if (size_ == ring_.size()) PopOldest();
    ring_[(head_ + size_) % ring_.size()] = value;
    ++size_;
  }
  const T& Oldest() const { return ring_[head_]; }
  void PopOldest() {
    if (size_ == 0) return;
    head_ = (head_ + 1) % ring_.size();
    --size_;
  }

 private:
  std::vector<T> ring_;
  size_t head_ = 0;
  size_t size_ = 0;
};

}  // namespace game
