#pragma once
// The chain of track segments. The hero stays near depth 0; this moves the few segments of the
// chain towards it at the run's speed once per frame, takes out the rearmost one when it is far
// enough behind and lays the next slot of the scene ahead. It also owns the speed ramp of a run,
// the bonus-road rewind and turn, the knock-back after a fatal crash, the distance score, the
// resume point of the next run and the in-run ladder of opponents' scores.
//
// Where its methods live:
//   TerrainController.cpp        The chain itself
//   TerrainControllerLadder.cpp  The distance score and the ladder of opponents' scores that the …
//   TerrainControllerResume.cpp  The resume point
//   TerrainControllerScenes.cpp  Changing the track scene
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/MethodTable.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"
#include "platform/core/RefVisitor.h"
#include "platform/core/Routine.h"
#include "state/Modules.h"

namespace engine::render {
class Texture;
}
namespace engine::ui {
struct Sprite;
}

namespace game {

class CreatePoolTerrains;
class TerrainInformation;

class TerrainController final : public engine::Component {
  ENGINE_COMPONENT(TerrainController)
 public:
  int indexScenesNow = 0;
  std::vector<int> listIndexScenesNormal;
  std::vector<int> listIndexScenesBonus;
  int maxShowTerrainFront = 4;  // segments kept in the chain
  int maxShowTerrainBack = 4;   // segments laid when a bonus scene starts
  // The chain in the order laid: index 0 is the rearmost in forward running, the last the furthest ahead.
  std::vector<engine::Ref<TerrainInformation>> listShowTerrain;
  // Codes still to be reproduced, joined with ";".
  std::string listCodeTerrain;
  float numEditSpeed = 0.75f;    // world units per second per unit of Modules::speedGame
  float pointBySpeed = 1;        // score points per world unit
  float timeChangeSpeed = 3;     // seconds between steps of the speed ramp
  float stepSpeedMove = 0.001f;  // speed added per step
  float destanShowMore = 15;     // how far behind the hero a segment must be before it is taken out
  ObjectRef effectAvatar;        // passing effect template: children "Avatar" and "TextHighScore"
  ObjectRef containEffectAvatar;
  int originMaxShowFront = 4;
  int originMaxShowBack = 4;
  int runFront = 1;  // 1 forward, -1 rewinding a bonus scene
  int runCodeTerrain = 0;
  float pointCodeTerrain = 0;  // depth at which the first segment of an empty chain is laid
  engine::Ref<CreatePoolTerrains> poolTerrains;
  float oldSpeedGame = 1;
  int oldIndexScenesNow = -1;
  float pointFirst = 0;
  float distanEffect = 3;    // knock-back distance
  float speedEffect = 0.25f;  // knock-back per frame, whatever the frame time
  double oldTimeEffect = 0;
  double oldTimeLoad = 0;

  // The running-surface height under the hero (its GetGroundNear); the content that creates the
  // hero wires it. Unset, the resume height is 0 (the ground).
  std::function<float(engine::GameObject& hero)> groundNearOfHero;
  // Shows the bonus-road banner (the in-run widgets' ShowMessageBonusRoad with 2); wired by the content.
  std::function<void()> showBonusRoadBanner;
  // Fetches a picture by address and hands it to `done` (null on failure); the web layer wires it.
  // Unset, every opponent keeps the placeholder picture.
  using PictureFetch = std::function<engine::Routine(
      std::string address, std::function<void(std::shared_ptr<const engine::render::Texture>)> done)>;
  PictureFetch fetchPicture;

  static void BindMethods(engine::MethodTable& table) {
    table.Bind<&TerrainController::ResetTerrain>("ResetTerrain");
    table.Bind<&TerrainController::AddNewTerrain>("AddNewTerrain");
    table.Bind<&TerrainController::SetBonusScene>("SetBonusScene");
    table.Bind<&TerrainController::SetNewScene>("SetNewScene");
    table.Bind<&TerrainController::GetListCodeTerrainNow>("GetListCodeTerrainNow");
    table.Bind<&TerrainController::UpdateSpeedMap>("UpdateSpeedMap");
    table.Bind<&TerrainController::UpdateSpeedBack>("UpdateSpeedBack");
    table.Bind<&TerrainController::LoadImage>("LoadImage");
  }
  void VisitRefs(engine::RefVisitor& visitor) override;

  void Awake() override;
  void LateUpdate() override;

  // Rebuilds the chain at the saved resume point and starts the speed ramp.
  void ResetTerrain();
  // ResetTerrain for a race: until the next ResetTerrain the chain draws (alternates, scenes) from
  // its own generator started on seed, so two games given the same seed and start lay the same
  // segments whatever else draws in each.
  void ResetTerrainOnSeed(uint64_t seed);
  // Lays the next segment; with handleSafe its objects are re-armed a few per frame.
  void AddNewTerrain(bool handleSafe);
  // Replaces the chain by a bonus scene that stands still, then streams backwards until it turns.
  void SetBonusScene();
  // Replaces the chain by another normal scene: the remembered one after a bonus road, otherwise
  // indexScene, or (negative) a different one drawn at random.
  void SetNewScene(int indexScene);
  // (scene, slot, depth of the first segment, ground height under the hero); leaves the codes of
  // the chain in listCodeTerrain when the chain can be reproduced.
  engine::Vector4 GetPointRunTerrain();
  void GetListCodeTerrainNow();
  void UpdateSpeedMap();
  void UpdateSpeedBack();
  void CreateEffectAvatar(const std::shared_ptr<const engine::ui::Sprite>& picture, std::string_view name);
  void LoadImage(std::string address);

  // The scene's code count and default instance of a slot (null when out of range or unbuilt).
  int SceneCodeCount(int scene) const;
  TerrainInformation* DefaultInstance(int scene, int slot) const;

 private:
  // A race's draws, apart from the engine's: other systems draw at their own times, which would
  // shift the track from one player's game to the other's. Otherwise the engine's.
  engine::Random& LayDraws();
  void LayFromResumePoint();
  engine::Random raceDraws_;
  bool useRaceDraws_ = false;

  CreatePoolTerrains* Pool();
  void HideChain();
  // True when the slot is one of the next maxShowTerrainFront slots the chain will lay from `slot`.
  bool IsSlotReserved(int candidate, int slot, int count) const;
  TerrainInformation* ChooseAlternate(TerrainInformation& defaultInstance, int slot, int count);
  TerrainInformation* FindHiddenAlternate(std::string_view code, int slot, int count) const;
  std::string_view TakeSavedCode();
  void TurnRewind(bool handleSafe);
  void RunKnockBack();
  void RunChain(float frameTime);
  void TakeOutOne();
  void CountScore(float step);
  void UpdateLadder();
  void ShowPointsToGo();
  void ShowOpponentPicture(const std::shared_ptr<const engine::render::Texture>& texture);

  char textBuffer_[32] = {};
  bool warnedNoGroundProbe_ = false;
};

}  // namespace game
