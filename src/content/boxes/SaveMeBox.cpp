/*
 * Builds the continue offer and connects it to MessageSaveMe, which gets the key counts, the ring
 * image and the button captions as fields to update. The dim layer is made before the panel, so
 * the panel lies over it and a press on the panel does not reach the layer's button. Presses go to
 * MessageSaveMe, except for the share button, which calls the page. The finished box is hidden and
 * stored in the page.
 */
#include "content/boxes/SaveMeBox.h"

#include "content/boxes/RunBoxIcons.h"
#include "content/boxes/RunBoxParts.h"
#include "content/mainpage/MainPageIcons.h"
#include "content/mainpage/MainPagePalette.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "ui/boxes/MessageSaveMe.h"
#include "ui/pages/PageMainGame.h"

namespace game {
namespace {

using mainpage::At;
using mainpage::Fill;
using engine::text::TextAnchor;

constexpr float kPanelWidth = 380, kPanelHeight = 440;
constexpr float kRingSide = 200;

// The keys owned, in a dark chip at the top of the panel.
void BuildOwnedKeys(engine::Engine& engine, engine::GameObject* panel, MessageSaveMe& box) {
  // The number's area leaves room for the key on its left. In the 150-wide chip it is 56 narrower
  // and shifted 24 to the right, so it runs from 52 to 146.
  engine::GameObject* chip = mainpage::Picture(engine, "TotalKeys", panel, At({0.5f, 1}, {0, -24}, {150, 46}),
                                               MainPageIcon::RoundedFace, mainpage::kChip);
  mainpage::Picture(engine, "IconKey", chip, At({0, 0.5f}, {30, 0}, {36, 36}), MainPageIcon::Key, mainpage::kWhite);
  box.totalTextKey = mainpage::Caption(engine, "TextTotalKey", chip, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {24, 0}, {-56, 0}},
                                       26, TextAnchor::MiddleCenter, mainpage::kWhite, "0");
}

// The ring that empties as the offer runs out, with the price inside it.
void BuildCooldownRing(engine::Engine& engine, engine::GameObject* panel, MessageSaveMe& box) {
  // Its centre is 38 above the panel's, so the 200-high ring spans 158 to 358 from the bottom of
  // the 440-high panel, clear of the continue button below.
  engine::GameObject* area = mainpage::Rect(engine, "Cooldown", panel, At({0.5f, 0.5f}, {0, 38}, {kRingSide, kRingSide}));
  engine::GameObject* track = mainpage::Rect(engine, "RingTrack", area, Fill());
  auto* trackImage = track->AddComponent<engine::ui::Image>();
  trackImage->SetSprite(RunBoxSprite(RunBoxIcon::Ring));
  trackImage->SetColor(runboxes::kPanelInset);
  trackImage->SetRaycastTarget(false);

  // A second ring of the same size lies over the dark track. As its fill amount falls from 1, the
  // track shows through where the gold has gone.
  engine::GameObject* ring = mainpage::Rect(engine, "IconCooldown", area, Fill());
  auto* ringImage = ring->AddComponent<engine::ui::Image>();
  ringImage->SetSprite(RunBoxSprite(RunBoxIcon::Ring));
  ringImage->SetColor(mainpage::kGold);
  ringImage->SetType(engine::ui::ImageType::Filled);
  ringImage->SetFillMethod(engine::ui::FillMethod::Radial360);
  ringImage->SetFillOrigin(2);  // from the top, as a clock runs
  ringImage->SetFillClockwise(true);
  ringImage->SetFillAmount(1);
  ringImage->SetRaycastTarget(false);
  // The box keeps the gold image, not the track, because that is the one whose fill amount
  // changes.
  box.iconCooldown = ringImage;

  mainpage::Picture(engine, "IconKey", area, At({0.5f, 0.5f}, {0, 30}, {84, 84}), MainPageIcon::Key, mainpage::kWhite);
  box.textKey = mainpage::Caption(engine, "TextKey", area, At({0.5f, 0.5f}, {0, -42}, {120, 56}), 48,
                                  TextAnchor::MiddleCenter, mainpage::kGold, "1");
}

}  // namespace

engine::GameObject* BuildSaveMeBox(engine::Engine& engine, engine::GameObject* parent, PageMainGame& page) {
  engine::GameObject* boxObject = runboxes::BoxRoot(engine, kSaveMeBoxName, parent);
  auto* box = boxObject->AddComponent<MessageSaveMe>();
  // A tap anywhere beside the panel declines the offer.
  engine::GameObject* outside = runboxes::DimLayer(engine, boxObject, "PanelOutside");
  // The layer becomes a button with no look of its own; it works because DimLayer asks for an
  // image that takes presses.
  outside->AddComponent<engine::ui::Button>()->onClick.AddMethod(box, "PanelOutsideClick");

  engine::GameObject* panel = runboxes::Panel(engine, boxObject, {kPanelWidth, kPanelHeight});
  BuildOwnedKeys(engine, panel, *box);
  BuildCooldownRing(engine, panel, *box);
  // Two captions are kept for relabelling: this one and textButUpVideo, which ShareVideoButton
  // fills through its last argument.
  box->textSaveMe = runboxes::CaptionButton(engine, "ButtonSaveMe", panel, At({0.5f, 0}, {0, 36}, {300, 76}),
                                            mainpage::kGreen, box, "ButtonSaveMeClick",
                                            AllLanguages::playSaveMe[kLangEnglish], 34);
  // Only with a recorder: small, in the top corner.
  box->butShareVideo = runboxes::ShareVideoButton(engine, panel, At({1, 1}, {-12, -12}, {96, 40}), page,
                                                  box->textButUpVideo);

  // The box is hidden before the page receives it, so the page starts with a closed offer.
  runboxes::FinishBox(*boxObject);
  page.mesSaveMeBox = boxObject;
  return boxObject;
}

}  // namespace game
