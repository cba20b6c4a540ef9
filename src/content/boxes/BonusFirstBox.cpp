/*
 * Builds the first-bonus box as a dimmed layer with a panel holding a title, a picture of the
 * gifts, a note and one closing button. MessageBonusFirst on the box root takes the button's
 * press, while the page receives the box and its three texts.
 */
#include "content/boxes/BonusFirstBox.h"

#include "content/boxes/RunBoxParts.h"
#include "content/mainpage/MainPageIcons.h"
#include "content/mainpage/MainPagePalette.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "ui/language/LanguageAssets.h"
#include "ui/boxes/MessageBonusFirst.h"
#include "ui/pages/PageMainGame.h"

namespace game {

using mainpage::At;
using engine::text::TextAnchor;

namespace {
// The title and note widths are derived from the panel width, giving 360 and 350 units here, so
// they follow a change of it.
constexpr float kPanelWidth = 400, kPanelHeight = 470;
constexpr engine::Color kNote{0.9f, 0.93f, 1, 1};
}  // namespace

engine::GameObject* BuildBonusFirstBox(engine::Engine& engine, engine::GameObject* parent, PageMainGame& page) {
  engine::GameObject* boxObject = runboxes::BoxRoot(engine, kBonusFirstBoxName, parent);
  auto* box = boxObject->AddComponent<MessageBonusFirst>();
  runboxes::DimLayer(engine, boxObject, "Dim");
  engine::GameObject* panel = runboxes::Panel(engine, boxObject, {kPanelWidth, kPanelHeight});

  // The English strings are starting captions; the page keeps the text pointers, through which
  // they can be replaced.
  page.textTitleBonusFirst = mainpage::Caption(engine, "TextTitle", panel, At({0.5f, 1}, {0, -24}, {kPanelWidth - 40, 64}),
                                               42, TextAnchor::MiddleCenter, mainpage::kGold,
                                               AllLanguages::playBonusTitle[kLangEnglish]);

  // What is given: a heap of coins beside a hoverboard.
  engine::GameObject* gifts = mainpage::Picture(engine, "Gifts", panel, At({0.5f, 1}, {0, -100}, {300, 110}),
                                                MainPageIcon::RoundedFace, mainpage::kChip);
  // The icons stand 70 units either side of the centre: the coin covers -112 to -28 and the board
  // 10 to 130, both inside the 300-unit chip.
  mainpage::Picture(engine, "IconCoin", gifts, At({0.5f, 0.5f}, {-70, 0}, {84, 84}), MainPageIcon::Coin, mainpage::kWhite);
  mainpage::Picture(engine, "IconBoard", gifts, At({0.5f, 0.5f}, {70, 0}, {120, 96}), MainPageIcon::Board,
                    mainpage::kWhite);

  // The outer rectangle sets the note's area and the caption fills it, so the wrapped text has
  // 350x120 to fit into, shrinking from 24 to 12 if needed.
  engine::GameObject* note = mainpage::Rect(engine, "TextContent", panel, At({0.5f, 0.5f}, {0, -40}, {kPanelWidth - 50, 120}));
  engine::ui::Text* noteText = mainpage::Caption(engine, "Text", note, mainpage::Fill(), 24, TextAnchor::MiddleCenter, kNote,
                                         AllLanguages::playBonusContent[kLangEnglish], false);
  noteText->SetFont(LanguageAssets::FontB(kLangEnglish));
  noteText->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  noteText->SetBestFit(true, 12, 24);
  noteText->SetRichText(true);
  page.textContentBonusFirst = noteText;

  page.textButtonBonusFirst = runboxes::CaptionButton(engine, "ButtonClose", panel, At({0.5f, 0}, {0, 62}, {240, 70}),
                                                      mainpage::kGreen, box, "ButtonCloseBox",
                                                      AllLanguages::playBonusButton[kLangEnglish], 30);

  // Finishing comes last, once the panel and all its children are in place.
  runboxes::FinishBox(*boxObject);
  page.bonusFirstBox = boxObject;
  return boxObject;
}

}  // namespace game
