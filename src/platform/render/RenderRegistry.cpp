/*
 * Creates the single shared registry on the first call to Get.
 */
#include "platform/render/RenderRegistry.h"

namespace engine::render {

RenderRegistry& RenderRegistry::Get() {
  static RenderRegistry registry;
  return registry;
}

}  // namespace engine::render
