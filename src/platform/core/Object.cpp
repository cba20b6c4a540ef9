/*
 * Gives each object a life record shared with its handles and empties it when the object dies.
 */
#include "platform/core/Object.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<uint64_t> nextInstanceId{1};
}

Object::Object() : life_(std::make_shared<ObjectLife>()), instanceId_(nextInstanceId++) { life_->target = this; }
Object::Object(const Object&) : Object() {}
Object::~Object() { life_->target = nullptr; }

}  // namespace engine
