// The distance score and the ladder of opponents' scores that the player passes one by one.
#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "track/ScoreText.h"
#include "track/TerrainController.h"

namespace game {
namespace {

constexpr double kEffectGap = 0.2;  // seconds between two passing effects or two picture requests
constexpr int kPictureSide = 128;   // opponents' pictures are cut to at most this many pixels

void SetText(engine::GameObject* widget, std::string_view text) {
  if (!widget) return;
  if (engine::ui::Text* label = widget->GetComponent<engine::ui::Text>())
    if (label->GetText() != text) label->SetText(text);
}

void SetPicture(engine::GameObject* widget, const std::shared_ptr<const engine::ui::Sprite>& picture) {
  if (!widget) return;
  if (engine::ui::Image* image = widget->GetComponent<engine::ui::Image>()) image->SetSprite(picture);
}

engine::GameObject* PanelChild(const char* name) {
  return Modules::panelHighScoreNow ? Modules::panelHighScoreNow->Find(name) : nullptr;
}

double Now() { return engine::Engine::Get().Time().time; }

// The picture an opponent shows until its own arrives.
std::shared_ptr<const engine::ui::Sprite> PlaceholderAvatar() { return Modules::iconAvatarNull; }

}  // namespace

void TerrainController::CountScore(float step) {
  Modules::scorePlayer += step * pointBySpeed * static_cast<float>(Modules::xPointPlayer);
  FormatScoreText(Modules::scorePlayer, textBuffer_, sizeof textBuffer_);
  SetText(Modules::textScorePlay.Get(), textBuffer_);
  UpdateLadder();
}

void TerrainController::ShowPointsToGo() {
  FormatPointsText(static_cast<double>(Modules::totalScoreNow) - Modules::scorePlayer, textBuffer_,
                   sizeof textBuffer_);
  SetText(Modules::textHighScore.Get(), textBuffer_);
}

void TerrainController::UpdateLadder() {
  engine::GameObject* panel = Modules::panelHighScoreNow.Get();
  if (!panel || !panel->ActiveSelf()) return;
  bool passed = Modules::scorePlayer >= Modules::totalScoreNow;
  if (!passed) {
    ShowPointsToGo();
    return;
  }

  engine::GameObject* avatar = panel->Find("Avatar");
  engine::GameObject* nameLabel = panel->Find("TextHighScore");
  std::shared_ptr<const engine::ui::Sprite> picture;
  if (engine::ui::Image* image = avatar ? avatar->GetComponent<engine::ui::Image>() : nullptr) picture = image->GetSprite();

  FloatList& scores = Modules::fbHighScore;
  StringList& names = Modules::fbNameEnemy;
  StringList& addresses = Modules::fbAvatarEnemy;
  if (scores.empty()) {
    CreateEffectAvatar(picture, AllLanguages::playHighScore[Modules::indexLanguage]);
    panel->SetActive(false);
    return;
  }

  // The panel's label may hold the name cut to the panel's width: the effect gets the whole name
  // (the target is the last entry) and cuts it to its own width.
  std::string passedName;
  if (names.size() == scores.size())
    passedName = engine::text::ToUpperUtf8(names.back());
  else if (engine::ui::Text* label = nameLabel ? nameLabel->GetComponent<engine::ui::Text>() : nullptr)
    passedName = label->GetText();
  CreateEffectAvatar(picture, passedName);
  if (scores.size() < 2) {
    panel->SetActive(false);
  } else {
    // The entry before the last becomes the target; the three lists go in step, but a short one
    // (a friend without a picture address) must not be read past its end.
    size_t next = scores.size() - 2;
    SetPicture(avatar, PlaceholderAvatar());
    LoadImage(next < addresses.size() ? addresses[next] : std::string("Null"));
    SetText(nameLabel, next < names.size() ? engine::text::ToUpperUtf8(names[next]) : std::string());
    Modules::totalScoreNow = scores[next];
  }
  scores.pop_back();
  if (!names.empty()) names.pop_back();
  if (!addresses.empty()) addresses.pop_back();
}

void TerrainController::CreateEffectAvatar(const std::shared_ptr<const engine::ui::Sprite>& picture, std::string_view name) {
  double now = Now();
  if (now - oldTimeEffect < kEffectGap) return;
  oldTimeEffect = now;
  if (!effectAvatar || !containEffectAvatar) {
    engine::Log::Warning("the passing effect has no template or parent; none is shown");
    return;
  }
  engine::Engine& engine = engine::Engine::Get();
  engine::GameObject* effect = engine.Instantiate(*effectAvatar, containEffectAvatar.Get(), false);
  effect->GetTransform().SetLocalPosition(engine::Vector3(0, 0, 0));
  SetPicture(effect->Find("Avatar"), picture);
  SetText(effect->Find("TextHighScore"), name);
  effect->SetActive(true);
  engine.Destroy(effect, 1);
}

void TerrainController::LoadImage(std::string address) {
  double now = Now();
  if (now - oldTimeLoad < kEffectGap) return;  // the placeholder stays
  oldTimeLoad = now;
  if (address == "Null" || !fetchPicture) return;
  StartRoutine(fetchPicture(std::move(address), [this](std::shared_ptr<const engine::render::Texture> texture) {
    ShowOpponentPicture(texture);
  }));
}

void TerrainController::ShowOpponentPicture(const std::shared_ptr<const engine::render::Texture>& texture) {
  if (!texture || texture->Width() <= 0 || texture->Height() <= 0) return;
  engine::ui::Rect rect{0, 0, static_cast<float>(std::min(texture->Width(), kPictureSide)),
                static_cast<float>(std::min(texture->Height(), kPictureSide))};
  SetPicture(PanelChild("Avatar"), engine::ui::Sprite::Create(texture, rect, engine::Vector2(0, 0)));
}

}  // namespace game
