#pragma once
// The settings box: language, music, game sounds, level of effects, sky effect (shown only),
// swipe sensitivity, the competitor board, the country from the device's location (off until the
// player allows it), world bending, the controls page, the privacy page and quitting. Every
// change takes effect at once and is saved at once with the other settings.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace game {

class MessageSetting final : public engine::Component {
  ENGINE_COMPONENT(MessageSetting)
 public:
  using TextRef = engine::Ref<engine::ui::Text>;

  TextRef valueLanguage, valueVolumeBG, valueVolumeAT, valueReducedEffect, valueSkyEffect, valueCountryEnemy,
      valueLocation, valueReminders, valueCurvedWorld, valueControls;
  engine::Ref<engine::ui::Image> iconFlag;
  engine::Ref<engine::ui::Slider> sliderSensitivity;
  engine::Ref<engine::GameObject> listLanguages;  // the language list box
  // The world-bending object; when unset it is looked up as "CurvedWorld" under the world camera.
  engine::Ref<engine::GameObject> curvedWorld;
  engine::Ref<engine::GameObject> controlsBox;  // the controls page
  TextRef textTitle, textLanguage, textBGMusic, textAGMusic, textLevelEffect, textSkyEffect, textSensitivity,
      textCompetitor, textLocation, textReminders, textCurvedWorld, textControls, textButtonPrivacyPolicy,
      textButtonQuitGame;

  // Relabels every text in the current language and shows the current values.
  void StartShowMessage();

  void ButtonLanguageClick();
  void ButtonVolumeBGClick();
  void ButtonVolumeATClick();
  // Low (2) -> medium (1) -> high (0) -> low.
  void ButtonReducedEffects();
  // The slider's value is a fraction of the 0-100 sensitivity.
  void SliderSensitivity(float value);
  void ButtonCountryEnemy();
  // Allowing location looks the country up at once; the choice holds for later starts too.
  void ButtonLocation();
  // Off cancels the pending reminder at once; on, the next start leaves one again.
  void ButtonReminders();
  void ButtonCurvedWorld();
  // Opens the controls page over the box.
  void ButtonControlsClick();
  void ButtonPrivacyPolicy();
  void ButtonQuitGame();
  void ButtonCloseMessage();

  void OnEnable() override;
  void OnDisable() override;
  // The back key acts as the close button while the box is the topmost one shown.
  void Update() override;

  static void BindMethods(engine::MethodTable& t);
  void VisitRefs(engine::RefVisitor& v) override;

  // The level of effects after one press of its button; an unknown level starts the cycle again.
  static int NextReducedEffect(int level);

 private:
  void ShowValues();
  void ShowLabels();
  void LayRowsFor(int language);
  engine::GameObject* CurvedWorldObject();
  void Save();

  bool closing_ = false;
  bool rightToLeft_ = false;  // the rows are laid out from the right
};

}  // namespace game
