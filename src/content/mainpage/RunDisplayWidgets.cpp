#include "content/mainpage/RunDisplayWidgets.h"

#include <memory>

#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "content/mainpage/GoalPanels.h"
#include "content/ui/BoxAnimation.h"
#include "online/race/RunEffectViewEnemy.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "ui/boxes/DeactiveMessageBox.h"
#include "ui/pages/PageMainGame.h"
#include "ui/widgets/TextEllipsis.h"

namespace game {
namespace {

using engine::Color;
using mainpage::At;
using mainpage::Fill;
using mainpage::kWhite;
using mainpage::kGold;
using mainpage::kChip;
using mainpage::kLime;
using engine::text::TextAnchor;


void BuildScoreToBeat(engine::Engine& engine, engine::GameObject* layer, PageMainGame& page) {
  engine::GameObject* panel = mainpage::Picture(engine, "PanelHighScoreNow", layer, At({0, 1}, {92, -96}, {168, 56}),
                                                MainPageIcon::RoundedFace, kChip);
  // The no-avatar picture until the opponent's own arrives.
  mainpage::Picture(engine, "Avatar", panel, At({0, 0.5f}, {6, 0}, {44, 44}), MainPageIcon::Avatar, kWhite);
  // Name and points right of the picture; a long name is cut to its line with an ellipsis.
  engine::ui::Text* name = mainpage::Caption(engine, "TextHighScore", panel, {{0, 0.5f}, {1, 1}, {0, 0.5f}, {56, 0}, {-62, 0}},
                                             14, TextAnchor::MiddleLeft, kGold, AllLanguages::playHighScore[0], false);
  name->Owner().AddComponent<TextEllipsis>();
  page.textHighScore = mainpage::Caption(engine, "TextPointsToGo", panel, {{0, 0}, {1, 0.5f}, {0, 0.5f}, {56, 0}, {-62, 0}},
                                         18, TextAnchor::MiddleLeft, kWhite, "", false);
  page.textHighScore->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  page.textHighScore->SetBestFit(true, 10, 18);
  panel->SetActive(false);
  page.panelHighScoreNow = panel;

  // The race's live picture of the opponent takes the same corner, one and a half times its size, with
  // the race's result written over it.
  engine::GameObject* view = mainpage::Plain(engine, "PanelViewEnemy", layer, At({0, 1}, {52, -150}, {96, 126}),
                                             {1, 1, 1, 0.85f});
  auto* effect = view->AddComponent<RunEffectViewEnemy>();
  engine::GameObject* live = mainpage::Plain(engine, "ImageLive", view, At({0.5f, 0.5f}, {0, 0}, {90, 120}),
                                             {0.15f, 0.15f, 0.2f, 1});
  effect->imageShowLive = live->GetComponent<engine::ui::Image>();
  effect->backMessage = mainpage::Plain(engine, "BackMessage", view, At({0.5f, 0.5f}, {0, 0}, {96, 74}), {0.02f, 0.03f, 0.08f, 0.82f});
  effect->backMessage->SetActive(false);
  effect->textMessage = mainpage::Caption(engine, "TextMessage", view, Fill(), 26, TextAnchor::MiddleCenter, kWhite, "");
  effect->textMessage->Owner().SetActive(false);
  view->SetActive(false);
  page.panelViewEnemy = view;
}

void BuildGuide(engine::Engine& engine, engine::GameObject* layer, PageMainGame& page) {
  // Room for a hint of two lines above the arrow; a long one shrinks to fit.
  engine::GameObject* guide = mainpage::Rect(engine, "PanelGameGuide", layer, At({0.5f, 0.5f}, {0, 170}, {440, 190}));
  engine::ui::Text* hint = mainpage::Caption(engine, "TextGuide", guide, {{0, 0.4f}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}},
                                             34, TextAnchor::MiddleCenter, kWhite, AllLanguages::playSwipeLeft[0]);
  hint->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  hint->SetBestFit(true, 16, 34);
  mainpage::Picture(engine, "ArrowGuide", guide, At({0.5f, 0.2f}, {0, 0}, {80, 60}), MainPageIcon::Arrow, kLime);
  mainpage::Picture(engine, "IconItemBuy", guide, At({0.5f, 0.2f}, {90, 0}, {48, 48}), MainPageIcon::Board, kWhite);
  guide->SetActive(false);
  page.panelGameGuide = guide;
}

// The bonus-road flash: the runner waits for its "Show" state by name.
engine::ControllerHandle BonusFlashController() {
  constexpr float kGrow = 0.3f, kShrink = 0.3f;
  static const engine::ControllerHandle controller = ScaleBoxController(
      ScaleBoxStates{"BGEffectBonusRoadHidden", "BGEffectBonusRoadOpen", "BGEffectBonusRoadShow",
                     "BGEffectBonusRoadClose"},
      {{0, {0.2f, 0.2f, 1}}, {kGrow, {1, 1, 1}}}, kShrink, {0.2f, 0.2f, 1});
  return controller;
}

void BuildEffectPanels(engine::Engine& engine, engine::GameObject* layer, PageMainGame& page) {
  const auto overlay = [&](const char* name, const Color& color) {
    engine::GameObject* panel = mainpage::Plain(engine, name, layer, Fill(), color);
    panel->SetActive(false);
    return panel;
  };
  page.panelCrackGlass = overlay("PanelCrackGlass", {0.85f, 0.92f, 1, 0.35f});
  // The bonus road's flash: it grows over the screen, holds while the road is laid behind it
  // ("BGEffectBonusRoadShow", which the runner waits for), and shrinks away on "TriClose".
  engine::GameObject* flash = overlay("PanelBGEffectBonus", {1, 0.92f, 0.6f, 0.85f});
  flash->AddComponent<engine::Animator>()->SetController(BonusFlashController());
  flash->AddComponent<DeactiveMessageBox>();
  page.panelBGEffectBonus = flash;
}

}  // namespace

void BuildRunDisplay(engine::Engine& engine, engine::GameObject& canvas, PageMainGame& page) {
  engine::GameObject* layer = mainpage::Rect(engine, kRunDisplayName, &canvas, Fill());
  page.containUIPlay = layer;

  // Behind every in-run widget: presses here are swipes and double taps.
  engine::GameObject* surface = mainpage::Plain(engine, kPlaySurfaceName, layer, Fill(), {0, 0, 0, 0}, true);
  auto* listener = surface->AddComponent<engine::ui::PointerListener>();
  listener->onDown.AddMethod(&page, "InputButtonDown");
  listener->onHeld.AddMethod(&page, "InputButtonStay");
  listener->onUp.AddMethod(&page, "InputButtonUp");
  page.touchSurface = listener;

  // The score (seven digits), the multiplier left of it and the coins below, top right (the rects
  // are pinned by their top-right corners).
  engine::GameObject* score = mainpage::Picture(engine, "ScorePanel", layer, At({1, 1}, {-96, -38}, {180, 52}),
                                                MainPageIcon::RoundedFace, kChip);
  page.textScorePlay = mainpage::Caption(engine, "TextScorePlay", score, Fill(), 32, TextAnchor::MiddleCenter, kWhite,
                                         "0000000");
  page.textXPointPlay = mainpage::Caption(engine, "TextXPointPlay", layer, At({1, 1}, {-282, -42}, {56, 44}), 28,
                                          TextAnchor::MiddleCenter, kLime, "x1");
  engine::GameObject* coins = mainpage::Picture(engine, "CoinPanel", layer, At({1, 1}, {-70, -94}, {128, 44}),
                                                MainPageIcon::RoundedFace, kChip);
  mainpage::Picture(engine, "Icon", coins, At({0, 0.5f}, {22, 0}, {32, 32}), MainPageIcon::Coin, kWhite);
  page.textCoinPlay = mainpage::Caption(engine, "TextCoinPlay", coins, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {16, 0}, {-40, 0}},
                                        26, TextAnchor::MiddleCenter, kGold, "0");

  // Pause, top left (shown while the pause box exists).
  engine::GameObject* pause = mainpage::FaceButton(engine, "ButtonPause", layer, At({0, 1}, {32, -38}, {48, 48}),
                                                   kChip, &page, "ButtonPauseGameClick");
  mainpage::Picture(engine, "Icon", pause, At({0.5f, 0.5f}, {0, 0}, {30, 30}), MainPageIcon::Pause, kWhite);
  page.buttonPause = pause;

  BuildScoreToBeat(engine, layer, page);
  BuildGuide(engine, layer, page);
  BuildEffectPanels(engine, layer, page);
  BuildGoalPanels(engine, layer, page);

  // Near the top: where the track shows the passing effect when the run overtakes an opponent.
  mainpage::Rect(engine, kContainEffectAvatarName, layer, At({0.5f, 1}, {0, -200}, {0, 0}));
}

engine::GameObject* PassingEffectTemplate(engine::Engine& engine) {
  constexpr const char* kName = "EffectAvatar";
  engine::GameObject& templates = engine.TemplateRoot();
  if (engine::GameObject* built = templates.Find(kName)) return built;
  engine::GameObject* effect = mainpage::Picture(engine, kName, &templates, At({0.5f, 0.5f}, {0, 0}, {220, 56}),
                                                 MainPageIcon::RoundedFace, {0.09f, 0.52f, 0.23f, 0.9f});
  mainpage::Picture(engine, "Avatar", effect, At({0, 0.5f}, {6, 0}, {44, 44}), MainPageIcon::Avatar, kWhite);
  mainpage::Caption(engine, "TextHighScore", effect, {{0, 0}, {1, 1}, {0, 0.5f}, {56, 0}, {-60, 0}}, 18,
                    TextAnchor::MiddleLeft, kWhite, "", false)
      ->Owner()
      .AddComponent<TextEllipsis>();
  return effect;
}

}  // namespace game
