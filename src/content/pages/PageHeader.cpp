/*
 * Lays out a strip along the top of a canvas and fills it with three identical icon-and-number
 * chips, writing each number's text object into a reference the caller owns. The numbers start at
 * "0"; updating them is left to the caller.
 */
#include "content/pages/PageHeader.h"

#include "content/mainpage/MainPageIcons.h"
#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "platform/core/Engine.h"
#include "platform/ui/Text.h"
#include "ui/widgets/EffectUpScore.h"

namespace game {
namespace {

using engine::Vector2;
using engine::text::TextAnchor;

engine::ui::Text* HeaderCounter(engine::Engine& engine, engine::GameObject* bar, const char* name, Vector2 anchor,
                                float x, float width, MainPageIcon icon) {
  engine::GameObject* chip =
      mainpage::Plain(engine, name, bar, mainpage::At(anchor, {x, 0}, {width, 44}), mainpage::kChip);
  mainpage::Picture(engine, "Icon", chip, mainpage::At({0, 0.5f}, {8, 0}, {32, 32}), icon, mainpage::kWhite);
  // The number box is 52 narrower than the chip and shifted 22 right, so it leaves 48 free on the
  // left for the icon and 4 on the right.
  engine::ui::Text* number = mainpage::Caption(engine, "Number", chip, mainpage::Stretch({0.5f, 0.5f}, {22, 0}, {-52, 0}),
                                               24, TextAnchor::MiddleCenter, mainpage::kWhite, "0");
  number->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  number->SetBestFit(true, 12, 24);
  return number;
}

}  // namespace

void BuildPageHeader(engine::Engine& engine, engine::GameObject* canvas, engine::Ref<engine::ui::Text>& highScore,
                     engine::Ref<engine::ui::Text>& keys, engine::Ref<engine::ui::Text>& coins) {
  engine::GameObject* bar = mainpage::Rect(engine, "TopBar", canvas, mainpage::TopStrip(-10, 50));
  highScore = HeaderCounter(engine, bar, "HighScore", {0, 0.5f}, 12, 144, MainPageIcon::Star);
  highScore->Owner().AddComponent<EffectUpScore>();
  // Both right-hand offsets count from the right edge: the coins take 12 + 148 = 160, so 168
  // leaves a gap of 8. Widening the coin chip means moving the keys.
  keys = HeaderCounter(engine, bar, "KeyCounter", {1, 0.5f}, -168, 124, MainPageIcon::Key);
  coins = HeaderCounter(engine, bar, "CoinCounter", {1, 0.5f}, -12, 148, MainPageIcon::Coin);
}

}  // namespace game
