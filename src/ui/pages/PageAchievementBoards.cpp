// The results page's exchanges with the score server and the boards it builds from the answers.
#include <string>

#include "online/BoardRows.h"
#include "online/ScoreExchanges.h"
#include "online/ScoreForms.h"
#include "ui/pages/PageAchievement.h"
#include "ui/widgets/BoardPanel.h"

namespace game {

// Sends the run's score, waits until the post is acknowledged, then asks for the country,
// multiplayer and world boards and builds a panel from each answer. PostScore clears statusPost
// and hands it to the exchange; PostScoreWorld looks at it once a second and moves on when it is
// true. Each answer comes back through a callback into FillBoard, which uses Parts to find the
// members belonging to that tab. The friends tab has a null panel there, so FillBoard leaves it
// alone.
PageAchievement::TabParts PageAchievement::Parts(AchievementTab tab) {
  switch (tab) {
    case AchievementTab::friends:
      return {nullptr, &listTempFriend, &parentListFriend, &pointListFriend, nullptr, &panelLoadingA};
    case AchievementTab::world:
      return {&panelTopWorld, &listTempWorld, &parentListWorld, &pointListWorld, &listAvatarWorld, &panelLoadingB};
    case AchievementTab::multiplayer:
      return {&panelTopMultiplayer,  &listTempMultiplayer,   &parentListMultiplayer,
              &pointListMultiplayer, &listAvatarMultiPlayer, &panelLoadingD};
    case AchievementTab::country:
    default:
      return {&panelTopCountry,  &listTempCountry,   &parentListCountry,
              &pointListCountry, &listAvatarCountry, &panelLoadingC};
  }
}

void PageAchievement::ShowLoading(AchievementTab tab, bool shown) {
  ShowBoardLoading(*Parts(tab).loading, shown);
}

// ---------------------------------------------------------------- exchanges

void PageAchievement::PostScore() {
  // Cleared before the exchange starts: a true left from an earlier post would let PostScoreWorld
  // ask for boards before this score was acknowledged.
  statusPost = false;
  PostScoreExchange(*this, statusPost);
}

void PageAchievement::PostScoreWorld() {
  if (!statusPost) {
    Invoke("PostScoreWorld", 1);
    return;
  }
  // Nothing is scheduled again here, so once the page is hidden the waiting ends without asking
  // for any board.
  if (!IsShowing()) return;
  GetScoreCountry();
  GetDataMultiplayer();
  GetScoreWorld();
}

void PageAchievement::GetScoreCountry() {
  GetBoard(*this, BoardKind::Country,
           [this](const BoardAnswer& answer) { FillBoard(AchievementTab::country, answer); });
}

void PageAchievement::GetScoreWorld() {
  GetBoard(*this, BoardKind::World, [this](const BoardAnswer& answer) { FillBoard(AchievementTab::world, answer); });
}

void PageAchievement::GetDataMultiplayer() {
  GetBoard(*this, BoardKind::Multiplayer,
           [this](const BoardAnswer& answer) { FillBoard(AchievementTab::multiplayer, answer); });
}

// ---------------------------------------------------------------- filling a board

void PageAchievement::FillBoard(AchievementTab tab, const BoardAnswer& answer) {
  TabParts parts = Parts(tab);
  if (!parts.panel) return;
  if (!answer.hasBoard || answer.rows.empty()) {
    // Nothing to show: the old board stays, under the loading text with its dots.
    ShowLoading(tab, true);
    return;
  }
  BoardSlots slots;
  slots.panel = parts.panel;
  slots.templ = parts.templ;
  slots.parent = parts.parent;
  slots.point = *parts.point;
  slots.avatars = parts.avatars;
  // Indexed by the tab's enum value, country being 1, so boardGeneration_ needs one entry for each
  // tab.
  slots.generation = &boardGeneration_[static_cast<size_t>(tab)];
  slots.avatarDefault = avatarDefault;
  slots.ownRow = colorOwnRow;
  slots.ownScore = RoundScore(Modules::totalScore);
  // The loading text goes away only when the panel call reports success; otherwise it stays as it
  // was.
  if (FillBoardPanel(*this, slots, answer, IsShowing())) ShowLoading(tab, false);
}

}  // namespace game
