#pragma once
// Calls from the hero's collisions and power-ups out to the camera, the pick-ups and their effects
// pool, the timer panels and pop-ups of the HUD, the chaser, the main page and the race manager.
// Each call skips what is absent.
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "state/Enums.h"

namespace game {

class HeroController;

// ---- the main camera ----
engine::GameObject* FindMainCamera();
void CameraResetTimeFollow();
void CameraSetTimeFollow(float timeFollow);
void CameraShake(float seconds, float strength);
void CameraResetDeltaPoint();
void CameraAddDeltaPoint(const engine::Vector3& addMore);
// The camera follows another object (the hero again when target is null).
void CameraFollowObject(engine::GameObject* target);

// ---- pick-ups ----
// What the hero needs from a touched pick-up.
struct TouchedItem {
  bool valid = false;  // the object carries pick-up data
  TypeItems typeItem = TypeItems::coin;
  std::string valueText;
  int indexText = -1;
  engine::GameObject* pointFllow = nullptr;
  bool pulledByMagnet = false;  // a magnet is already pulling this coin
};
TouchedItem ReadTouchedItem(const engine::GameObject& object);
// Resets the pick-up data of the object (no effect on other objects).
void ResetTouchedItem(engine::GameObject& object);

// ---- the shared effects pool (Modules::poolOthers) ----
void PlayEatEffect(bool coin, const engine::Vector3& at);
void ResetFloatingItems();

// ---- the HUD ----
// Opens the timer panel of the item, or restarts the one that runs.
void OpenItemTimer(TypeItems kind, int iconIndex);
// Closes every timer panel of the item; handleContent also ends the item on the hero. False when
// no panel times it.
bool CloseItemTimer(TypeItems kind, bool handleContent);
// Whether a timer panel of the item is open.
bool ItemTimerRunning(TypeItems kind);
// A "+amount" pop-up under Modules::containEffectAddPoint, living 0.3 s.
void ShowAddPointPopup(int amount);
// Shows text on the object's text widget.
void SetObjectText(engine::GameObject* object, const std::string& text);

// ---- the chaser, the main page and the race ----
void ChaserSetNearFar(const HeroController& hero, bool newPointX);
void ChaserShowMesh(const HeroController& hero);
void StopRecording();
void CancelRaceRoom();

}  // namespace game
