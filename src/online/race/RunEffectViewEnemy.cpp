#include "online/race/RunEffectViewEnemy.h"

#include "platform/ui/Sprite.h"
#include "state/AllLanguages.h"
#include "ui/language/LanguageAssets.h"

namespace game {

void RunEffectViewEnemy::BindMethods(engine::MethodTable& t) {
  t.Bind<&RunEffectViewEnemy::ResetView>("ResetView");
  t.Bind<&RunEffectViewEnemy::HideEffect>("HideEffect");
}

void RunEffectViewEnemy::ResetView() {
  CancelInvoke("HideEffect");
  showing_ = false;
  // The opponent's picture shows from the race's first moment.
  Owner().SetActive(true);
  if (textMessage) textMessage->Owner().SetActive(false);
  if (engine::ui::Image* image = imageShowLive.Get()) {
    image->SetSprite(nullptr);
    image->SetColor({0.15f, 0.15f, 0.2f, 1});
  }
}

void RunEffectViewEnemy::ShowLive(const std::shared_ptr<engine::render::Texture>& picture) {
  engine::ui::Image* image = imageShowLive.Get();
  if (!image || !picture) return;
  image->SetSprite(engine::ui::Sprite::WholeTexture(picture));
  image->SetColor({1, 1, 1, 1});
}

void RunEffectViewEnemy::StartView(const RaceResult& result) {
  if (showing_) return;
  showing_ = true;
  mesWin = result.win;
  stringTitle = result.stringTitle;
  bonusCoins = result.bonusCoins;
  Owner().SetActive(true);
  if (engine::ui::Text* text = textMessage.Get()) {
    text->Owner().SetActive(true);
    text->SetText(result.win ? "YOU\nWIN" : "YOU\nLOSE");
    text->SetColor(result.win ? colorWin : colorLose);
  }
  Modules::PlayAudioClipFree(result.win ? Modules::audioBonusText : Modules::audioColliderDie, false);
  Invoke("HideEffect", kEffectSeconds);
}

void RunEffectViewEnemy::HideEffect() {
  if (!showing_) return;
  showing_ = false;
  Owner().SetActive(false);
  // A winner's hero stops where it is; a loser's has already crashed.
  if (mesWin && Modules::mainCharacter) Modules::mainCharacter->SendMessage("SetStopGame");
  if (engine::GameObject* box = resultOnlineBox.Get()) {
    box->SetActive(true);
    box->SendMessage("ShowMessageBox");
  }
  Modules::startViewOnline = false;
}

}  // namespace game
