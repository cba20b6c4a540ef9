#include "platform/render/RenderRegistry.h"

namespace render {

RenderRegistry& RenderRegistry::Get() {
  static RenderRegistry registry;
  return registry;
}

}  // namespace render
