// The chain itself: reset, laying a segment, moving the chain each frame, the speed ramp.
#include "track/TerrainController.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "state/RunStats.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainInformation.h"

namespace game {
namespace {

void SetShown(const ObjectRef& object, bool shown) {
  if (object) object->SetActive(shown);
}

float DepthOf(const TerrainInformation& segment) { return segment.Owner().GetTransform().Position().z; }

}  // namespace

void TerrainController::VisitRefs(engine::RefVisitor& visitor) {
  visitor(listShowTerrain, poolTerrains);
  visitor(effectAvatar, containEffectAvatar);
}

void TerrainController::Awake() {
  Pool();
  originMaxShowFront = maxShowTerrainFront;
  originMaxShowBack = maxShowTerrainBack;
  // The chain never holds more than the bonus count; reserving keeps laying free of allocation.
  listShowTerrain.reserve(static_cast<size_t>(std::max(originMaxShowFront, originMaxShowBack) + 2));
  listCodeTerrain.reserve(128);
}

CreatePoolTerrains* TerrainController::Pool() {
  if (!poolTerrains && Modules::poolTerrains) poolTerrains = Modules::poolTerrains->GetComponent<CreatePoolTerrains>();
  return poolTerrains.Get();
}

int TerrainController::SceneCodeCount(int scene) const {
  const CreatePoolTerrains* pool = poolTerrains.Get();
  if (!pool || scene < 0 || scene >= static_cast<int>(pool->listUseTerrain.size())) return 0;
  return static_cast<int>(pool->listUseTerrain[static_cast<size_t>(scene)].listTerrain.size());
}

TerrainInformation* TerrainController::DefaultInstance(int scene, int slot) const {
  if (slot < 0 || slot >= SceneCodeCount(scene)) return nullptr;
  return poolTerrains->listUseTerrain[static_cast<size_t>(scene)].listTerrain[static_cast<size_t>(slot)].Get();
}

void TerrainController::HideChain() {
  for (const auto& segment : listShowTerrain)
    if (segment) segment->Owner().SetActive(false);
  listShowTerrain.clear();
}

void TerrainController::ResetTerrain() {
  useRaceDraws_ = false;
  LayFromResumePoint();
}

void TerrainController::ResetTerrainOnSeed(uint64_t seed) {
  raceDraws_.Seed(seed);
  useRaceDraws_ = true;
  LayFromResumePoint();
}

void TerrainController::LayFromResumePoint() {
  CancelInvoke("UpdateSpeedBack");
  CancelInvoke("UpdateSpeedMap");
  oldIndexScenesNow = -1;
  SetShown(Modules::panelFakeCity, true);
  maxShowTerrainFront = originMaxShowFront;
  maxShowTerrainBack = originMaxShowBack;

  indexScenesNow = Modules::indexTypeTerrain;
  runCodeTerrain = Modules::indexRunTerrain;
  pointCodeTerrain = Modules::pointRunTerrain;
  runFront = 1;
  listCodeTerrain = Modules::listCodeTerrain;

  // A saved scene that the pool no longer has (the content changed between versions) would lay
  // nothing at all: start the first normal scene from its beginning instead.
  HideChain();
  Stats().BreakSegments();
  if (!Pool()) {
    engine::Log::Error("the segment chain has no segment pool; the track stays empty");
    return;
  }
  if (SceneCodeCount(indexScenesNow) == 0 || runCodeTerrain < 0) {
    int fallback = listIndexScenesNormal.empty() ? 0 : listIndexScenesNormal.front();
    engine::Log::Warningf("saved track position (scene %d, slot %d) is not in the pool; starting scene %d",
                          indexScenesNow, runCodeTerrain, fallback);
    indexScenesNow = fallback;
    runCodeTerrain = 0;
    pointCodeTerrain = 0;
    listCodeTerrain.clear();
  }

  for (int i = 0; i < maxShowTerrainFront; ++i) AddNewTerrain(i != 0);
  Invoke("UpdateSpeedMap", timeChangeSpeed);
}

engine::Random& TerrainController::LayDraws() { return useRaceDraws_ ? raceDraws_ : engine::Engine::Get().Rand(); }

bool TerrainController::IsSlotReserved(int candidate, int slot, int count) const {
  // The slots the chain lays next, wrapped as AddNewTerrain wraps them: an alternate taken from
  // one of them would be shown twice when its own slot comes round.
  bool tutorial = Modules::gameGuide == "YES";
  int next = slot;
  for (int k = 0; k < maxShowTerrainFront; ++k) {
    if (next == candidate) return true;
    ++next;
    if (next >= count) next = 0;
    if (tutorial && next >= maxShowTerrainFront) next = 0;
  }
  return false;
}

TerrainInformation* TerrainController::FindHiddenAlternate(std::string_view code, int slot, int count) const {
  auto suitable = [&](int candidate) -> TerrainInformation* {
    TerrainInformation* instance = DefaultInstance(indexScenesNow, candidate);
    if (!instance || instance->Owner().ActiveSelf() || instance->codeTerrain != code) return nullptr;
    return IsSlotReserved(candidate, slot, count) ? nullptr : instance;
  };
  for (int candidate = 0; candidate < slot; ++candidate)
    if (TerrainInformation* found = suitable(candidate)) return found;
  for (int candidate = slot + maxShowTerrainFront; candidate < count; ++candidate)
    if (TerrainInformation* found = suitable(candidate)) return found;
  return nullptr;
}

TerrainInformation* TerrainController::ChooseAlternate(TerrainInformation& defaultInstance, int slot, int count) {
  const StringList& alternates = defaultInstance.listTerrainRan;
  int choice = -1;
  if (!listCodeTerrain.empty()) {
    // Reproducing a saved chain: the first saved code is consumed whether or not it is an alternate.
    size_t separator = listCodeTerrain.find(';');
    std::string_view first = std::string_view(listCodeTerrain).substr(0, separator);
    for (size_t i = 0; i < alternates.size(); ++i)
      if (alternates[i] == first) {
        choice = static_cast<int>(i);
        break;
      }
    std::string_view chosen = choice >= 0 ? std::string_view(alternates[static_cast<size_t>(choice)]) : "";
    if (separator == std::string::npos)
      listCodeTerrain.clear();
    else
      listCodeTerrain.erase(0, separator + 1);
    return choice >= 0 ? FindHiddenAlternate(chosen, slot, count) : nullptr;
  }
  // The first segment of an empty chain is laid around the hero's own spot: the slot's own design
  // is the one made to stand there.
  if (listShowTerrain.empty()) return nullptr;
  engine::Random& random = LayDraws();
  int draw = random.Range(0, 100);
  if (alternates.empty() || draw >= defaultInstance.percentRan) return nullptr;
  // The draw is among the alternates that can be laid now: one shown in the chain or kept for the
  // slots laid next would only fall back to the default and bring the slot cycle back.
  int usable = 0;
  for (const std::string& code : alternates)
    if (FindHiddenAlternate(code, slot, count)) ++usable;
  if (usable == 0) return nullptr;
  choice = random.Range(0, usable);
  for (const std::string& code : alternates)
    if (TerrainInformation* found = FindHiddenAlternate(code, slot, count))
      if (choice-- == 0) return found;
  return nullptr;
}

void TerrainController::TurnRewind(bool handleSafe) {
  runCodeTerrain = static_cast<int>(listShowTerrain.size());
  std::reverse(listShowTerrain.begin(), listShowTerrain.end());
  CancelInvoke("UpdateSpeedBack");
  Modules::speedGame = oldSpeedGame;
  Modules::startBonusRoad = true;
  runFront = 1;
  AddNewTerrain(handleSafe);
  if (showBonusRoadBanner) showBonusRoadBanner();
}

void TerrainController::AddNewTerrain(bool handleSafe) {
  if (!Pool()) {
    engine::Log::Error("the segment chain has no segment pool; nothing is laid");
    return;
  }
  int count = SceneCodeCount(indexScenesNow);
  if (runCodeTerrain < count && runCodeTerrain < 0) {
    TurnRewind(handleSafe);
    return;
  }
  if (runCodeTerrain >= count) {
    if (Modules::useBonus) return;  // a bonus road runs out
    runCodeTerrain = 0;
  }
  if (Modules::gameGuide == "YES" && runCodeTerrain >= maxShowTerrainFront) runCodeTerrain = 0;

  int slot = runCodeTerrain;
  int advance = runFront >= 1 ? 1 : -1;
  TerrainInformation* segment = DefaultInstance(indexScenesNow, slot);
  if (!segment) {
    engine::Log::Errorf("track scene %d has no segment for slot %d; the slot is skipped", indexScenesNow, slot);
    runCodeTerrain += advance;
    return;
  }
  if (runFront >= 1)
    if (TerrainInformation* alternate = ChooseAlternate(*segment, slot, count)) segment = alternate;

  for (const auto& shown : listShowTerrain)
    if (shown.Get() == segment) {
      // Only a scene shorter than the chain gets here; laying the segment again would tear a hole.
      engine::Log::Errorf("segment \"%s\" (scene %d, slot %d) is already in the chain; not laid twice",
                          segment->codeTerrain.c_str(), indexScenesNow, slot);
      runCodeTerrain += advance;
      return;
    }

  float z = pointCodeTerrain;
  if (!listShowTerrain.empty()) {
    const TerrainInformation& last = *listShowTerrain.back();
    z = DepthOf(last) + static_cast<float>(runFront) * 0.5f * last.lengthTerrain +
        static_cast<float>(runFront) * 0.5f * segment->lengthTerrain;
  }
  engine::GameObject& object = segment->Owner();
  object.GetTransform().SetPosition(engine::Vector3(0, 0, z));
  object.SetActive(true);
  segment->Restart(handleSafe);
  listShowTerrain.emplace_back(segment);
  runCodeTerrain += advance;
  ++Stats().segmentsLaid;
  // The bonus road is a fixed coin run, the same on every visit; only the normal track's
  // stretches count as repeated ones.
  if (std::find(listIndexScenesBonus.begin(), listIndexScenesBonus.end(), indexScenesNow) != listIndexScenesBonus.end())
    Stats().BreakSegments();
  else
    Stats().NoteSegment(segment->codeTerrain);
  if (Modules::startViewOnline) Stats().NoteRaceSegment(segment->codeTerrain);
}

void TerrainController::LateUpdate() {
  if (Modules::statusGame == StatusGame::over && !Modules::runGameOverEffect) RunKnockBack();
  RunChain(engine::Engine::Get().Time().deltaTime);
}

void TerrainController::RunKnockBack() {
  // An empty chain (the end of a bonus road) has nothing to knock back.
  if (listShowTerrain.empty() || !listShowTerrain.front()) return;
  if (!Modules::getPointFirst) {
    Modules::getPointFirst = true;
    pointFirst = DepthOf(*listShowTerrain.front());
  }
  for (const auto& segment : listShowTerrain)
    if (segment) segment->Owner().GetTransform().Translate(engine::Vector3(0, 0, speedEffect));
  if (DepthOf(*listShowTerrain.front()) > pointFirst + distanEffect) Modules::runGameOverEffect = true;
}

void TerrainController::RunChain(float frameTime) {
  if (Modules::statusGame != StatusGame::play && Modules::statusGame != StatusGame::bonusEffect) return;
  // The world stands still under the bonus overlay until the hero has dropped back.
  if (Modules::panelBGEffectBonus && Modules::panelBGEffectBonus->ActiveSelf() && !Modules::runAffterDownBonus)
    return;
  if (listShowTerrain.empty()) return;

  float step = numEditSpeed * Modules::speedGame * Modules::speedAddMoreUse * frameTime;
  engine::Vector3 move(0, 0, -static_cast<float>(runFront) * step);
  for (const auto& segment : listShowTerrain)
    if (segment) segment->Owner().GetTransform().Translate(move);
  TakeOutOne();
  if (Modules::gameGuide != "YES" && runFront >= 0) CountScore(step);
}

void TerrainController::TakeOutOne() {
  if (listShowTerrain.empty()) return;
  TerrainInformation* first = listShowTerrain.front().Get();
  bool takeOut = false;
  if (runFront >= 1) {
    takeOut = first && DepthOf(*first) <= -0.5f * first->lengthTerrain - destanShowMore;
  } else {
    const TerrainInformation* last = listShowTerrain.back().Get();
    takeOut = last && DepthOf(*last) >= -destanShowMore;
  }
  if (!takeOut) return;
  first->Owner().SetActive(false);
  listShowTerrain.erase(listShowTerrain.begin());
  AddNewTerrain(true);
}

void TerrainController::UpdateSpeedMap() {
  if (Modules::statusGame == StatusGame::play) {
    // The ramp steps past the ceiling once, then clamps and stops until the next reset.
    if (Modules::speedGame > Modules::maxSpeedGame) {
      Modules::speedGame = Modules::maxSpeedGame;
      return;
    }
    Modules::speedGame += stepSpeedMove;
  }
  Invoke("UpdateSpeedMap", timeChangeSpeed);
}

}  // namespace game
