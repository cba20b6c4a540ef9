#pragma once
// The one process-wide holder of game state: wallet and records, settings, the run in progress,
// power-up flags and durations, tuning constants, server links and the scene references that
// components publish at creation. Every component reads and writes these members directly.
//
// Where its functions live:
//   Modules.cpp       The members' definitions and their defaults
//   ModulesLoad.cpp   The load at start-up: every saved value, read once per launch
//   ModulesSave.cpp   The save operations: one per persisted member, each durable at once
//   ModulesRun.cpp    The run lifecycle: reset before each run, continue, first-crash gift and end of run
//   ModulesSound.cpp  One-shot sounds from the shared pool and the looping music
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSourcePool.h"
#include "platform/core/GameObject.h"
#include "platform/core/Math.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/device/Clock.h"
#include "state/Enums.h"

namespace engine::ui {
struct Sprite;
}

namespace game {

using SpriteHandle = std::shared_ptr<const engine::ui::Sprite>;
using SpriteList = std::vector<SpriteHandle>;
using ObjectRef = engine::Ref<engine::GameObject>;
using ObjectRefList = std::vector<ObjectRef>;
using StringList = std::vector<std::string>;
using FloatList = std::vector<float>;
using FloatRange = engine::Vector2;  // x minimum, y maximum

// Server addresses come from the settings "score.server" and "promotion.server".
std::string ScoreServerLink(std::string_view path);
std::string PromotionServerLink(std::string_view path);

}  // namespace game

#include "state/ModulesFields.h"

namespace game {

class Modules {
 public:
  Modules() = delete;

#define GAME_DECLARE_MODULES_FIELD(type, name, value) static inline type name = value;
  GAME_MODULES_FIELDS(GAME_DECLARE_MODULES_FIELD)
#undef GAME_DECLARE_MODULES_FIELD

  // ---- shared functions ----
  // The duration range of a power-up at its upgrade level, in seconds.
  static FloatRange GetTimeItemUse(TypeItems type);
  // Whole seconds as physics steps, rounded up.
  static int SecondsToTimePerFrame(int seconds);
  // Digits without validation: each character adds its offset from '0'; wraps around like uint32.
  static int IntParseFast(std::string_view text);
  // Copies the item template onto the hero's bone that its placement for codeHero names.
  static engine::GameObject* SetModelUseItem(engine::Transform& hero, std::string_view codeHero,
                                             const engine::GameObject* itemTemplate, std::string name,
                                             bool useScale);
  static void RemoveModelUseItem(engine::Transform& hero, std::string_view name);
  static engine::GameObject* HideModelUseItem(engine::Transform& hero, std::string_view name);
  static void SetLayer(engine::GameObject& object, std::string_view layerName, bool includeChildren);
  // The change of both minimum swipe distances that the swipe sensitivity asks for.
  static int SensitivitySwipeOffset();
  // Tells the main page to apply the swipe sensitivity to its distances.
  static void UpdateValueSensitivity();
  // A one-shot sound on the first free source of audioSource; coin sounds are thinned and rise in pitch.
  static void PlayAudioClipFree(const engine::AudioClipHandle& clip, bool coin);
  // Music: a looping source on the transform's object, at the music volume.
  static void PlayAudioClipLoop(const engine::AudioClipHandle& clip, engine::Transform& transform);
  // The coin sound's pitch for a coin at engine time now, or a negative value when it is dropped.
  static float NextCoinPitch(double now);
  // Re-reads the server links from the settings (the process may start before the settings exist).
  static void RefreshServerLinks();

  // ---- the share reward ----
  // Opens the share of the game through the social controller; its answer unlocks codeHeroReward.
  static void ClickShareFB();
  // True when listHeroUnlock holds codeHeroReward.
  static bool CheckReceivedFB();

  // ---- persistence ----
  static void LoadDataSave();
  // Run before anything is written at start-up: sets the device's scrambling key and, when saved
  // values are there but not one of them verifies under it (a replaced identifier file, another
  // alphabet), keeps the store's rows as they are and runs the session in memory.
  static void GuardSavedProgress();
  static void SaveScore();
  static void SaveCoin();
  static void SaveKey();
  static void SaveSkis();
  static void SaveHeadStart();
  static void SaveScoreBooster();
  static void SaveBodyHero();
  static void SaveSkisHero();
  static void SaveLevelPower();
  static void SaveLevelMagnet();
  static void SaveLevelRocket();
  static void SaveLevelXPoint();
  static void SaveLevelCable();
  static void SaveLevelSkis();
  static void SaveListHeroUnlock();
  static void SaveListSkisUnlock();
  static void SaveSettingValue();
  static void SaveCheckLanguage();
  static void SaveRateGame();
  static void SaveCheckInviteFB();
  static void SaveBonusFacebook();
  static void SaveBonusWinFirst();
  static void SaveGameGuide();
  static void SaveNetworkNamePlay();
  static void SaveNetworkNameRoom();
  static void SaveDataMissions();
  static void SaveDataChallenge();
  static void SaveDataMissionsOld();
  static void SaveDataChallengeOld();
  static void SaveIndexTypeTerrain();
  static void SaveIndexRunTerrain();
  static void SavePointRunTerrain();
  static void SavePointHeroTerrain();
  static void SaveCodeRunTerrain();
  // Reward clocks: six integer keys prefix + "Year" … "Second".
  static void SaveNewDateTime(std::string_view prefix);
  static engine::LocalDateTime LoadOldDateTime(std::string_view prefix);

  // ---- adverts ----
  // Counts an end of run; every timeShowInterstitial-th shows a full-screen advert if one is loaded.
  static void CheckShowAds();
  // Grants what the watched video was for (itemBonusViewAds "Skis" or "Key") and saves it; returns
  // the number granted (0 for any other kind).
  static int RewardKeysSkis(engine::Random& random);

  // ---- run lifecycle ----
  static void ResetGame();
  static void RebornGame();
  static bool HandleReborn();
  static void ShowBonusFirst();
  static void HandleGameOver();
  static void UpdateIndexRunTerrain();
  // Stores a track position (scene, slot, first segment depth, hero ground height) and the codes
  // of the shown segments; a negative slot stores nothing.
  static void SaveRunTerrainPoint(const engine::Vector4& point, const std::string& codes);
  static void SetAllowHoverbike(bool allow);
  // Keys the next continue of this run costs: 2 to the power timeSaveMe, saturating.
  static long long ContinueCost();
};

// Restores every member of Modules, and the save layer's scrambling key, to the fresh defaults.
void ResetModules();

}  // namespace game
