#pragma once
// A full-screen image that flashes: Flash() shows it at full strength, and it fades out over
// timeFade seconds of real time (the flash goes on while a crash slows or stops the game), then
// hides itself.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"

namespace game {

class ScreenFlash final : public engine::Component {
  ENGINE_COMPONENT(ScreenFlash)
 public:
  engine::Ref<engine::ui::Image> imageFlash;
  float alphaStart = 0.8f;  // strength at the flash
  float timeFade = 0.3f;    // seconds to fade out

  void Flash();
  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override { v(imageFlash); }
  static void BindMethods(engine::MethodTable& table) { table.Bind<&ScreenFlash::Flash>("Flash"); }

 private:
  void SetAlpha(float alpha);
  float left_ = 0;
};

}  // namespace game
