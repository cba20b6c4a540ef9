/*
 * Builds the rows of the shop's two scrolling lists and the masked list that holds them.
 * ScrollList comes first, since both row functions need its content object and its scroll
 * component. Each of them calls Row for the shared frame, then adds its own lower line, a
 * controller on the row and a click handler on the buy button. Both also register what they made
 * with the page, and return the name, description and buy texts so that the caller can fill them.
 */
#include "content/pages/ShopRows.h"

#include <memory>

#include "content/items/IconPainter.h"
#include "content/items/ItemIcons.h"
#include "content/mainpage/MainPageIcons.h"
#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "ui/pages/PageShopItems.h"
#include "ui/shop/ButtonBuyItem.h"
#include "ui/shop/ButtonDownItem.h"
#include "ui/shop/ButtonUpgradesItem.h"
#include "ui/shop/BuyItemController.h"
#include "ui/shop/UpgradesController.h"

namespace game::shoprows {
namespace {

using engine::Color;
using engine::Vector2;
using engine::text::TextAnchor;
using mainpage::At;
using mainpage::Place;
using mainpage::Stretch;
using mainpage::TopStrip;

constexpr Color kRowFace{0.1f, 0.2f, 0.38f, 0.95f};
constexpr Color kBarBack{0.03f, 0.07f, 0.15f, 1};
constexpr Color kBarFill{0.35f, 0.9f, 0.35f, 1};
constexpr Color kNoteText{0.85f, 0.9f, 1, 1};
constexpr Color kRefusal{1, 0.32f, 0.3f, 1};
// The buy button, the fold-out area and the widths of the name and lower line are all worked out
// from this, so changing it moves them together.
constexpr float kBuyWidth = 132;

// A closed chest: the picture of the chest-box row.
std::shared_ptr<const engine::ui::Sprite> ChestIcon() {
  // Painted on the first call and shared by later ones, because the static lives as long as the
  // program.
  static const std::shared_ptr<const engine::ui::Sprite> sprite = [] {
    items::IconPainter painter(items::kIconSize);
    const Color wood{0.62f, 0.36f, 0.16f, 1}, lid{0.74f, 0.45f, 0.2f, 1}, gold{0.98f, 0.8f, 0.28f, 1};
    // The boxes share the centre x of 48 and are painted back to front. The body covers y 38 to 82
    // and the lid 21 to 43, so they overlap by 5 and leave no gap; the band and the clasp go on
    // top of the seam.
    painter.RoundBox({48, 60}, {72, 44}, 6, wood);
    painter.RoundBox({48, 32}, {76, 22}, 8, lid);
    painter.RoundBox({48, 48}, {80, 6}, 2, gold);
    painter.RoundBox({48, 50}, {14, 18}, 3, gold);
    return engine::ui::Sprite::WholeTexture(painter.Finish());
  }();
  return sprite;
}

// The two kinds of row number their items separately: code 2 is the magnet among the upgrades but
// the hoverboard among the single-use items. An unknown code gives null, which Row accepts.
std::shared_ptr<const engine::ui::Sprite> RowIcon(bool upgrade, int codeItem) {
  // The position in this array is the upgrade's codeItem, so reordering it changes which picture a
  // row shows.
  static constexpr TypeItems kUpgradeKinds[] = {TypeItems::jetpack, TypeItems::sneaker,   TypeItems::magnet,
                                                TypeItems::xpoint,  TypeItems::hoverbike, TypeItems::hoverboard};
  if (upgrade) return codeItem >= 0 && codeItem < 6 ? items::PaintItemIcon(kUpgradeKinds[codeItem]) : nullptr;
  switch (codeItem) {
    case 2: return items::PaintItemIcon(TypeItems::hoverboard);
    case 3: return ChestIcon();
    case 4: return items::PaintItemIcon(TypeItems::headStart);
    case 5: return items::PaintItemIcon(TypeItems::scoreBooster);
    default: return nullptr;
  }
}

// What Row hands to its two callers: the row takes the controller, elements takes the lower line,
// buy takes the click handler and cost shows the price. Only texts goes on to the caller outside.
struct RowParts {
  engine::GameObject* row;
  engine::GameObject* elements;
  engine::GameObject* buy;
  engine::ui::Text* cost;
  RowTexts texts;
};

// The parts every row has: face, icon, name, fold-out button, buy button with price, description.
RowParts Row(engine::Engine& engine, engine::GameObject* content, engine::ui::ScrollRect* list, bool upgrade,
             int codeItem) {
  // The prefix keeps the object names apart where the codes overlap, as in "Upgrade2" and "Item2".
  const std::string name = std::string(upgrade ? "Upgrade" : "Item") + std::to_string(codeItem);
  engine::GameObject* row = mainpage::Plain(engine, name.c_str(), content, TopStrip(0, kRowHeight), kRowFace);
  auto* layout = row->AddComponent<engine::ui::LayoutElement>();
  layout->SetPreferredHeight(kRowHeight);
  // The description below the face shows only as the row grows.
  row->AddComponent<engine::ui::RectMask>();

  engine::GameObject* elements = mainpage::Rect(engine, "AllElements", row, TopStrip(0, kRowHeight));
  // The fold-out button covers the face left of the buy button.
  engine::GameObject* down = mainpage::Plain(engine, "ButDown", elements,
                                             Place{{0, 0}, {1, 1}, {0, 0.5f}, {0, 0}, {-kBuyWidth - 16, 0}},
                                             {0, 0, 0, 0}, true);
  // The fold-out handler gets the row's own layout element along with the closed and open heights,
  // 80 and 160. That element's preferred height is what the list's layout group stacks by, so the
  // rows below can move as one folds out.
  auto* fold = down->AddComponent<ButtonDownItem>();
  down->AddComponent<engine::ui::Button>()->onClick.AddMethod(fold, "ButtonClick");
  fold->listItems = content;
  fold->layoutEdit = layout;
  fold->minHeightItem = kRowHeight;
  fold->maxHeightItem = kOpenHeight;
  fold->TakeScrollList(list);
  // The arrow points down: the row folds out below.
  engine::GameObject* arrow = mainpage::Picture(engine, "Arrow", down, At({1, 0.5f}, {-6, 0}, {18, 18}),
                                                MainPageIcon::Arrow, {1, 1, 1, 0.55f});
  arrow->GetTransform().SetLocalEulerAngles({0, 0, 90});

  engine::GameObject* icon =
      mainpage::Picture(engine, "Icon", elements, At({0, 0.5f}, {10, 0}, {62, 62}), MainPageIcon::Star, mainpage::kWhite);
  // The star stays as the picture when RowIcon has none for this code.
  if (auto sprite = RowIcon(upgrade, codeItem)) icon->GetComponent<engine::ui::Image>()->SetSprite(std::move(sprite));

  RowParts parts{row, elements, nullptr, nullptr, {}};
  // The text starts at 82, which is the icon's 10 + 62 plus a gap of 10, and stops 178 short of
  // the right edge to clear the arrow and the buy button. On a row 400 wide that leaves 400 - 260
  // = 140. LowerLine uses the same sums, so the two lines stay aligned.
  parts.texts.name = mainpage::Caption(engine, "Name", elements, Place{{0, 0.5f}, {1, 1}, {0, 0.5f}, {82, -2}, {-82 - kBuyWidth - 46, 0}},
                                       22, TextAnchor::MiddleLeft, mainpage::kGold, "");
  parts.texts.name->SetBestFit(true, 12, 22);

  engine::GameObject* buy = mainpage::FaceButton(engine, "ButBuy", elements, At({1, 0.5f}, {-10, 0}, {kBuyWidth, 62}),
                                                 mainpage::kGreen, nullptr, nullptr);
  // Label and price share the button's height of 62: the label takes 62 - 34 = 28 and the price 62
  // - 36 = 26, with a margin of 4 at the top and at the bottom.
  parts.texts.buy = mainpage::Caption(engine, "Label", buy, Stretch({0.5f, 1}, {0, -4}, {-10, -34}), 20,
                                      TextAnchor::MiddleCenter, mainpage::kWhite, AllLanguages::shopButtonBuy[0]);
  parts.texts.buy->SetBestFit(true, 10, 20);
  engine::GameObject* price = mainpage::Plain(engine, "Price", buy, Stretch({0.5f, 0}, {0, 4}, {-10, -36}),
                                              {0, 0, 0, 0.25f});
  mainpage::Picture(engine, "Coin", price, At({0, 0.5f}, {14, 0}, {22, 22}), MainPageIcon::Coin, mainpage::kWhite);
  parts.cost = mainpage::Caption(engine, "TextCost", price, Stretch({0.5f, 0.5f}, {12, 0}, {-30, 0}), 19,
                                 TextAnchor::MiddleCenter, mainpage::kWhite, "0");
  parts.cost->SetBestFit(true, 10, 19);
  parts.buy = buy;

  // Hangs from the row's top edge, 2 below the face, and is 160 - 80 - 8 = 72 high. It therefore
  // spans 82 to 154: outside the mask while the row is closed, and fully inside it at the open
  // height.
  parts.texts.description =
      mainpage::Caption(engine, "Description", row, Place{{0, 1}, {1, 1}, {0.5f, 1}, {0, -kRowHeight - 2}, {-28, kOpenHeight - kRowHeight - 8}},
                        18, TextAnchor::MiddleLeft, kNoteText, "", false);
  parts.texts.description->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  parts.texts.description->SetBestFit(true, 11, 18);
  return parts;
}

// The lower line of a row's face, beside the icon.
Place LowerLine() { return Place{{0, 0}, {1, 0.5f}, {0, 0.5f}, {82, 2}, {-82 - kBuyWidth - 46, 0}}; }

}  // namespace

// Sets `list` to the new scroll component, which the row functions take as an argument. The view
// is moved down by `top` and shortened by the same amount, so its bottom stays on the parent's:
// with a parent 600 high and a top of 100 it covers 100 to 600.
engine::GameObject* ScrollList(engine::Engine& engine, engine::GameObject* parent, float top,
                               engine::ui::ScrollRect*& list) {
  engine::GameObject* view = mainpage::Plain(engine, "ScrollList", parent,
                                             Place{{0, 0}, {1, 1}, {0.5f, 1}, {0, -top}, {0, -top}}, {0, 0, 0, 0}, true);
  view->AddComponent<engine::ui::RectMask>();
  list = view->AddComponent<engine::ui::ScrollRect>();
  list->horizontal = false;
  engine::GameObject* content = mainpage::Rect(engine, "Content", view, TopStrip(0, 0));
  auto* rows = content->AddComponent<engine::ui::VerticalLayoutGroup>();
  // Four closed rows need 4 * 80 + 3 * 6 + 12 = 350, and each row that is folded out adds 80.
  rows->padding = {6, 6, 6, 6};
  rows->spacing = 6;
  content->AddComponent<engine::ui::ContentSizeFitter>();
  list->SetContent(content->GetComponent<engine::ui::RectTransform>());
  return content;
}

// Adds the count line and the buying behaviour to a plain row. page.textCoin is read here, so the
// page must have it before any row is built.
RowTexts SingleUseRow(engine::Engine& engine, engine::GameObject* content, engine::ui::ScrollRect* list,
                      PageShopItems& page, int codeItem, int price) {
  RowParts parts = Row(engine, content, list, false, codeItem);
  engine::ui::Text* total = mainpage::Caption(engine, "TextTotal", parts.elements, LowerLine(), 17,
                                              TextAnchor::MiddleLeft, kNoteText, "", false);
  total->SetBestFit(true, 10, 17);
  auto* rowTotal = parts.row->AddComponent<BuyItemController>();
  rowTotal->codeItem = codeItem;
  rowTotal->textTotal = total;

  auto* button = parts.buy->AddComponent<ButtonBuyItem>();
  parts.buy->GetComponent<engine::ui::Button>()->onClick.AddMethod(button, "ButtonClick");
  button->codeItem = codeItem;
  button->textCost = parts.cost;
  // The count line is also where the button puts its notes: it is the same text object that the
  // row's controller holds as textTotal.
  button->textNote = total;
  button->textCoin = page.textCoin;
  button->colorNotCoin = kRefusal;
  button->SetPrice(price);
  page.listSingleItems.emplace_back(rowTotal);
  // Both row functions append to textBuy, so its order is the order of the calls across both
  // lists, while listSingleItems holds the single-use rows alone.
  page.textBuy.emplace_back(parts.texts.buy);
  return parts.texts;
}

// Like SingleUseRow, but with a level bar and no price passed in; the cost text keeps its "0"
// until one of the two components changes it. page.textCoin must be set beforehand here as well.
RowTexts UpgradeRow(engine::Engine& engine, engine::GameObject* content, engine::ui::ScrollRect* list,
                    PageShopItems& page, int codeItem) {
  RowParts parts = Row(engine, content, list, true, codeItem);
  // The level bar: ten steps, filled to the level.
  engine::GameObject* bar = mainpage::Rect(engine, "ProgressBox", parts.elements, LowerLine());
  engine::GameObject* back = mainpage::Plain(engine, "Back", bar, At({0, 0.5f}, {0, 0}, {0, 14}), kBarBack);
  auto* backRect = back->GetComponent<engine::ui::RectTransform>();
  // At gave the bar a width of 0; anchoring it to both sides makes that 0 mean the full width of
  // the lower line.
  backRect->SetAnchors({0, 0.5f}, {1, 0.5f});
  backRect->SetPivot({0, 0.5f});
  backRect->SetSizeDelta({0, 14});
  engine::GameObject* fill = mainpage::Plain(engine, "Fill", back, mainpage::Fill(), kBarFill);
  auto* fillImage = fill->GetComponent<engine::ui::Image>();
  fillImage->SetType(engine::ui::ImageType::Filled);
  fillImage->SetFillMethod(engine::ui::FillMethod::Horizontal);
  fillImage->SetFillOrigin(0);
  fillImage->SetFillAmount(0);
  // Nine ticks part the ten steps: step 3 sits at 0.3 of the width. They are added after the fill
  // and share the background's colour, so they cut it into blocks.
  for (int step = 1; step < 10; ++step)
    mainpage::Plain(engine, "Tick", back, Place{{step / 10.0f, 0}, {step / 10.0f, 1}, {0.5f, 0.5f}, {0, 0}, {2, 0}},
                    kBarBack);

  // Occupies the same place as the level bar, and the button is given both.
  engine::ui::Text* note = mainpage::Caption(engine, "TextNote", parts.elements, LowerLine(), 17,
                                             TextAnchor::MiddleLeft, kNoteText, "", false);
  note->SetBestFit(true, 10, 17);

  auto* rowShow = parts.row->AddComponent<UpgradesController>();
  rowShow->codeItem = codeItem;
  rowShow->progressBox = fillImage;
  rowShow->textCost = parts.cost;
  rowShow->textNote = note;

  auto* button = parts.buy->AddComponent<ButtonUpgradesItem>();
  parts.buy->GetComponent<engine::ui::Button>()->onClick.AddMethod(button, "ButtonClick");
  button->codeItem = codeItem;
  // Unlike the controller, whose progressBox is the fill image, the button gets the whole bar
  // object with its background and ticks.
  button->progressBox = bar;
  button->textCost = parts.cost;
  button->textNote = note;
  button->textCoin = page.textCoin;
  button->colorError = kRefusal;
  page.listUpgradeItems.emplace_back(rowShow);
  page.textBuy.emplace_back(parts.texts.buy);
  return parts.texts;
}

}  // namespace game::shoprows
