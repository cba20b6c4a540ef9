/*
 * Puts together the stage and canvas on which a new best score is celebrated. BuildHighScorePage
 * finds the camera object, adds the page component to it, lays out the scenery around one point,
 * kShowPoint, and hands the page the points where the hero's walk begins and ends. The canvas
 * comes last and needs the page component, because its texts are stored there and its presses call
 * the page's methods by name.
 */
#include "content/pages/HighScorePage.h"

#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "content/mesh/Shapes.h"
#include "content/pages/PageStage.h"
#include "content/track/Palette.h"
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Text.h"
#include "ui/widgets/EffectUpScore.h"
#include "state/AllLanguages.h"
#include "state/GameLayers.h"
#include "ui/pages/PageHighScore.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector3;
using mainpage::At;
using engine::text::TextAnchor;
using track::Hex;

// Far below the track, apart from the other pages' stages.
constexpr Vector3 kStage{0, -3000, 200};
// The stand, carpet, rays and confetti are placed from this point, so moving it moves the set
// together; the camera is placed from kStage and stays.
constexpr Vector3 kShowPoint = kStage + Vector3(0, 0, 6.5f);
constexpr float kCarpetLength = 16;
constexpr Color kBackground{0.16f, 0.08f, 0.3f, 1};

void BuildCarpet(engine::Engine& engine, engine::GameObject& root) {
  // The carpet starts at the show point and runs 16 away from the camera, so its middle lies 8
  // further on; sinking it 0.05, half its thickness, brings its top level with the show point.
  const Vector3 middle = kShowPoint + Vector3(0, -0.05f, kCarpetLength / 2);
  engine::GameObject* carpet = pages::Model(engine, "Carpet", &root,
                                            mesh::Box({1.7f, 0.1f, kCarpetLength}, Hex(0xc0392b)), pages::StageMaterial());
  carpet->GetTransform().SetLocalPosition(middle);
  carpet->SetLayer(engine.LayerIndex(kLayerTerrain));
  // The collider has the size of the drawn box and must change with it; the gold edges below have
  // none and are trim.
  carpet->AddComponent<engine::BoxCollider>()->SetSize({1.7f, 0.1f, kCarpetLength});
  // Half the carpet is 0.85 wide, so edges 0.1 wide centred at 0.9 start exactly at its border;
  // being 0.02 thicker, they stand 0.01 proud of it.
  for (float side : {-0.9f, 0.9f}) {
    engine::GameObject* edge = pages::Model(engine, "CarpetEdge", &root,
                                            mesh::Box({0.1f, 0.12f, kCarpetLength}, Hex(0xf1c40f)), pages::StageMaterial());
    edge->GetTransform().SetLocalPosition(middle + Vector3(side, 0, 0));
  }
}

void BuildConfetti(engine::Engine& engine, engine::GameObject& root) {
  engine::GameObject* object = engine.CreateObject("Confetti", &root);
  object->GetTransform().SetLocalPosition(kShowPoint + Vector3(0, 7, 2));
  // Half a turn about x turns the emitter upside down, so the pieces head for the stage from 7
  // above.
  object->GetTransform().SetLocalEulerAngles({180, 0, 0});
  engine::ParticleEmitterSettings s;
  s.looping = true;
  s.playOnEnable = true;
  s.duration = 2;
  s.emissionRate = 26;
  // At 26 a second and at most 3.5 seconds of life, about 91 pieces are alive at once, so the cap
  // of 96 does not cut the flow; raise it along with the rate or the life.
  s.maxParticles = 96;
  s.startLifetime = {2.5f, 3.5f};
  s.startSpeed = {0.6f, 1.6f};
  s.startSize = {0.1f, 0.18f};
  s.colorOverLife = engine::ColorGradient({{0, Hex(0xffd84a)}, {0.3f, Hex(0xff7eb6)}, {0.6f, Hex(0x6ee7ff)},
                                           {1, Color{0.6f, 1, 0.4f, 0}}});
  s.shape = engine::EmitterShape::Cone;
  s.radius = 4;
  s.angle = 20;
  s.gravity = 0.6f;
  s.worldSpace = true;
  s.additive = false;
  object->AddComponent<engine::ParticleEmitter>()->settings = s;
}

void BuildCanvas(engine::Engine& engine, engine::GameObject& object, PageHighScore& page) {
  engine::GameObject* canvas = pages::PageCanvas(engine, object, kHighScoreCanvas);
  page.textTitleHighScore = mainpage::Caption(engine, "TextTitleHighScore", canvas, At({0.5f, 1}, {0, -92}, {460, 64}),
                                              48, TextAnchor::MiddleCenter, mainpage::kGold,
                                              AllLanguages::otherNewHighScore[0]);
  page.textTitleHighScore->SetBestFit(true, 20, 48);
  page.textTitleHighScore->Owner().AddComponent<engine::ui::Outline>()->SetEffectDistance({2, -2});
  page.textHighScore = mainpage::Caption(engine, "TextHighScore", canvas, At({0.5f, 1}, {0, -170}, {460, 90}), 80,
                                         TextAnchor::MiddleCenter, mainpage::kWhite, "0");
  page.textHighScore->SetBestFit(true, 30, 80);
  page.textHighScore->Owner().AddComponent<EffectUpScore>();
  page.textTapToContinue = mainpage::Caption(engine, "TextTapToContinue", canvas, At({0.5f, 0}, {0, 70}, {440, 52}),
                                             32, TextAnchor::MiddleCenter, mainpage::kWhite,
                                             AllLanguages::otherTapContinue[0]);
  page.textTapToContinue->SetBestFit(true, 16, 32);
  pages::TapSurface(engine, canvas, &page, "TapToContinue");
  // Over the tap surface, so its press is its own.
  engine::GameObject* watch = mainpage::FaceButton(engine, "ButtonWatchRun", canvas, At({0.5f, 0}, {0, 140}, {300, 56}),
                                                   mainpage::kBlue, &page, "WatchReplayClick");
  page.textWatchReplay = mainpage::Caption(engine, "Label", watch, mainpage::Stretch({0.5f, 0.5f}, {0, 0}, {-20, 0}), 24,
                                           TextAnchor::MiddleCenter, mainpage::kWhite, AllLanguages::replayWatch[0]);
  page.textWatchReplay->SetBestFit(true, 12, 24);
  watch->SetActive(false);
  page.buttonWatchReplay = watch;
}

}  // namespace

PageHighScore* BuildHighScorePage(engine::Engine& engine, engine::GameObject& pageRoot) {
  engine::GameObject* object = pageRoot.Find("MainCamera");
  // Checked before anything is made, so a failed call leaves the root as it was.
  if (!object) {
    engine::Log::Error("the high-score page root has no \"MainCamera\" child; the page is not built");
    return nullptr;
  }
  pages::StageCamera(*object, kStage + Vector3(0, 2.4f, 0), 10, kBackground);
  auto* page = object->AddComponent<PageHighScore>();
  page->pointShowHero = kShowPoint;
  // This is 14.5 beyond the show point on a carpet 16 long, so the hero starts 1.5 inside its far
  // end.
  page->pointBeginHero = kShowPoint + Vector3(0, 0, kCarpetLength - 1.5f);
  page->angleBeginHero = {0, 180, 0};  // facing the camera as it walks up

  engine::GameObject* rays = pages::Model(engine, "Rays", &pageRoot, pages::RayBurst(18, 16, Hex(0x3a2470), Hex(0x1a0c36)),
                                          pages::GlowMaterial());
  // At 18 beyond the show point the rays stand 2 behind the end of the carpet, so the walking hero
  // stays in front of them.
  rays->GetTransform().SetLocalPosition(kShowPoint + Vector3(0, 3.5f, 18));
  rays->AddComponent<engine::Animator>()->SetController(pages::TurnController("", 2, 40));
  pages::Stand(engine, &pageRoot, kShowPoint, 1.05f, Hex(0xf7c948), Hex(0xb7861b));
  BuildCarpet(engine, pageRoot);
  BuildConfetti(engine, pageRoot);
  BuildCanvas(engine, *object, *page);
  return page;
}

}  // namespace game
