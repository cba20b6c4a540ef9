/*
 * Builds the box shown when a continue needs more keys than the player has, taking its root, dim
 * layer, panel and buttons from the shared run-box parts. The component goes on the root before
 * the buttons are made, because both take it as their click target. The page receives the root and
 * the four texts, so the English captions and the 0 set here are only starting values.
 */
#include "content/boxes/BuyKeysBox.h"

#include "content/boxes/RunBoxParts.h"
#include "content/mainpage/MainPageIcons.h"
#include "content/mainpage/MainPagePalette.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "ui/boxes/MessageBuyKeys.h"
#include "ui/pages/PageMainGame.h"

namespace game {

using mainpage::At;
using engine::text::TextAnchor;

namespace {
// The folder's sources are compiled together, so these two names are seen by the files after this
// one. A second kPanelWidth placed directly in game's unnamed namespace would not compile.
constexpr float kPanelWidth = 380, kPanelHeight = 360;
}

engine::GameObject* BuildBuyKeysBox(engine::Engine& engine, engine::GameObject* parent, PageMainGame& page) {
  engine::GameObject* boxObject = runboxes::BoxRoot(engine, kBuyKeysBoxName, parent);
  auto* box = boxObject->AddComponent<MessageBuyKeys>();
  runboxes::DimLayer(engine, boxObject, "Dim");
  engine::GameObject* panel = runboxes::Panel(engine, boxObject, {kPanelWidth, kPanelHeight});

  engine::ui::Text* need = mainpage::Caption(engine, "TextNeedKeys", panel, At({0.5f, 1}, {0, -30}, {kPanelWidth - 40, 60}), 32,
                                     TextAnchor::MiddleCenter, mainpage::kGold,
                                     AllLanguages::playKeyNeed[kLangEnglish]);
  need->SetBestFit(true, 14, 32);
  page.textNeedKeys = need;

  // The keys owned: a large key over its count.
  engine::GameObject* owned = mainpage::Picture(engine, "TotalKeys", panel, At({0.5f, 0.5f}, {0, 15}, {190, 96}),
                                                MainPageIcon::RoundedFace, mainpage::kChip);
  mainpage::Picture(engine, "IconKey", owned, At({0, 0.5f}, {52, 0}, {72, 72}), MainPageIcon::Key, mainpage::kWhite);
  // Stretched over the 190 wide chip, 96 narrower and moved 44 right, so the count spans 92 to 186
  // and keeps off the chip's left part.
  page.textTotalKeySave = mainpage::Caption(engine, "TextTotalKey", owned,
                                            {{0, 0}, {1, 1}, {0.5f, 0.5f}, {44, 0}, {-96, 0}}, 44,
                                            TextAnchor::MiddleCenter, mainpage::kWhite, "0");

  // Centres at -88 and 88 with a width of 160 leave a gap of 16 between the two buttons.
  page.textButApply = runboxes::CaptionButton(engine, "ButtonApply", panel, At({0.5f, 0}, {-88, 62}, {160, 66}),
                                              mainpage::kGreen, box, "ButtonApply",
                                              AllLanguages::menuApply[kLangEnglish]);
  page.textButCancel = runboxes::CaptionButton(engine, "ButtonCancel", panel, At({0.5f, 0}, {88, 62}, {160, 66}),
                                               mainpage::kRed, box, "ButtonCancel",
                                               AllLanguages::menuCancel[kLangEnglish]);

  runboxes::FinishBox(*boxObject);
  page.mesNotEnoughKey = boxObject;
  return boxObject;
}

}  // namespace game
