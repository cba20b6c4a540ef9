// The run lifecycle of Modules: reset before each run, continue, first-crash gift and end of run.
//
// The chaser, obstacles and pick-ups, boost buttons, missions and adverts that these steps also
// drive arrive with their own subsystems; each such step is marked where it belongs and is added
// with its component.
#include <algorithm>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/particles/ParticleEmitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/Modules.h"
#include "state/SaveText.h"
#include "state/replay/RunTap.h"
#include "state/RunHooks.h"
#include "state/RunStats.h"

namespace game {
namespace {

void Hide(const ObjectRef& object) {
  if (object) object->SetActive(false);
}

void DestroyChildren(const ObjectRef& container) {
  if (!container) return;
  engine::Engine& engine = engine::Engine::Get();
  for (size_t i = 0; i < container->ChildCount(); ++i) engine.Destroy(container->GetChild(i));
}

void ClearUseFlags() {
  Modules::useSkis = false;
  Modules::usePower = false;
  Modules::useMagnet = false;
  Modules::useRocket = false;
  Modules::useJumper = false;
  Modules::useXPoint = false;
  Modules::useCable = false;
  Modules::useBonus = false;
}

// Leaves the main page for another page root and starts that page's controller.
void OpenPage(const ObjectRef& root, const char* what) {
  if (Modules::containMainGame) Modules::containMainGame->SetActive(false);
  if (!root) {
    engine::Log::Warningf("the %s page is not published; no page opens after the run", what);
    return;
  }
  root->SetActive(true);
  if (engine::GameObject* controller = root->Find("MainCamera"))
    controller->SendMessage("CallStart");
  else
    engine::Log::Warningf("the %s page has no \"MainCamera\" child to start", what);
}

}  // namespace

void Modules::ResetGame() {
  replay::NoteRunReset();
  statusGame = StatusGame::menu;
  startBonusRoad = false;
  speedGame = 0.78f;
  speedAddMoreUse = 1;
  coinPlayer = 0;
  scorePlayer = 0;
  xPointPlayer = 1;
  numberXpoint = 1;
  ClearUseFlags();
  allowUseHoverbike = true;
  distanceEnemy = 1;
  timeSaveMe = 0;
  totalMysteryBox = 0;
  pitchCoin = 0.95f;
  oldTime = 0;
  showScorePlay = false;
  runGameOverEffect = false;
  getPointFirst = false;

  // Missions: re-arming the accepted mission and challenge belongs to the goals.

  Hide(panelCrackGlass);
  if (RunHooks::Wired(RunHooks::restartOpponents, "restartOpponents")) RunHooks::restartOpponents();
  Hide(panelHighScoreNow);
  Hide(panelViewEnemy);
  Hide(panelBonus);
  Hide(panelBGEffectBonus);
  Hide(panelTextEffectBonus);
  Hide(panelTextEffectWinLose);
  Hide(parentResultOnline);

  if (gameGuide == "YES") {
    stepGuide = 0;
    if (panelGameGuide) {
      for (size_t i = 0; i < panelGameGuide->ChildCount(); ++i) panelGameGuide->GetChild(i)->SetActive(true);
      if (engine::GameObject* label = panelGameGuide->Find("TextGuide"))
        if (auto* text = label->GetComponent<engine::ui::Text>()) text->SetText("Swipe left");
      if (engine::GameObject* arrow = panelGameGuide->Find("ArrowGuide"))
        arrow->GetTransform().SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
      if (engine::GameObject* icon = panelGameGuide->Find("IconItemBuy"))
        if (auto* image = icon->GetComponent<engine::ui::Image>()) image->SetEnabled(false);
    }
  }

  DestroyChildren(containButtonBuy);
  DestroyChildren(containMesItems);
  if (textXPointPlay)
    if (auto* text = textXPointPlay->GetComponent<engine::ui::Text>()) text->SetText("x" + std::to_string(xPointPlayer));
  // Coins and power-ups of a flight the run left in the air must not float into the menu.
  if (poolOthers) poolOthers->SendMessage("ResetAllItems");
  // The next run's flights lay their coin rows afresh, not where this run's last row stopped.
  if (poolOthers) poolOthers->SendMessage("RestartStream");

  startViewOnline = false;
}

void Modules::RebornGame() {
  statusGame = StatusGame::play;
  speedAddMoreUse = 1;
  ClearUseFlags();
  distanceEnemy = 2;
  timeSaveMe = timeSaveMe + 1;
  Hide(panelCrackGlass);
  runGameOverEffect = false;
  getPointFirst = false;
}

bool Modules::HandleReborn() {
  long long cost = ContinueCost();
  if (totalKey < cost) return false;
  totalKey -= static_cast<int>(cost);
  SaveKey();
  if (mainCharacter) mainCharacter->SendMessage("ResetItemUse");
  RebornGame();
  if (RunHooks::Wired(RunHooks::restartHero, "restartHero")) RunHooks::restartHero();
  if (parReborn)
    if (auto* effect = parReborn->GetComponentInChildren<engine::ParticleEmitter>(true)) effect->Play();
  PlayAudioClipFree(audioParReborn, false);
  // Room to run again: what stands within reach of the hero is cleared.
  if (mainCharacter && RunHooks::Wired(RunHooks::clearItemsAround, "clearItemsAround"))
    RunHooks::clearItemsAround(mainCharacter->GetTransform().Position(), rangeReborn * speedGame);
  if (RunHooks::Wired(RunHooks::restartChaser, "restartChaser")) RunHooks::restartChaser();
  if (RunHooks::Wired(RunHooks::heroRunsAgain, "heroRunsAgain")) RunHooks::heroRunsAgain();
  ++Stats().continues;
  return true;
}

void Modules::ShowBonusFirst() {
  totalCoin = engine::AddClamped(totalCoin, 5000);
  SaveCoin();
  if (std::find(listSkisUnlock.begin(), listSkisUnlock.end(), codeSkisReward) == listSkisUnlock.end()) {
    listSkisUnlock.push_back(codeSkisReward);
    SaveListSkisUnlock();
  }
  bonusFirst = 1;
  SaveBonusWinFirst();
  if (!bonusFirstBox) return;
  bonusFirstBox->SetActive(true);
  if (auto* animator = bonusFirstBox->GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
}

void Modules::HandleGameOver() {
  ++Stats().runEnds;
  CheckShowAds();
  UpdateIndexRunTerrain();

  showScorePlay = true;
  totalCoin = engine::AddClamped(totalCoin, coinPlayer);
  SaveCoin();

  if (scorePlayer > totalScore) {
    totalScore = scorePlayer;
    SaveScore();
    OpenPage(containHighScore, "high-score");
  } else if (totalMysteryBox >= 1) {
    nextPageOpenBox = "ShowAchievement";
    OpenPage(containOpenBox, "mystery-box");
  } else {
    OpenPage(containAchievement, "results");
  }
}

void Modules::UpdateIndexRunTerrain() {
  if (!RunHooks::Wired(RunHooks::readTrackPoint, "readTrackPoint")) return;
  engine::Vector4 point;
  std::string codes;
  if (!RunHooks::readTrackPoint(point, codes)) {
    engine::Log::Warning("no segment chain on the main camera; the track position is not saved");
    return;
  }
  SaveRunTerrainPoint(point, codes);
}

void Modules::SaveRunTerrainPoint(const engine::Vector4& point, const std::string& codes) {
  int slot = engine::RoundToInt(point.y);
  if (slot < 0) return;
  indexTypeTerrain = engine::RoundToInt(point.x);
  indexRunTerrain = slot;
  // Kept as saved (to the thousandth), so the next run of this launch starts where a relaunch would.
  pointRunTerrain = ParseThousandths(ThousandthsText(point.z));
  pointHeroTerrain = ParseThousandths(ThousandthsText(point.w));
  listCodeTerrain = codes;
  SaveIndexTypeTerrain();
  SaveIndexRunTerrain();
  SavePointRunTerrain();
  SavePointHeroTerrain();
  SaveCodeRunTerrain();
}

void Modules::SetAllowHoverbike(bool allow) {
  if (allowUseHoverbike == allow) return;
  allowUseHoverbike = allow;
  engine::GameObject* buttons = containButtonBuy.Get();
  if (!buttons) return;
  // Boost buttons are named after their item code; only the head start has a lock.
  engine::GameObject* headStart = buttons->Find("headStart");
  engine::GameObject* lock = headStart ? headStart->Find("IconLock") : nullptr;
  if (!lock) return;
  if (auto* image = lock->GetComponent<engine::ui::Image>()) image->SetEnabled(!allow);
  for (size_t i = 0; i < lock->ChildCount(); ++i) lock->GetChild(i)->SetActive(!allow);
}

}  // namespace game
