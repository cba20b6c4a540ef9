#pragma once
// The free-key and free-hoverboard boxes: after a cool-down from the last claim (kept in the save
// under the box's name, so it holds across restarts), a button plays a rewarded video whose reward
// is a key or hoverboards. "Please wait!" while the cool-down runs, "Click view" after it.
#include <functional>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/LangText.h"

namespace game {

class CooldownReward : public engine::Component {
 public:
  int secondsCooldown = 15;
  engine::Ref<engine::ui::Image> runProgress;
  engine::Ref<engine::ui::Text> textNumMenu;  // the counter on the menu button
  engine::Ref<engine::GameObject> messageBox;
  bool allowClick = false;
  engine::Ref<engine::ui::Text> textTitle, textInfo, textStatus;
  engine::Ref<engine::ui::Button> buttonView;

  // Asks the adverts for a rewarded video (autoShow) and reports whether it was watched to its
  // reward. Unset, the button cannot be pressed.
  std::function<void(bool autoShow, std::function<void(bool)> done)> requestRewardBasedVideo;
  // One opening on behalf of another box (the not-enough-keys box): the box closes itself once the
  // reward is paid, and as it closes says whether one was. Cleared when told.
  std::function<void(bool paid)> closedOnce;

  // Labels the box; opened, it reads the waiting time at once and then every second.
  void ShowMessageBox();
  void UpdateTime();
  void ButtonViewAdsClick();
  void CallReward(bool obj);
  void ButtonCloseClick();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void VisitRefs(engine::RefVisitor& v) override {
    v(runProgress, textNumMenu, messageBox, textTitle, textInfo, textStatus, buttonView);
  }

 protected:
  struct Kind {
    const LangText* title;
    const LangText* note;
    const char* savedName;  // the saved claim time's name
    const char* reward;     // what the video grants (itemBonusViewAds)
  };
  virtual Kind Reward() const = 0;
  template <class Self>
  static void BindCooldown(engine::MethodTable& t) {
    t.Bind<&Self::ShowMessageBox>("ShowMessageBox");
    t.Bind<&Self::UpdateTime>("UpdateTime");
    t.Bind<&Self::ButtonViewAdsClick>("ButtonViewAdsClick");
    t.Bind<&Self::CallReward>("CallReward");
    t.Bind<&Self::ButtonCloseClick>("ButtonCloseClick");
  }

 private:
  void ShowStatus(bool ready);
  bool closing_ = false;
  bool paid_ = false;  // a reward was paid in this opening
};

class CooldownKey final : public CooldownReward {
  ENGINE_COMPONENT(CooldownKey)
 public:
  static void BindMethods(engine::MethodTable& t) { BindCooldown<CooldownKey>(t); }

 protected:
  Kind Reward() const override;
};

class CooldownSkis final : public CooldownReward {
  ENGINE_COMPONENT(CooldownSkis)
 public:
  static void BindMethods(engine::MethodTable& t) { BindCooldown<CooldownSkis>(t); }

 protected:
  Kind Reward() const override;
};

}  // namespace game
