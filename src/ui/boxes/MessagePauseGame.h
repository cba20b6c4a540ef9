#pragma once
// The pause box: it stops engine time (time scale 0) while shown. Resume closes it and starts the
// count-down box, which brings time back after three beats; Home leaves the run for the menu,
// keeping a new best score and the run's coins. The back key acts as Resume.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class MessagePauseGame final : public engine::Component {
  ENGINE_COMPONENT(MessagePauseGame)
 public:
  engine::Ref<engine::GameObject> countTimeResume;  // the count-down box
  engine::Ref<engine::GameObject> effectCount;      // the count-down number template
  engine::Ref<engine::GameObject> butShareVideo;
  engine::Ref<engine::ui::Text> textSetting, textGoHome, textButUpVideo;

  void ShowMessageBox();
  void ButtonCloseClick();
  void ButtonHomeClick();
  // Relabels the box in the current language (also while it is hidden).
  void UpdateLanguages();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static void BindMethods(engine::MethodTable& t) {
    t.Bind<&MessagePauseGame::ShowMessageBox>("ShowMessageBox");
    t.Bind<&MessagePauseGame::ButtonCloseClick>("ButtonCloseClick");
    t.Bind<&MessagePauseGame::ButtonHomeClick>("ButtonHomeClick");
    t.Bind<&MessagePauseGame::UpdateLanguages>("UpdateLanguages");
  }
  void VisitRefs(engine::RefVisitor& visitor) override {
    visitor(countTimeResume, effectCount, butShareVideo, textSetting, textGoHome, textButUpVideo);
  }

 private:
  bool closing_ = false;  // resume or home chosen: the box answers nothing more until opened again
};

}  // namespace game
