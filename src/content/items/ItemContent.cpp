#include "content/items/ItemContent.h"

#include "content/LoadingScene.h"
#include "content/hero/HeroContent.h"
#include "content/items/GoalItemContent.h"
#include "content/items/ItemDecorators.h"
#include "content/items/ItemEffects.h"
#include "content/items/ItemIcons.h"
#include "content/items/ItemPools.h"
#include "content/track/TrackContent.h"
#include "platform/core/Engine.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/render/MeshRenderer.h"
#include "runner/hero/CheckUseSkis.h"
#include "runner/hero/HeroController.h"
#include "runner/items/ItemEffectLinks.h"
#include "runner/items/MagnetController.h"
#include "runner/hero/PlaySparksSkis.h"
#include "runner/hero/SkisController.h"
#include "state/Modules.h"
#include "ui/hero/AddChangeMesh.h"
#include "ui/hero/ChangeMeshHoverboard.h"

namespace game {
namespace {

void AddMagnet(engine::GameObject* model, TypeMagnet type) {
  if (!model || model->GetComponent<MagnetController>()) return;
  model->AddComponent<MagnetController>()->typeMagnet = type;
}

void DecorateBoards(engine::Engine& engine) {
  for (const ObjectRef& board : Modules::listSkisUse) {
    if (!board) continue;
    AddMagnet(board.Get(), TypeMagnet::hoverboard);
    if (board->GetComponent<PlaySparksSkis>()) continue;
    auto* sparks = board->AddComponent<PlaySparksSkis>();
    sparks->parLeft = items::MakeBoardSparks(engine, *board, true);
    sparks->parRight = items::MakeBoardSparks(engine, *board, false);
  }
}

// What the boards look like, by code: the carried boards take the look of the board in use.
engine::GameObject* BoardLookTemplate(engine::Engine& engine) {
  engine::GameObject* look = engine.CreateObject("ChangeMeshHoverboard", &engine.TemplateRoot());
  auto* change = look->AddComponent<ChangeMeshHoverboard>();
  for (const ObjectRef& board : Modules::listSkisUse) {
    const auto* skis = board ? board->GetComponent<SkisController>() : nullptr;
    const auto* renderer = board ? board->GetComponent<engine::render::MeshRenderer>() : nullptr;
    if (skis && renderer) change->listHoverboard.push_back({skis->idSkis, renderer->mesh, renderer->material});
  }
  return look;
}

// The board carried on the back while none is ridden, and the hero's own effects.
void DecorateHeroes(engine::Engine& engine) {
  engine::GameObject* boardLook = nullptr;
  const engine::GameObject* firstBoard = Modules::listSkisUse.empty() ? nullptr : Modules::listSkisUse[0].Get();
  const auto* boardRenderer = firstBoard ? firstBoard->GetComponent<engine::render::MeshRenderer>() : nullptr;
  for (const ObjectRef& hero : Modules::listHeroUse) {
    if (!hero) continue;
    if (!hero->GetComponent<CheckUseSkis>()) {
      auto* check = hero->AddComponent<CheckUseSkis>();
      check->boneControllSkis = hero->FindDescendant("BoardBone");
      if (engine::GameObject* spine = hero->FindDescendant("Spine"); spine && boardRenderer) {
        engine::GameObject* carried = engine.CreateObject("SkisBack", spine);
        // Small and slung across the back, tilted, so the follow camera still sees the whole figure
        // round it; full size it stood up as a slab that hid the hero.
        carried->GetTransform().SetLocalPosition({0.02f, 0.16f, -0.27f});
        carried->GetTransform().SetLocalEulerAngles({-90, 0, 40});
        carried->GetTransform().SetLocalScale({0.36f, 0.36f, 0.36f});
        carried->AddComponent<engine::render::MeshRenderer>(boardRenderer->mesh, boardRenderer->material);
        carried->SetLayer(hero->Layer());
        if (!boardLook) boardLook = BoardLookTemplate(engine);
        carried->AddComponent<AddChangeMesh>()->objectCheck = boardLook;
        check->meshShowSkis = carried;
      }
    }
    if (!hero->GetComponent<ItemEffectLinks>()) {
      items::MakeHeroEffects(engine, *hero);
      auto* links = hero->AddComponent<ItemEffectLinks>();
      links->parSpeedFly = hero->Find(items::kParSpeedFlyName);
      links->parSkisCollider = hero->Find(items::kParSkisColliderName);
      links->parReborn = hero->Find(items::kParRebornName);
    }
  }
}

}  // namespace

void InstallItemDecorators() { SetTrackPieceDecorator(items::DecoratePiece); }

void BuildItemContent(engine::Engine& engine) {
  BuildHeroContent(engine);

  engine::GameObject* pool = Modules::poolOthers.Get();
  if (!pool) pool = engine.Find(kPoolOthersName, true);
  if (!pool) {
    pool = engine.CreateObject(kPoolOthersName);
    engine.DontDestroyOnLoad(pool);
  }
  Modules::poolOthers = pool;
  items::BuildItemPool(engine, *pool);

  // The bonus road's pieces are ground, not pieces the decorator sees: they get their fall here,
  // in the templates and in any segment the pool has built already.
  if (engine::GameObject* templates = engine.TemplateRoot().Find(kTrackTemplatesName))
    items::DecorateRoadPieces(*templates);
  if (engine::GameObject* segments = Modules::poolTerrains.Get()) items::DecorateRoadPieces(*segments);

  AddMagnet(Modules::itemMagnet.Get(), TypeMagnet::magnet);
  AddMagnet(Modules::itemShoeLeft.Get(), TypeMagnet::sneaker);
  AddMagnet(Modules::itemShoeRight.Get(), TypeMagnet::sneaker);
  DecorateBoards(engine);
  DecorateHeroes(engine);
  items::PublishItemIcons();
  BuildGoalItemContent(engine);
}

}  // namespace game
