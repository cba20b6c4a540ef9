#pragma once
// Base of everything a weak handle can point at (objects and components).
#include <cstdint>
#include <memory>

namespace engine {

class Object;

// Shared by an object and every handle to it; the object clears it when it dies.
struct ObjectLife {
  Object* target = nullptr;
};

class Object {
 public:
  virtual ~Object();
  Object& operator=(const Object&) = delete;

  // Unique and never zero within the process.
  uint64_t InstanceId() const { return instanceId_; }
  bool IsAlive() const { return life_->target != nullptr; }

 protected:
  Object();
  // A copy is a new object with an identity of its own.
  Object(const Object&);
  // Makes every handle to this object test as missing.
  void MarkDead() { life_->target = nullptr; }

 private:
  friend class RefBase;
  std::shared_ptr<ObjectLife> life_;
  uint64_t instanceId_;
};

}  // namespace engine
