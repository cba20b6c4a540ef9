/*
 * Finds the camera, main page, chaser, effects pool and HUD panels afresh on each call and hands
 * them a single request. No pointer is cached here: lookups go through Engine::Find, the Modules
 * globals, HighItemsController::Find or a hook, so an object replaced between two calls is picked
 * up by the next one. The timer functions keep no list of their own; the panels under
 * Modules::containMesItems are the record of which items are being timed. Pick-up data travels the
 * other way, copied out of the touched object into a TouchedItem.
 */
#include "runner/hero/HeroCollisionLinks.h"

#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "runner/camera/CameraController.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/HeroLinks.h"
#include "runner/items/HighItemsController.h"
#include "runner/items/ItemInformation.h"
#include "runner/items/MoveToMagnet.h"
#include "state/Modules.h"
#include "ui/hud/HudWidgets.h"
#include "ui/pages/PageMainGame.h"
#include "ui/hud/PanelShowUseItem.h"

namespace game {
namespace {

// A missing camera object and a camera without a CameraController both come out as null, so the
// callers need a single test.
CameraController* Camera() {
  engine::GameObject* camera = FindMainCamera();
  return camera ? camera->GetComponent<CameraController>() : nullptr;
}

// The page is searched for from containMainGame, not engine-wide as in FindMainCamera, although
// both lookups use the name "MainCamera".
PageMainGame* MainPage() {
  if (!Modules::containMainGame) return nullptr;
  engine::GameObject* page = Modules::containMainGame->Find("MainCamera");
  return page ? page->GetComponent<PageMainGame>() : nullptr;
}

// A hook that is set has the last word: even when it returns null, the main page's createEnemyLeft
// is not tried.
engine::GameObject* ChaserOf(const HeroController& hero) {
  if (hero.hooks.enemyLeft) return hero.hooks.enemyLeft();
  PageMainGame* page = MainPage();
  return page ? page->createEnemyLeft.Get() : nullptr;
}

}  // namespace

// ---------------------------------------------------------------- camera

engine::GameObject* FindMainCamera() { return engine::Engine::Get().Find("MainCamera"); }

void CameraResetTimeFollow() {
  if (CameraController* camera = Camera()) camera->ResetTimeFollow();
}

void CameraSetTimeFollow(float timeFollow) {
  if (CameraController* camera = Camera()) camera->SetTimeFollow(timeFollow);
}

void CameraShake(float seconds, float strength) {
  if (CameraController* camera = Camera()) camera->Shake(seconds, strength);
}

void CameraResetDeltaPoint() {
  if (CameraController* camera = Camera()) camera->ResetDeltaPoint();
}

void CameraAddDeltaPoint(const engine::Vector3& addMore) {
  if (CameraController* camera = Camera()) camera->UpdateDeltaPoint(addMore);
}

void CameraFollowObject(engine::GameObject* target) {
  // Null is replaced here, before the controller sees it, so the controller receives null only
  // while there is no main character either.
  if (CameraController* camera = Camera()) camera->SetObjectFollow(target ? target : Modules::mainCharacter.Get());
}

// ---------------------------------------------------------------- pick-ups

TouchedItem ReadTouchedItem(const engine::GameObject& object) {
  // Without ItemInformation the defaults go back, and the default typeItem is coin. Test valid
  // before typeItem, or a plain object passes for a coin.
  TouchedItem touched;
  const auto* item = object.GetComponent<ItemInformation>();
  if (!item) return touched;
  touched.valid = true;
  touched.typeItem = item->typeItem;
  touched.valueText = item->valueText;
  touched.indexText = item->indexText;
  // The result holds a plain pointer, so it must be used before anything can destroy the object it
  // points to.
  touched.pointFllow = item->pointFllow.Get();
  touched.pulledByMagnet = IsPulledByMagnet(object);
  return touched;
}

void ResetTouchedItem(engine::GameObject& object) {
  if (auto* item = object.GetComponent<ItemInformation>()) item->ResetItem();
}

// ---------------------------------------------------------------- effects pool

void PlayEatEffect(bool coin, const engine::Vector3& at) {
  HighItemsController* pool = HighItemsController::Find();
  if (!pool) return;
  if (coin)
    pool->PlayEffectEatCoins(at);
  else
    pool->PlayEffectEatItems(at);
}

void ResetFloatingItems() {
  if (HighItemsController* pool = HighItemsController::Find()) pool->ResetAllItems();
}

// ---------------------------------------------------------------- HUD

void OpenItemTimer(TypeItems kind, int iconIndex) {
  const SpriteList& icons = Modules::listIconItem;
  // An index outside the list yields a null icon instead of a read past the end, and the panel is
  // still requested. With 5 icons, 4 picks the last one, while 5 and -1 both give null.
  const SpriteHandle icon =
      iconIndex >= 0 && static_cast<size_t>(iconIndex) < icons.size() ? icons[static_cast<size_t>(iconIndex)] : nullptr;
  HudWidgets::SetPanelShowItem(kind, icon);
}

bool CloseItemTimer(TypeItems kind, bool handleContent) {
  engine::GameObject* container = Modules::containMesItems.Get();
  if (!container) return false;
  // The loop does not stop at the first match, so two panels for the same kind are both removed;
  // found only records that there was at least one.
  bool found = false;
  for (size_t i = 0; i < container->ChildCount(); ++i) {
    engine::GameObject* child = container->GetChild(i);
    // A panel queued for destruction is still a child of the container but counts as gone. Without
    // this test a panel that is already closing would be removed a second time and reported as
    // found.
    auto* panel = child && !child->IsDestroyQueued() ? child->GetComponent<PanelShowUseItem>() : nullptr;
    if (!panel || panel->codeItemNow != kind) continue;
    panel->RemovePanel(handleContent);
    found = true;
  }
  return found;
}

// Uses the same filter as CloseItemTimer but stops at the first match. A panel that is only
// waiting to be destroyed does not count as running.
bool ItemTimerRunning(TypeItems kind) {
  engine::GameObject* container = Modules::containMesItems.Get();
  if (!container) return false;
  for (size_t i = 0; i < container->ChildCount(); ++i) {
    engine::GameObject* child = container->GetChild(i);
    auto* panel = child && !child->IsDestroyQueued() ? child->GetComponent<PanelShowUseItem>() : nullptr;
    if (panel && panel->codeItemNow == kind) return true;
  }
  return false;
}

void ShowAddPointPopup(int amount) {
  HudWidgets::ShowPanelEffectAddPoint(amount, engine::Vector3(0, 0, 0), Modules::containEffectAddPoint.Get(), 0.3f);
}

void SetObjectText(engine::GameObject* object, const std::string& text) {
  if (!object) return;
  // The search covers the object's children, so a caller may pass the object that holds the
  // widget.
  if (auto* widget = object->GetComponentInChildren<engine::ui::Text>(true)) widget->SetText(text);
}

// ---------------------------------------------------------------- chaser, page, race

void ChaserSetNearFar(const HeroController& hero, bool newPointX) {
  // The chaser is reached by method name only. If SetNearFarPoint is renamed on its side, this
  // string has to change with it, and the compiler will not point it out; the same goes for
  // ShowMesh below.
  if (engine::GameObject* chaser = ChaserOf(hero)) chaser->SendMessage("SetNearFarPoint", newPointX);
}

void ChaserShowMesh(const HeroController& hero) {
  if (engine::GameObject* chaser = ChaserOf(hero)) chaser->SendMessage("ShowMesh");
}

void StopRecording() {
  if (PageMainGame* page = MainPage()) page->ButtonStopRecord();
}

void CancelRaceRoom() {
  if (Modules::networkManager) Modules::networkManager->SendMessage("CancelRoom");
}

}  // namespace game
