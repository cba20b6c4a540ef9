#include "content/items/ItemPools.h"

#include <vector>

#include "content/items/ItemDecorators.h"
#include "content/items/ItemEffects.h"
#include "content/items/ItemModels.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/MeshRenderer.h"
#include "runner/items/HighItemsController.h"
#include "runner/items/ItemInformation.h"
#include "runner/items/MoveToMagnet.h"
#include "platform/particles/ParticleEmitter.h"

namespace game::items {
namespace {

// The power-ups that may hang beside a coin row in the air. Jetpacks and hoverbikes come only from a
// trampoline jump.
constexpr TypeItems kAirPowerUps[] = {TypeItems::magnet,  TypeItems::magnet,    TypeItems::sneaker,
                                      TypeItems::sneaker, TypeItems::xpoint,    TypeItems::xpoint,
                                      TypeItems::jetpack, TypeItems::hoverbike, TypeItems::key,
                                      TypeItems::mysteryBox};

engine::GameObject* AirObject(engine::Engine& engine, engine::GameObject& holder, const char* name, TypeItems kind,
                              std::shared_ptr<engine::render::Mesh> mesh) {
  engine::GameObject* object = engine.CreateObject(name, &holder, false);
  auto* item = object->AddComponent<ItemInformation>();
  item->typeItem = kind;
  item->heightItem = true;
  engine::GameObject* model = engine.CreateObject(kind == TypeItems::coin ? "Mesh" : "Model", object);
  model->AddComponent<engine::render::MeshRenderer>(std::move(mesh), ItemMaterial());
  item->meshShow = model;
  ReserveChildSlot(*object);
  return object;
}

void WarmUp(const ObjectRefList& objects) {
  for (const auto& object : objects) {
    if (!object) continue;
    object->SetActive(true);
    object->SetActive(false);
  }
}

}  // namespace

void BuildItemPool(engine::Engine& engine, engine::GameObject& pool) {
  if (pool.GetComponent<HighItemsController>()) return;
  auto* controller = pool.AddComponent<HighItemsController>();

  engine::GameObject* coins = engine.CreateObject("AirCoins", &pool);
  for (int i = 0; i < kAirCoinCount; ++i) {
    engine::GameObject* coin = AirObject(engine, *coins, "AirCoin", TypeItems::coin, CoinModel());
    // A flying hero's pick-up volume is twice as wide: a generous trigger keeps the rows easy to take.
    auto* trigger = coin->AddComponent<engine::SphereCollider>();
    trigger->SetRadius(0.8f);
    trigger->SetTrigger(true);
    coin->AddComponent<MoveToMagnet>()->SetEnabled(false);  // idle until a magnet pulls the coin
    controller->listCoins.emplace_back(coin);
  }
  engine::GameObject* items = engine.CreateObject("AirItems", &pool);
  for (TypeItems kind : kAirPowerUps) {
    engine::GameObject* item = AirObject(engine, *items, "AirItem", kind, ItemModel(kind));
    auto* trigger = item->AddComponent<engine::BoxCollider>();
    trigger->SetSize({1.6f, 2, 1.6f});
    trigger->SetTrigger(true);
    controller->listItems.emplace_back(item);
  }

  // Each air object joins the physics world on its first showing: let that happen now, while the
  // pool is built, rather than in a flight.
  WarmUp(controller->listCoins);
  WarmUp(controller->listItems);

  engine::GameObject* effects = engine.CreateObject("Effects", &pool);
  for (int i = 0; i < kCoinSparkleCount; ++i) controller->listParCoins.emplace_back(MakeCoinSparkle(engine, effects));
  for (int i = 0; i < kEatCoinEffectCount; ++i)
    controller->listParEatCoins.emplace_back(MakeEatEffect(engine, effects, true));
  for (int i = 0; i < kEatItemEffectCount; ++i)
    controller->listParEatItems.emplace_back(MakeEatEffect(engine, effects, false));
  // Each emitter sizes its particle store when first played: do it now rather than in a run.
  std::vector<engine::ParticleEmitter*> emitters;
  effects->GetComponentsInChildren(emitters, true);
  for (engine::ParticleEmitter* emitter : emitters) {
    if (!emitter->IsActiveAndEnabled()) continue;
    emitter->Play();
    emitter->Stop(true);
  }
}

}  // namespace game::items
