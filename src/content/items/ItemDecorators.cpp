#include "content/items/ItemDecorators.h"

#include <vector>

#include "content/items/ItemModels.h"
#include "content/sound/GameSounds.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "runner/obstacles/BarrierController.h"
#include "runner/obstacles/BarrierInformation.h"
#include "runner/obstacles/BonusRoadDown.h"
#include "runner/items/ItemInformation.h"
#include "runner/items/MoveToMagnet.h"
#include "state/GameLayers.h"

namespace game::items {
namespace {

using track::Piece;
using track::PieceKind;

// How often each pick-up shows where the track places one; the coins standing in for it fill the
// place otherwise.
int ItemPercentShow(TypeItems kind) {
  switch (kind) {
    case TypeItems::key:
    case TypeItems::mysteryBox:
    case TypeItems::balloon: return 50;
    case TypeItems::jetpack:
    case TypeItems::hoverboard: return 60;
    case TypeItems::sneaker:
    case TypeItems::magnet:
    case TypeItems::trampoline:
    case TypeItems::xpoint:
    case TypeItems::roadBonus: return 70;
    default: return 100;  // coins, goal items, bonus boxes, gates and tunnel markers always show
  }
}

float ItemSpin(TypeItems kind) {
  switch (kind) {
    case TypeItems::trampoline:  // a pad on the ground
    case TypeItems::startTunner:
    case TypeItems::endTunner:
    case TypeItems::challenge: return 0;  // a letter keeps its face to the hero, so it reads
    case TypeItems::balloon: return 30;
    default: return 50;
  }
}

void UseModel(engine::GameObject* model, std::shared_ptr<engine::render::Mesh> mesh) {
  if (!model || !mesh) return;
  if (auto* renderer = model->GetComponent<engine::render::MeshRenderer>()) {
    renderer->mesh = std::move(mesh);
    renderer->SetMaterial(ItemMaterial());
  }
}

void CollectColliders(engine::GameObject& object, std::vector<engine::Collider*>& out) {
  if (auto* collider = object.GetComponent<engine::Collider>()) out.push_back(collider);
  for (size_t i = 0; i < object.ChildCount(); ++i) CollectColliders(*object.GetChild(i), out);
}

void DecorateObstacle(engine::GameObject& root, const Piece& piece, engine::GameObject* substitute) {
  auto* controller = root.AddComponent<BarrierController>();
  controller->lengthBarrier = piece.size;
  controller->objectOther = substitute;
  controller->percentShow = substitute ? 60 : 100;
  if (piece.kind == PieceKind::TrainMoving) {
    // Comes towards the hero once within rangeRunObj, blowing its horn as it nears.
    controller->speedMove = -0.15f;
    controller->audioHorn = sound::GameSounds::Get().horn;
    controller->percentPlay = 70;
    controller->listLights = root.Find("Lights");
  }
  const int barrierLayer = engine::Engine::Get().LayerIndex(kLayerBarrier);
  std::vector<engine::Collider*> colliders;
  CollectColliders(root, colliders);
  for (engine::Collider* collider : colliders) {
    engine::GameObject& part = collider->Owner();
    if (part.Layer() != barrierLayer || part.GetComponent<BarrierInformation>()) continue;
    auto* information = part.AddComponent<BarrierInformation>();
    information->parentBarrier = &root;
    switch (piece.kind) {
      case PieceKind::BarrierLow: information->typeFalling = TypeFalling::front; break;  // tripped over
      case PieceKind::BarrierHigh: information->typeFalling = TypeFalling::back; break;
      case PieceKind::TrainParked:
      case PieceKind::TrainMoving:
      case PieceKind::TrainRamp:
        information->typeFalling = TypeFalling::back;
        information->supportSkis = true;  // a board rides along a train's side
        // The hero climbs a ramp train to run on its roof: clearing must never pull it away.
        information->neverDestroy = piece.kind == PieceKind::TrainRamp;
        break;
      default: break;
    }
  }
}

void DecorateCoin(engine::GameObject& coin) {
  auto* item = coin.AddComponent<ItemInformation>();
  item->typeItem = TypeItems::coin;
  engine::GameObject* mesh = coin.GetChild(0);
  item->meshShow = mesh;
  UseModel(mesh, CoinModel());
  // Carried from the start, idle: a magnet's pull then adds nothing to the coin during a run.
  coin.AddComponent<MoveToMagnet>()->SetEnabled(false);
  // Room for the sparkles the coin takes in as it is revealed.
  ReserveChildSlot(coin);
}

void DecorateItem(engine::GameObject& object, const Piece& piece, engine::GameObject* substitute) {
  const TypeItems kind = piece.kind == PieceKind::BonusBox ? TypeItems::boxBonus : piece.item;
  auto* item = object.AddComponent<ItemInformation>();
  item->typeItem = kind;
  item->objectOther = substitute;
  item->percentShow = ItemPercentShow(kind);
  item->speedRotate = ItemSpin(kind);
  engine::GameObject* model = object.Find("Model");
  item->meshShow = model;
  UseModel(model, ItemModel(kind));
  if (kind == TypeItems::nextGate) {
    engine::GameObject* point = engine::Engine::Get().CreateObject("PointFollow", &object);
    point->GetTransform().SetLocalPosition({0, 2, 0});
    item->pointFllow = point;
  }
}

}  // namespace

void ReserveChildSlot(engine::GameObject& object) { object.ReserveChildren(object.ChildCount() + 2); }

void DecoratePiece(engine::GameObject& object, const Piece& piece, engine::GameObject* substitute) {
  switch (piece.kind) {
    case PieceKind::BarrierLow:
    case PieceKind::BarrierHigh:
    case PieceKind::TrainParked:
    case PieceKind::TrainRamp:
    case PieceKind::TrainMoving: DecorateObstacle(object, piece, substitute); break;
    case PieceKind::CoinLine:
    case PieceKind::CoinArc: DecorateCoin(object); break;
    case PieceKind::Item:
    case PieceKind::BonusBox: DecorateItem(object, piece, substitute); break;
    case PieceKind::Tunnel: break;  // part of the ground
  }
}

void DecorateRoadPieces(engine::GameObject& root) {
  if (root.Name() == track::kRoadPieces) {
    for (size_t i = 0; i < root.ChildCount(); ++i) {
      engine::GameObject* piece = root.GetChild(i);
      if (piece->GetComponent<BonusRoadDown>()) continue;
      piece->AddComponent<BonusRoadDown>()->parentTran = piece;
    }
    return;
  }
  for (size_t i = 0; i < root.ChildCount(); ++i) DecorateRoadPieces(*root.GetChild(i));
}

}  // namespace game::items
