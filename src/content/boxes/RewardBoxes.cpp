/*
 * Builds the two reward boxes, one for keys and one for hoverboards, from a single template.
 * BuildRewardBox makes the layout and fills the fields of the cool-down component given as its
 * type, which then owns the box's behaviour. BuildRewardBoxes supplies the name, icon, texts and
 * menu counter for each and stores the results on the page. The page's textKey and textSkis are
 * read at that moment, so they need to be set earlier.
 */
#include "content/boxes/RewardBoxes.h"

#include "content/ads/HouseAdvertPages.h"
#include "content/boxes/RunBoxParts.h"
#include "content/mainpage/MainPageIcons.h"
#include "content/mainpage/MainPagePalette.h"
#include "content/ui/Widgets.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "ui/boxes/CooldownReward.h"
#include "ui/language/LanguageAssets.h"
#include "ui/pages/PageMainGame.h"

namespace game {
namespace {

using engine::text::TextAnchor;
using mainpage::At;
using mainpage::Fill;

constexpr float kRewardPanelWidth = 400, kRewardPanelHeight = 430;
constexpr engine::Color kRewardNote{0.9f, 0.93f, 1, 1};

// Box has to offer the fields assigned below as well as ButtonCloseClick and ButtonViewAdsClick,
// which are bound by name. A missing field fails to compile, whereas the click names are plain
// strings. Both boxes share this layout, so a change here shows in the two of them.
template <class Box>
engine::GameObject* BuildRewardBox(engine::Engine& engine, engine::GameObject* parent, const char* name,
                                   MainPageIcon icon, const LangText& title, const LangText& note,
                                   engine::ui::Text* menuCounter) {
  engine::GameObject* boxObject = runboxes::BoxRoot(engine, name, parent);
  auto* box = boxObject->AddComponent<Box>();
  box->messageBox = boxObject;
  // The counter belongs to the page's menu, not to this box, and is stored as received, even when
  // it is null.
  box->textNumMenu = menuCounter;
  // The component gets the video request as a function to call, so it does not depend on the
  // advert pages itself.
  box->requestRewardBasedVideo = RequestRewardedVideo;
  runboxes::DimLayer(engine, boxObject, "Dim");
  engine::GameObject* panel = runboxes::Panel(engine, boxObject, {kRewardPanelWidth, kRewardPanelHeight});

  engine::ui::Text* titleText =
      mainpage::Caption(engine, "TextTitle", panel, At({0.5f, 1}, {0, -30}, {kRewardPanelWidth - 180, 56}), 32,
                        TextAnchor::MiddleCenter, mainpage::kGold, title[kLangEnglish]);
  titleText->SetBestFit(true, 14, 32);
  box->textTitle = titleText;
  engine::GameObject* close = mainpage::FaceButton(engine, "ButtonClose", panel, At({1, 1}, {-34, -34}, {46, 46}),
                                                   mainpage::kRed, box, "ButtonCloseClick");
  mainpage::Caption(engine, "Cross", close, Fill(), 26, TextAnchor::MiddleCenter, mainpage::kWhite, "X");

  mainpage::Picture(engine, "Icon", panel, At({0.5f, 1}, {0, -96}, {80, 80}), icon, mainpage::kWhite);

  engine::GameObject* info = mainpage::Rect(engine, "TextInfo", panel, At({0.5f, 0.5f}, {0, -11}, {kRewardPanelWidth - 50, 78}));
  engine::ui::Text* infoText = Label(*info, kLangEnglish, 22, TextAnchor::MiddleCenter, kRewardNote);
  infoText->SetFont(LanguageAssets::FontB(kLangEnglish));
  infoText->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  // The note wraps within 350 by 78 and may shrink from 22 to 12, which keeps a long translation
  // off the bar below.
  infoText->SetBestFit(true, 12, 22);
  infoText->SetText(note[kLangEnglish]);
  box->textInfo = infoText;

  // The cool-down: a bar that fills up to the next claim.
  mainpage::Plain(engine, "Cooldown", panel, At({0.5f, 0}, {0, 140}, {300, 20}), runboxes::kPanelInset);
  // The fill is 4 smaller than its tray in both directions and sits 2 higher, leaving an even rim
  // of 2. It is created after the tray so that it draws on top.
  engine::GameObject* fill = mainpage::Plain(engine, "Progress", panel, At({0.5f, 0}, {0, 142}, {296, 16}),
                                             mainpage::kGold);
  auto* progress = fill->GetComponent<engine::ui::Image>();
  // In this mode the image is uncovered sideways by its fill amount instead of being resized: 0.25
  // would show 74 of the 296 width. It starts at 0, an empty bar.
  progress->SetType(engine::ui::ImageType::Filled);
  progress->SetFillMethod(engine::ui::FillMethod::Horizontal);
  progress->SetFillAmount(0);
  box->runProgress = progress;

  engine::GameObject* view = mainpage::FaceButton(engine, "ButtonView", panel, At({0.5f, 0}, {0, 72}, {260, 64}),
                                                  mainpage::kGreen, box, "ButtonViewAdsClick");
  // The button's caption doubles as the status line. It begins with the waiting text, and the
  // component keeps it to change the wording later.
  engine::ui::Text* status = mainpage::Caption(engine, "TextStatus", view, Fill(), 28, TextAnchor::MiddleCenter,
                                               mainpage::kWhite, AllLanguages::menuPleaseWait[kLangEnglish]);
  status->SetBestFit(true, 12, 28);
  box->textStatus = status;
  box->buttonView = view->GetComponent<engine::ui::Button>();

  runboxes::FinishBox(*boxObject);
  return boxObject;
}

}  // namespace

// The component type decides which reward a box handles, so type, name, icon, texts and counter
// must be changed as a set; mixing them would show one reward's counter in the other's box.
void BuildRewardBoxes(engine::Engine& engine, engine::GameObject* parent, PageMainGame& page) {
  page.getKeysBox = BuildRewardBox<CooldownKey>(engine, parent, kGetKeysBoxName, MainPageIcon::Key,
                                                AllLanguages::menuGetKeys, AllLanguages::menuNoteKeys,
                                                page.textKey.Get());
  page.getSkisBox = BuildRewardBox<CooldownSkis>(engine, parent, kGetSkisBoxName, MainPageIcon::Board,
                                                 AllLanguages::menuGetHoverboard, AllLanguages::menuNoteHoverboard,
                                                 page.textSkis.Get());
}

}  // namespace game
