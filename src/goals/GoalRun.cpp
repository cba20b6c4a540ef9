/*
 * Carries goals through a run by way of shared Modules fields. ResetMissions and ResetChallenge
 * read the accepted strings into targets and clear the progress; the two UpdateValue functions
 * draw the strips from those fields; BonusMissionsChallenge pays a reward, saves it and then shows
 * it. WireGoalHooks gives the hero the last three as callbacks. Arming has to come before a strip
 * is refreshed, since the strip shows whatever the fields hold.
 */
#include "goals/GoalRun.h"

#include <climits>
#include <cmath>
#include <optional>

#include "goals/GoalData.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "runner/hero/HeroPowerUps.h"
#include "runner/items/GoalItemModels.h"
#include "state/Modules.h"
#include "ui/hud/BoostButtons.h"
#include "ui/language/LanguageAssets.h"

namespace game {
namespace {

constexpr engine::Color kLetterTaken{1, 0.921569f, 0.0156863f, 1};
constexpr engine::Color kLetterAhead{0, 0.156863f, 0.27451f, 1};

// Lets a lookup end in one null test: a missing object gives a null component, and the caller
// skips that part of the display.
template <class T>
T* Part(engine::GameObject* object) {
  return object ? object->GetComponent<T>() : nullptr;
}

// Wallet counts never wrap, whatever amount a goal names.
int AddClamped(int total, int amount) {
  // Summed in 64 bits because an int sum could overflow before it is compared: 2147483600 + 100 is
  // held at 2147483647.
  const long long sum = static_cast<long long>(total) + amount;
  return sum > INT_MAX ? INT_MAX : static_cast<int>(sum);
}

// What goes past the cap is lost: 8 held and 5 won under a cap of 10 leaves 10.
int AddCappedAt(int total, int amount, int cap) {
  const int sum = AddClamped(total, amount);
  return sum > cap ? cap : sum;
}

}  // namespace

void ResetMissions() {
  // With nothing accepted the mission fields stay as they were, so they describe a goal only while
  // the accepted string is not empty.
  if (Modules::dataMissionsUse.empty()) return;
  std::string problem;
  const std::optional<MissionGoal> goal = ReadMission(Modules::dataMissionsUse, GoalLimits::OfGame(), &problem);
  if (!goal) {
    engine::Log::Warningf("the accepted mission is dropped: %s", problem.c_str());
    // Cleared and saved so the unreadable string is not met again at the next arming. GoalDialog
    // also takes the empty slot as its cue to fetch.
    Modules::dataMissionsUse.clear();
    Modules::SaveDataMissions();
    return;
  }
  Modules::indexItemMissions = goal->itemKind;
  Modules::totalItemMissions = goal->count;
  Modules::indexBonusMissions = goal->rewardKind;
  Modules::totalBonusMissions = goal->rewardAmount;
  Modules::runItemMissions = 0;
}

void ResetChallenge() {
  if (Modules::dataChallengeUse.empty()) return;
  std::string problem;
  // Not const, unlike the mission's goal, so that the letters can be moved out of it below.
  std::optional<ChallengeGoal> goal = ReadChallenge(Modules::dataChallengeUse, GoalLimits::OfGame(), &problem);
  if (!goal) {
    engine::Log::Warningf("the accepted challenge is dropped: %s", problem.c_str());
    Modules::dataChallengeUse.clear();
    Modules::SaveDataChallenge();
    return;
  }
  Modules::listTextRequire = std::move(goal->letters);
  Modules::listTextColect.clear();
  Modules::listTextColect.reserve(Modules::listTextRequire.size());
  Modules::indexBonusChallenge = goal->rewardKind;
  // Drawn at each arming and not kept with the goal string, so two armings of one challenge can
  // differ: "200,500" gives 200 to 499.
  Modules::totalBonusChallenge = engine::Engine::Get().Rand().Range(goal->rewardMin, goal->rewardMax);
}

void UpdateValueMissions() {
  engine::GameObject* panel = Modules::panelMissions.Get();
  if (!panel) return;
  const GoalItemModelLists& lists = GoalItemModels();
  const int kind = Modules::indexItemMissions;
  if (auto* icon = Part<engine::ui::Image>(panel->Find("IconMissions")))
    if (kind >= 0 && static_cast<size_t>(kind) < lists.listMissions.size() && lists.listMissions[kind].icon)
      icon->SetSprite(lists.listMissions[kind].icon);
  // The label sits inside an object of the same name, so the search runs twice: first for the
  // outer object, then for the text within it.
  engine::GameObject* outer = panel->Find("TextMissions");
  if (auto* text = Part<engine::ui::Text>(outer ? outer->Find("TextMissions") : nullptr))
    text->SetText(std::to_string(Modules::runItemMissions) + "/" + std::to_string(Modules::totalItemMissions));
}

void UpdateValueChallenge() {
  engine::GameObject* panel = Modules::panelChallenge.Get();
  engine::GameObject* content = panel ? panel->Find("Content") : nullptr;
  engine::GameObject* first = content ? content->Find("Text") : nullptr;
  if (!first) return;
  // One label a letter: "Text" and its copies, kept from run to run and hidden when not needed.
  const size_t letters = Modules::listTextRequire.size();
  // Counts the matching children and so doubles as the index of the letter to show. With 5 letters
  // and 3 labels the first loop fills 0 to 2 and the second creates 3 and 4; with 2 letters the
  // third label is hidden.
  size_t labels = 0;
  for (size_t i = 0; i < content->ChildCount(); ++i) {
    engine::GameObject* child = content->GetChild(i);
    if (child->Name() != "Text") continue;
    if (labels < letters) {
      child->SetActive(true);
      if (auto* text = child->GetComponent<engine::ui::Text>()) {
        text->SetText(Modules::listTextRequire[labels]);
        // Letters are picked up in order, so the number collected is enough: with 2 collected,
        // labels 0 and 1 get the taken colour.
        text->SetColor(labels < Modules::listTextColect.size() ? kLetterTaken : kLetterAhead);
      }
    } else {
      child->SetActive(false);
    }
    ++labels;
  }
  for (; labels < letters; ++labels) {
    engine::GameObject* copy = engine::Engine::Get().Instantiate(*first, content);
    // The loop above finds labels by this name; under another one the copy would be passed over
    // and made again at the next refresh.
    copy->SetName("Text");
    copy->SetActive(true);
    if (auto* text = copy->GetComponent<engine::ui::Text>()) {
      text->SetText(Modules::listTextRequire[labels]);
      text->SetColor(labels < Modules::listTextColect.size() ? kLetterTaken : kLetterAhead);
    }
  }
}

int RoundCoinReward(int amount) {
  if (amount < 100) return 100;
  // Dividing first rounds on the hundreds: 149 pays 100, 250 pays 200 and 350 pays 400. Even
  // INT_MAX stays within an int, at 2147483600.
  return static_cast<int>(std::nearbyint(static_cast<double>(amount) / 100.0)) * 100;
}

void BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus) {
  if (indexBonus < 0 || indexBonus >= kGoalRewardKinds) {
    engine::Log::Warningf("no reward kind %d; nothing is paid", indexBonus);
    return;
  }
  // Coins replace this with the rounded sum, so the panel shows what was paid: an amount of 130
  // appears as x100.
  int shown = valueBonus;
  switch (indexBonus) {
    case 0:
      shown = RoundCoinReward(valueBonus);
      Modules::totalCoin = AddClamped(Modules::totalCoin, shown);
      Modules::SaveCoin();
      break;
    case 1:
      Modules::totalKey = AddClamped(Modules::totalKey, valueBonus);
      Modules::SaveKey();
      break;
    case 2:
      Modules::totalSkis = AddCappedAt(Modules::totalSkis, valueBonus, Modules::maxHoverboard);
      Modules::SaveSkis();
      break;
    case 3:
      Modules::totalHeadStart = AddCappedAt(Modules::totalHeadStart, valueBonus, Modules::maxHeadstart);
      Modules::SaveHeadStart();
      BoostButtons::ReCreateButtonItemBuys();
      break;
    case 4:
      Modules::totalScoreBooster = AddCappedAt(Modules::totalScoreBooster, valueBonus, Modules::maxScorebooster);
      Modules::SaveScoreBooster();
      BoostButtons::ReCreateButtonItemBuys();
      break;
  }

  engine::GameObject* panel = Modules::panelBonus.Get();
  // Parts are found by position: child 1 of the panel is the content, and in it 0 is the icon, 1
  // the amount and 2 the caption. Reordering them would break the display. The reward is already
  // paid and saved here, so a missing panel costs only the display.
  engine::GameObject* content = panel ? panel->GetChild(1) : nullptr;
  if (!content) return;
  panel->SetActive(false);  // shown afresh, so its pop plays again for a second reward
  panel->SetActive(true);
  if (engine::GameObject* caption = content->GetChild(2)) {
    caption->SetActive(!title.empty());
    if (auto* text = caption->GetComponent<engine::ui::Text>(); text && !title.empty()) {
      text->SetFont(LanguageAssets::FontA(Modules::indexLanguage));
      text->SetText(title);
    }
  }
  if (auto* icon = Part<engine::ui::Image>(content->GetChild(0)))
    if (static_cast<size_t>(indexBonus) < Modules::listIconBonus.size() && Modules::listIconBonus[indexBonus])
      icon->SetSprite(Modules::listIconBonus[indexBonus]);
  if (auto* amount = Part<engine::ui::Text>(content->GetChild(1))) amount->SetText("x" + std::to_string(shown));
}

void WireGoalHooks(HeroPowerUps& powerUps) {
  powerUps.goalHooks.bonusMissionsChallenge = BonusMissionsChallenge;
  powerUps.goalHooks.updateValueMissions = UpdateValueMissions;
  powerUps.goalHooks.updateValueChallenge = UpdateValueChallenge;
}

}  // namespace game
