#include "ui/hud/PlaybackControls.h"

#include <algorithm>
#include <cmath>

#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"
#include "state/AllLanguages.h"
#include "ui/boxes/MessageBoxCalls.h"

namespace game {

namespace {
constexpr engine::Color kChosenSpeed{0.1f, 0.45f, 0.18f, 1};  // white on it stays readable
constexpr engine::Color kOtherSpeed{0.05f, 0.1f, 0.22f, 0.85f};
}  // namespace

void PlaybackControls::Start() {
  UpdateLanguages();
  ShowChoices();
}

void PlaybackControls::UpdateLanguages() {
  SetLangText(textTitle, AllLanguages::replayTitle);
  SetLangText(textFinished, AllLanguages::replayFinished);
  SetLangText(textLeave, leaveToMenu ? AllLanguages::replayMenu : AllLanguages::replayClose);
}

void PlaybackControls::ClickPause() {
  if (finished_) return;
  paused_ = !paused_;
  ShowChoices();
}

void PlaybackControls::SetSpeed(size_t index) {
  speed_ = std::min(index, kPlaybackSpeeds.size() - 1);
  ShowChoices();
}

void PlaybackControls::ReadKeys(const engine::input::InputSystem& input) {
  using engine::input::Key;
  if (input.GetKeyDown(Key::Space)) ClickPause();
  if (input.GetKeyDown(Key::Alpha1)) SetSpeed(0);
  if (input.GetKeyDown(Key::Alpha2)) SetSpeed(1);
  if (input.GetKeyDown(Key::Alpha3)) SetSpeed(2);
  if (input.GetKeyDown(Key::Alpha4)) SetSpeed(3);
  // Leaving by key as well as by the end panel's button: Enter once it has ended, the back key at
  // any time (paused frames read it here; the playback hands over presses it kept from the game).
  if ((finished_ && input.GetKeyDown(Key::Enter)) || input.BackKeyDown()) leaveAsked_ = true;
}

void PlaybackControls::Show(float progress, bool finished) {
  progress = std::clamp(progress, 0.0f, 1.0f);
  if (std::fabs(progress - shownProgress_) > 1e-4f) {
    shownProgress_ = progress;
    if (auto* rect = barFill ? barFill->GetComponent<engine::ui::RectTransform>() : nullptr)
      rect->SetAnchorMax({progress, 1});
  }
  if (finished != finished_) {
    finished_ = finished;
    if (finished_) paused_ = false;
    if (endPanel) endPanel->SetActive(finished_);
    ShowChoices();
  }
}

void PlaybackControls::ShowChoices() {
  if (iconPause) iconPause->SetActive(!paused_);
  if (iconResume) iconResume->SetActive(paused_);
  const std::array<engine::ui::Image*, 4> faces{faceSpeedHalf.Get(), faceSpeed1.Get(), faceSpeed2.Get(), faceSpeed4.Get()};
  for (size_t i = 0; i < faces.size(); ++i)
    if (faces[i]) faces[i]->SetColor(i == speed_ ? kChosenSpeed : kOtherSpeed);
}

}  // namespace game
