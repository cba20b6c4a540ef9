/*
 * Builds the two views of a score board: a clipped scroll list with a single row in it, and a
 * loading caption placed straight into a tab page. The list is a chain of panel, content and row:
 * the row states its height, the layout group stacks the rows, and the content is what the scroll
 * moves. No scores or names are filled in here; the builders return the objects for the caller to
 * fill and switch.
 */
#include "content/ui/BoardTemplate.h"

#include "content/mainpage/MainPageIcons.h"
#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "platform/core/Engine.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "state/AllLanguages.h"
#include "state/TextLoading.h"
#include "ui/widgets/TextEllipsis.h"

namespace game {
namespace {

using engine::text::TextAnchor;
using mainpage::At;
using mainpage::Place;
using mainpage::Stretch;
using mainpage::TopStrip;

constexpr engine::Color kBoardRowText{0.1f, 0.12f, 0.2f, 1};
constexpr float kBoardRowHeight = 46;

}  // namespace

engine::GameObject* BuildBoardTemplate(engine::Engine& engine, const char* name, float top) {
  engine::GameObject* panel = mainpage::Plain(engine, name, &engine.TemplateRoot(),
                                              Stretch({0.5f, 1}, {0, 0}, {-12, -top - 6}), {0, 0, 0, 0.18f}, true);
  panel->AddComponent<engine::ui::RectMask>();
  auto* scroll = panel->AddComponent<engine::ui::ScrollRect>();

  engine::GameObject* content = mainpage::Rect(engine, "Content", panel, TopStrip(0, 0));
  auto* rows = content->AddComponent<engine::ui::VerticalLayoutGroup>();
  rows->padding = {4, 4, 4, 4};
  rows->spacing = 3;
  content->AddComponent<engine::ui::ContentSizeFitter>();
  scroll->SetContent(content->GetComponent<engine::ui::RectTransform>());
  scroll->horizontal = false;

  engine::GameObject* row = mainpage::Plain(engine, "Item", content, TopStrip(0, kBoardRowHeight), {1, 1, 1, 1});
  // The layout group stacks rows by this height. Ten rows would ask for 8 of padding, 10 * 46 of
  // rows and 9 * 3 of spacing, 495 in all.
  row->AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(kBoardRowHeight);
  mainpage::Caption(engine, "Index", row, Place{{0, 0}, {0, 1}, {0, 0.5f}, {6, 0}, {38, 0}}, 20,
                    TextAnchor::MiddleCenter, kBoardRowText, "1", false);
  mainpage::Picture(engine, "Avatar", row, At({0, 0.5f}, {50, 0}, {38, 38}), MainPageIcon::Avatar, {1, 1, 1, 1});
  // A long name is cut to its column with an ellipsis rather than run into the score.
  mainpage::Caption(engine, "Name", row, Place{{0, 0}, {1, 1}, {0, 0.5f}, {96, 0}, {-96 - 120, 0}}, 20,
                    TextAnchor::MiddleLeft, kBoardRowText, "", false)
      ->Owner()
      .AddComponent<TextEllipsis>();
  // Only the name column stretches with the row. It ends 120 short of the right edge, while the
  // score, 104 wide and inset by 10, begins 114 from that edge, so a gap of 6 stays between them.
  mainpage::Caption(engine, "Score", row, Place{{1, 0}, {1, 1}, {1, 0.5f}, {-10, 0}, {104, 0}}, 20,
                    TextAnchor::MiddleRight, kBoardRowText, "0", false);
  engine::GameObject* item = content->Find("Item");
  item->SetActive(true);
  // Only the panel is switched off; the row keeps its own active flag, so it appears as soon as
  // the panel does.
  panel->SetActive(false);
  return panel;
}

engine::GameObject* BuildBoardLoadingText(engine::Engine& engine, engine::GameObject* tabPage, float top,
                                          engine::Ref<engine::ui::Text>& label) {
  // Taking top off the height and moving the centre down by half of it keeps the bottom edge in
  // place: with top 100 in a page 600 high, the text area is 500 high and starts 100 down.
  label = mainpage::Caption(engine, "TextLoading", tabPage, Stretch({0.5f, 0.5f}, {0, -top / 2}, {-20, -top}), 24,
                            TextAnchor::MiddleCenter, mainpage::kWhite, AllLanguages::topLoading[0]);
  engine::GameObject* object = &label->Owner();
  object->AddComponent<TextLoading>();
  return object;
}

}  // namespace game
