/*
 * Finds a component by its class name rather than by C++ type; a null object or no match gives
 * null.
 */
#include "runner/hero/HeroLinks.h"

namespace game {

engine::Component* FindComponentByType(const engine::GameObject* object, std::string_view typeName) {
  if (!object) return nullptr;
  for (const auto& component : object->Components())
    if (component->TypeName() == typeName) return component.get();
  return nullptr;
}

}  // namespace game
