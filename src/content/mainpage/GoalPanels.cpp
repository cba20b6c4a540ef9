/*
 * Builds the three goal panels of a run on one layer and hands them to the page through
 * panelMissions, panelChallenge and panelBonus. Every panel is assembled from the mainpage parts,
 * filled with placeholder text and switched off before it is stored, so nothing shows until other
 * code activates it. Siblings are created back to front: plates first, then what lies on them.
 */
#include "content/mainpage/GoalPanels.h"

#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "goals/BonusPanelTimer.h"
#include "platform/core/Engine.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/Text.h"
#include "ui/pages/PageMainGame.h"

namespace game {
namespace {

using engine::text::TextAnchor;
using mainpage::At;
using mainpage::Fill;

// The letters still ahead are dark blue, so their strip is light.
constexpr engine::Color kLetterPlate{0.93f, 0.95f, 1, 0.92f};
// Dark, because the plate it frames is light.
constexpr engine::Color kLetterEdge{0.05f, 0.1f, 0.22f, 0.9f};
constexpr engine::Color kRewardPlate{0.08f, 0.16f, 0.34f, 0.95f};

}  // namespace

// Meant to run once for a page: each call makes a new set of panels and overwrites the page's
// three references, without removing the earlier set.
void BuildGoalPanels(engine::Engine& engine, engine::GameObject* layer, PageMainGame& page) {
  // Mission strip, left, under the score to beat.
  engine::GameObject* missions = mainpage::Picture(engine, "PanelMissions", layer, At({0, 1}, {70, -156}, {124, 50}),
                                                   MainPageIcon::RoundedFace, mainpage::kChip);
  mainpage::Picture(engine, "IconMissions", missions, At({0, 0.5f}, {26, 0}, {40, 40}), MainPageIcon::Star,
                    mainpage::kWhite);
  // Stretched over the 124 wide strip, made 52 narrower and moved 24 right, the text area covers x
  // = 50 to 122. The caption inside has the same name as this holder, so a lookup by name must
  // mind which of the two it means.
  engine::GameObject* outer = mainpage::Rect(engine, "TextMissions", missions, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {24, 0}, {-52, 0}});
  engine::ui::Text* count =
      mainpage::Caption(engine, "TextMissions", outer, Fill(), 24, TextAnchor::MiddleCenter, mainpage::kWhite, "0/0");
  count->SetBestFit(true, 12, 24);
  missions->SetActive(false);
  page.panelMissions = missions;

  // Letter strip, across the top under the score; one label a letter, laid out in a row.
  engine::GameObject* challenge = mainpage::Rect(engine, "PanelChallenge", layer, At({0.5f, 1}, {0, -214}, {330, 62}));
  // Grows the area by 4 in each direction, so a rim of 2 shows around the plate drawn next.
  mainpage::Picture(engine, "Edge", challenge, mainpage::Stretch({0.5f, 0.5f}, {0, 0}, {4, 4}), MainPageIcon::RoundedFace,
                    kLetterEdge);
  mainpage::Picture(engine, "Plate", challenge, Fill(), MainPageIcon::RoundedFace, kLetterPlate);
  engine::GameObject* content = mainpage::Rect(engine, "Content", challenge, mainpage::Stretch({0.5f, 0.5f}, {0, 0}, {-16, -8}));
  auto* row = content->AddComponent<engine::ui::HorizontalLayoutGroup>();
  row->spacing = 2;
  row->childAlignment = TextAnchor::MiddleCenter;
  row->forceExpandHeight = true;
  // Letters keep their own width and stay together in the middle instead of spreading over the
  // strip.
  row->forceExpandWidth = false;
  engine::ui::Text* letter = mainpage::Caption(engine, "Text", content, At({0.5f, 0.5f}, {0, 0}, {34, 54}), 40,
                                               TextAnchor::MiddleCenter, {0, 0.156863f, 0.27451f, 1}, "A");
  letter->SetBestFit(true, 14, 40);
  // The slot's 54 fills the content height, 62 less 8. At 34 wide with a spacing of 2, eight
  // letters take 286 of the 314 available; nine would need 322.
  auto* slot = letter->Owner().AddComponent<engine::ui::LayoutElement>();
  slot->SetPreferredWidth(34);
  slot->SetPreferredHeight(54);
  challenge->SetActive(false);
  page.panelChallenge = challenge;

  // Reward panel: child 1 holds the icon, the amount and the caption, as the payer reads them.
  engine::GameObject* bonus = mainpage::Rect(engine, "PanelBonus", layer, At({0.5f, 0.5f}, {0, 50}, {300, 130}));
  mainpage::Picture(engine, "Plate", bonus, Fill(), MainPageIcon::RoundedFace, kRewardPlate);
  // Must stay the second child of the panel, and icon, amount and title must keep their order:
  // anything inserted ahead of them shifts the positions the payer reads.
  engine::GameObject* reward = mainpage::Rect(engine, "Reward", bonus, Fill());
  mainpage::Picture(engine, "Icon", reward, At({0.5f, 0.5f}, {-70, 14}, {64, 64}), MainPageIcon::Coin, mainpage::kWhite);
  engine::ui::Text* amount = mainpage::Caption(engine, "Amount", reward, At({0.5f, 0.5f}, {50, 14}, {150, 60}), 44,
                                               TextAnchor::MiddleLeft, mainpage::kGold, "x0");
  amount->SetBestFit(true, 16, 44);
  engine::ui::Text* title = mainpage::Caption(engine, "Title", reward, At({0.5f, 0}, {0, 8}, {280, 30}), 20,
                                              TextAnchor::MiddleCenter, mainpage::kWhite, "");
  title->SetBestFit(true, 10, 20);
  // Starts empty and hidden, so showing the panel does not show a caption: the title has to be
  // switched on itself.
  title->Owner().SetActive(false);
  bonus->AddComponent<BonusPanelTimer>();
  bonus->SetActive(false);
  page.panelBonus = bonus;
}

}  // namespace game
