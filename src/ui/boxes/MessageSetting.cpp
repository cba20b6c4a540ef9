/*
 * Shows the settings held in Modules and writes each change back as soon as a control is used. The
 * switch handlers share one path: play the button sound, change the Modules field, relabel its
 * value, save, and then pass the change on to the device, object or music it concerns. The box
 * itself keeps only view state: whether it is closing, and which way its rows currently run.
 * StartShowMessage has to run at opening and again after a language change, since it refreshes
 * labels, row layout and values together.
 */
#include "ui/boxes/MessageSetting.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "state/AllLanguages.h"
#include "state/CountryCode.h"
#include "state/ServiceNames.h"
#include "state/Modules.h"
#include "state/StateSettings.h"
#include "ui/boxes/BackKeyRouter.h"
#include "ui/language/LanguageAssets.h"
#include "ui/boxes/MessageBoxCalls.h"
#include "ui/widgets/OutsideLinks.h"
#include "ui/pages/PageParts.h"

namespace game {
namespace {

// The world's camera (a scene root) and each page's controller object share this name.
constexpr const char* kCameraName = "MainCamera";
constexpr const char* kCurvedWorldName = "CurvedWorld";

// Only 1 counts as on; a stray stored value such as 2 reads as off, and Toggled turns it into 1 at
// the next press.
const LangText& OnOff(int value) { return value == 1 ? AllLanguages::menuOn : AllLanguages::menuOff; }

// The number says how far effects are reduced, so it runs against the label: 2 is low and 0 is
// high. An unknown level reads as high and, like 0, moves to 2 at the next press.
const LangText& EffectLevel(int level) {
  if (level == 2) return AllLanguages::menuLow;
  if (level == 1) return AllLanguages::menuMedium;
  return AllLanguages::menuHigh;
}

// Mirrors a widget across its parent's vertical centre line.
void MirrorAcross(engine::ui::RectTransform& rect) {
  // Everything is read before the first setter runs, so the new values all come from the old
  // layout. The two anchors trade places to keep the minimum below the maximum: anchors 0 to 0.3
  // with pivot 0 and position 10 become 0.7 to 1 with pivot 1 and position -10. A second call
  // brings the widget back to where it was.
  const engine::Vector2 low = rect.AnchorMin(), high = rect.AnchorMax(), pivot = rect.Pivot();
  const engine::Vector2 position = rect.AnchoredPosition();
  rect.SetAnchors({1 - high.x, low.y}, {1 - low.x, high.y});
  rect.SetPivot({1 - pivot.x, pivot.y});
  rect.SetAnchoredPosition({-position.x, position.y});
}

bool RightToLeft(int language) { return language == kLangArabic; }

int Toggled(int value) { return value == 1 ? 0 : 1; }

}  // namespace

void MessageSetting::BindMethods(engine::MethodTable& t) {
  t.Bind<&MessageSetting::StartShowMessage>("StartShowMessage");
  t.Bind<&MessageSetting::ButtonLanguageClick>("ButtonLanguageClick");
  t.Bind<&MessageSetting::ButtonVolumeBGClick>("ButtonVolumeBGClick");
  t.Bind<&MessageSetting::ButtonVolumeATClick>("ButtonVolumeATClick");
  t.Bind<&MessageSetting::ButtonReducedEffects>("ButtonReducedEffects");
  t.Bind<&MessageSetting::SliderSensitivity>("SliderSensitivity");
  t.Bind<&MessageSetting::ButtonCountryEnemy>("ButtonCountryEnemy");
  t.Bind<&MessageSetting::ButtonLocation>("ButtonLocation");
  t.Bind<&MessageSetting::ButtonReminders>("ButtonReminders");
  t.Bind<&MessageSetting::ButtonCurvedWorld>("ButtonCurvedWorld");
  t.Bind<&MessageSetting::ButtonControlsClick>("ButtonControlsClick");
  t.Bind<&MessageSetting::ButtonPrivacyPolicy>("ButtonPrivacyPolicy");
  t.Bind<&MessageSetting::ButtonQuitGame>("ButtonQuitGame");
  t.Bind<&MessageSetting::ButtonCloseMessage>("ButtonCloseMessage");
}

// Each Ref field of the class is handed over here, in two groups; a Ref added to the class belongs
// in one of them.
void MessageSetting::VisitRefs(engine::RefVisitor& v) {
  v(valueLanguage, valueVolumeBG, valueVolumeAT, valueReducedEffect, valueSkyEffect, valueCountryEnemy,
    valueLocation, valueReminders, valueCurvedWorld, valueControls, iconFlag, sliderSensitivity, listLanguages,
    curvedWorld, controlsBox);
  v(textTitle, textLanguage, textBGMusic, textAGMusic, textLevelEffect, textSkyEffect, textSensitivity,
    textCompetitor, textLocation, textReminders, textCurvedWorld, textControls, textButtonPrivacyPolicy,
    textButtonQuitGame);
}

int MessageSetting::NextReducedEffect(int level) {
  switch (level) {
    case 2: return 1;
    case 1: return 0;
    default: return 2;
  }
}

// Clears closing_ first so the buttons answer again, then refreshes the box. It can be called
// while the box is already open, which is how a language switch relabels it.
void MessageSetting::StartShowMessage() {
  closing_ = false;
  ShowLabels();
  ShowValues();
  // The privacy button shows only when the install names a privacy page to open.
  if (engine::ui::Text* label = textButtonPrivacyPolicy.Get())
    if (engine::GameObject* button = label->Owner().Parent()) button->SetActive(PrivacyPolicyOffered());
}

void MessageSetting::ShowLabels() {
  SetLangText(textTitle, AllLanguages::menuSetting);
  SetLangText(textLanguage, AllLanguages::menuLanguage);
  SetLangText(textBGMusic, AllLanguages::menuBGMusic);
  SetLangText(textAGMusic, AllLanguages::menuActionSound);
  SetLangText(textLevelEffect, AllLanguages::menuLevelEffect);
  SetLangText(textSkyEffect, AllLanguages::menuSkyEffect);
  SetLangText(textSensitivity, AllLanguages::menuSensitivity);
  SetLangText(textCompetitor, AllLanguages::menuCompititor);
  SetLangText(textLocation, AllLanguages::menuLocation);
  SetLangText(textReminders, AllLanguages::menuReminders);
  SetLangText(textCurvedWorld, AllLanguages::menuCurvedWorld);
  SetLangText(textControls, AllLanguages::menuControls);
  // This value is a fixed word and not a stored setting, so it changes with the language and is
  // set with the labels instead of in ShowValues.
  SetLangText(valueControls, AllLanguages::controlsOpen);
  SetLangText(textButtonPrivacyPolicy, AllLanguages::menuPrivacyPolicy);
  SetLangText(textButtonQuitGame, AllLanguages::menuQuitGame);
  // The layout follows the language just shown, so it is brought up to date at each relabelling.
  LayRowsFor(Modules::indexLanguage);
}

// Mirroring flips whatever layout is there, so it may run only when the direction changes. Going
// from English to Arabic, true differs from false and the rows flip once; reopening in Arabic
// compares true with true and leaves them alone; going back to English flips them back.
// rightToLeft_ starts as false, which takes the content's own layout to be left to right.
void MessageSetting::LayRowsFor(int language) {
  const bool rightToLeft = RightToLeft(language);
  const bool mirror = rightToLeft != rightToLeft_;
  rightToLeft_ = rightToLeft;
  // Each row is the parent of its label: in a right-to-left language it reads from the right, the
  // label at the right end and its value at the left.
  const TextRef* labels[] = {&textLanguage, &textBGMusic,     &textAGMusic, &textLevelEffect,
                             &textSkyEffect, &textSensitivity, &textCompetitor, &textLocation, &textReminders, &textCurvedWorld, &textControls};
  for (const TextRef* label : labels) {
    engine::ui::Text* text = label->Get();
    if (!text) continue;
    // Alignment is set outright and not flipped, so repeating it on each call does no harm.
    text->SetAlignment(rightToLeft ? engine::text::TextAnchor::MiddleRight : engine::text::TextAnchor::MiddleLeft);
    engine::GameObject* row = text->Owner().Parent();
    if (!mirror || !row) continue;
    // The direct children are mirrored, the label among them, and what lies deeper moves with its
    // parent. Each label in the list needs a row of its own: two labels under one parent would
    // flip that row twice and leave it unchanged.
    for (size_t i = 0; i < row->ChildCount(); ++i)
      if (auto* rect = row->GetChild(i)->GetComponent<engine::ui::RectTransform>()) MirrorAcross(*rect);
  }
}

// Reads the current values from Modules and changes none of them, so it can be repeated at will.
void MessageSetting::ShowValues() {
  const int language = Modules::indexLanguage;
  SetLangText(valueLanguage, AllLanguages::listLangShort);
  if (engine::ui::Image* flag = iconFlag.Get()) {
    // The flag list is filled by the content; a short list keeps the picture the box has.
    if (SpriteHandle sprite = LanguageAssets::Flag(language)) flag->SetSprite(std::move(sprite));
  }
  SetLangText(valueVolumeBG, OnOff(Modules::volumeBackground));
  SetLangText(valueVolumeAT, OnOff(Modules::volumeAction));
  SetLangText(valueReducedEffect, EffectLevel(Modules::reducedEffect));
  SetLangText(valueSkyEffect, OnOff(Modules::skyEffect));
  // As with the switches, only 1 selects the country label; other values show the friend label.
  SetLangText(valueCountryEnemy, Modules::countryEnemy == 1 ? AllLanguages::menuCountry : AllLanguages::menuFriend);
  SetLangText(valueLocation, OnOff(Modules::allowLocation));
  SetLangText(valueReminders, OnOff(Modules::allowReminders));
  SetLangText(valueCurvedWorld, OnOff(Modules::curvedWorld));
  // Showing the saved value is not a change by the player: nothing is saved again.
  if (engine::ui::Slider* slider = sliderSensitivity.Get())
    slider->SetValueWithoutNotify(static_cast<float>(Modules::valueSensitivity) / 100.0f);
}

// Call this after the Modules field has its new value, as the handlers do.
void MessageSetting::Save() { Modules::SaveSettingValue(); }

// The settings box stays open underneath; while the list is active, Update leaves the back key to
// it. The list is activated before it gets its trigger and its message, and StartShowMessage then
// builds its rows.
void MessageSetting::ButtonLanguageClick() {
  PlayButtonSound();
  engine::GameObject* list = listLanguages.Get();
  if (!list) {
    engine::Log::Warning("the settings box has no language list to open");
    return;
  }
  list->SetActive(true);
  if (auto* animator = list->GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
  list->SendMessage("StartShowMessage");
}

void MessageSetting::ButtonControlsClick() {
  PlayButtonSound();
  engine::GameObject* page = controlsBox.Get();
  if (!page) {
    engine::Log::Warning("the settings box has no controls page to open");
    return;
  }
  page->SetActive(true);
  if (auto* animator = page->GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
  page->SendMessage("StartShowMessage");
}

// The new value is stored before any music is touched, because both steps below depend on it: the
// restarted loop and the world camera's source, whose volume becomes exactly 0 or 1.
void MessageSetting::ButtonVolumeBGClick() {
  PlayButtonSound();
  Modules::volumeBackground = Toggled(Modules::volumeBackground);
  SetLangText(valueVolumeBG, OnOff(Modules::volumeBackground));
  Save();
  // The music restarts on the main page's camera, where it always plays, at the new volume.
  if (engine::GameObject* page = Modules::containMainGame.Get(); page && Modules::audioBackgrond)
    if (engine::GameObject* camera = page->Find(kCameraName))
      Modules::PlayAudioClipLoop(Modules::audioBackgrond, camera->GetTransform());
  // Music that the run put on the world's camera (the bonus road's) follows the switch too.
  if (engine::GameObject* world = engine::Engine::Get().Find(kCameraName, true))
    if (auto* source = world->GetComponent<engine::AudioSource>())
      source->SetVolume(static_cast<float>(Modules::volumeBackground));
}

// The button sound is requested while the old setting still stands, before the switch changes.
void MessageSetting::ButtonVolumeATClick() {
  PlayButtonSound();
  Modules::volumeAction = Toggled(Modules::volumeAction);
  SetLangText(valueVolumeAT, OnOff(Modules::volumeAction));
  Save();
}

void MessageSetting::ButtonReducedEffects() {
  PlayButtonSound();
  Modules::reducedEffect = NextReducedEffect(Modules::reducedEffect);
  SetLangText(valueReducedEffect, EffectLevel(Modules::reducedEffect));
  Save();
}

void MessageSetting::SliderSensitivity(float value) {
  // A NaN would pass through the clamp unchanged, and converting it to int is undefined, so
  // non-finite values are dropped here.
  if (!std::isfinite(value)) return;
  // Clamping comes first, so the result stays within 0 to 100: 0.237 gives 24 and 1.4 gives 100.
  // Under the default rounding mode an exact half goes to the even number, so 0.125 gives 12.
  const int sensitivity = static_cast<int>(std::nearbyint(std::clamp(value, 0.0f, 1.0f) * 100.0f));
  if (sensitivity == Modules::valueSensitivity) return;  // a drag within one step changes nothing
  Modules::valueSensitivity = sensitivity;
  // The sensitivity is put to use after the field is set, since the call takes no argument.
  Modules::UpdateValueSensitivity();
  Save();
}

void MessageSetting::ButtonCountryEnemy() {
  PlayButtonSound();
  Modules::countryEnemy = Toggled(Modules::countryEnemy);
  SetLangText(valueCountryEnemy, Modules::countryEnemy == 1 ? AllLanguages::menuCountry : AllLanguages::menuFriend);
  Save();
}

void MessageSetting::ButtonLocation() {
  PlayButtonSound();
  Modules::allowLocation = Toggled(Modules::allowLocation);
  SetLangText(valueLocation, OnOff(Modules::allowLocation));
  Save();
  engine::Engine& engine = engine::Engine::Get();
  // The device is told of both answers, and before the country finder is messaged, so that a
  // lookup starts with location already enabled. Without a finder the choice is still saved.
  engine.GetDevice().SetLocationEnabledByUser(Modules::allowLocation == 1);
  if (Modules::allowLocation != 1) return;
  if (engine::GameObject* finder = engine.Find(kCountryPlayerName, true))
    finder->SendMessage("StartLocating");
}

void MessageSetting::ButtonReminders() {
  PlayButtonSound();
  Modules::allowReminders = Toggled(Modules::allowReminders);
  SetLangText(valueReminders, OnOff(Modules::allowReminders));
  Save();
  // Switching on needs nothing more here than the saved value; only switching off has a pending
  // reminder to cancel.
  if (Modules::allowReminders == 1) return;
  if (engine::GameObject* reminder = engine::Engine::Get().Find(kCallNotificationsName, true))
    reminder->SendMessage("CancelReminder");
}

// Looks the object up on first need and keeps it in curvedWorld for later presses. If the camera
// or its child is not found the reference stays unset, the result is null, and the next press
// searches again.
engine::GameObject* MessageSetting::CurvedWorldObject() {
  if (!curvedWorld) {
    if (engine::GameObject* camera = engine::Engine::Get().Find(kCameraName, true))
      curvedWorld = camera->Find(kCurvedWorldName);
  }
  return curvedWorld.Get();
}

void MessageSetting::ButtonCurvedWorld() {
  PlayButtonSound();
  Modules::curvedWorld = Toggled(Modules::curvedWorld);
  SetLangText(valueCurvedWorld, OnOff(Modules::curvedWorld));
  // Saved before the object is looked up, so the choice is kept even when there is nothing to
  // switch.
  Save();
  if (engine::GameObject* bending = CurvedWorldObject())
    bending->SetActive(Modules::curvedWorld == 1);
  else
    engine::Log::Warning("the settings box found no world-bending object; the switch applies at the next start");
}

// StartShowMessage hides this button when no privacy page is offered.
void MessageSetting::ButtonPrivacyPolicy() {
  PlayButtonSound();
  OpenOutsideAddress(PrivacyPolicyAddress(StateSettings()), "privacy-policy", kSettingPrivacyLink);
}

// Nothing is saved on the way out because each handler has already saved its own change.
void MessageSetting::ButtonQuitGame() {
  PlayButtonSound();
  engine::Log::Info("the player quits the game from the settings box");
  engine::Engine::Get().RequestQuit();
}

void MessageSetting::ButtonCloseMessage() {
  if (closing_) return;
  PlayButtonSound();
  // Set before the closing clip starts: the box stays active while the clip plays, and this keeps
  // a second press or the back key from firing the trigger again.
  closing_ = true;
  if (auto* animator = Owner().GetComponent<engine::Animator>(); animator && animator->Controller())
    animator->SetTrigger("TriClose");
  else
    Owner().SetActive(false);  // nothing else would hide a box without its closing clip
}

// Clears closing_ here as well as in StartShowMessage, so a box that is merely activated again
// still accepts its close button.
void MessageSetting::OnEnable() {
  closing_ = false;
  BackKeyRouter::Opened(Owner());
}

void MessageSetting::OnDisable() { BackKeyRouter::Closed(Owner()); }

void MessageSetting::Update() {
  if (closing_) return;
  // The language list or the controls page over the box takes the back key for itself.
  if (listLanguages && listLanguages->ActiveSelf()) return;
  if (controlsBox && controlsBox->ActiveSelf()) return;
  // Asked for last, so the box does not take a press while a screen opened over it is active or
  // while it is closing.
  if (BackKeyRouter::TakeBackKey(Owner())) ButtonCloseMessage();
}

}  // namespace game
