/*
 * Builds the hidden language list box from the outside in: dimmed layer, panel, title, clipped
 * scroll list, and one row that serves as the pattern. The flag sprites are made first because the
 * row takes one from the shared list. At the end the message component receives the content and
 * title it works on, and the box gets its animation.
 */
#include "content/ui/LanguageListBox.h"

#include "content/ui/BoxAnimation.h"
#include "content/ui/BoxShell.h"
#include "content/ui/Flags.h"
#include "content/ui/Widgets.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LinearLayoutGroup.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Shadow.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"
#include "ui/language/ButtonLanguage.h"
#include "ui/language/LanguageAssets.h"
#include "ui/boxes/MessageListLanguage.h"

namespace game {
namespace {

using engine::Vector2;

constexpr float kPanelWidth = 380, kPanelHeight = 600;
constexpr float kRowHeight = 64;

// The template row: the first language's row, and the pattern of the others.
void BuildTemplateRow(engine::Engine& engine, engine::GameObject* content) {
  engine::GameObject* row = Widget(engine, "Item", content, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, kRowHeight});
  row->AddComponent<engine::ui::LayoutElement>()->SetPreferredHeight(kRowHeight);
  row->AddComponent<engine::ui::Image>()->SetColor({0.96f, 0.97f, 1, 1});
  auto* button = row->AddComponent<engine::ui::Button>();
  auto* language = row->AddComponent<ButtonLanguage>();
  // The handler is looked up by name, so this string must match the name ButtonLanguage binds.
  button->onClick.AddMethod(language, "ClickButton");

  engine::GameObject* avatar = Widget(engine, "Avatar", row, {0, 0.5f}, {0, 0.5f}, {0, 0.5f}, {14, 0},
                                      {static_cast<float>(kFlagWidth), static_cast<float>(kFlagHeight)});
  auto* flag = avatar->AddComponent<engine::ui::Image>();
  flag->SetSprite(LanguageAssets::Flag(kLangEnglish));
  flag->SetRaycastTarget(false);

  // Right of the flag, to the row's end.
  constexpr float kNameLeft = 14 + kFlagWidth + 16, kNameRight = 12;
  // The name runs from 90 (14 + 60 + 16) to 12 short of the row's end. With a centred pivot that
  // means a shift of (90 - 12) / 2 = 39 and a width 102 less than the row: in a row 328 wide, it
  // spans 90 to 316.
  engine::GameObject* name = Widget(engine, "Name", row, {0, 0}, {1, 1}, {0.5f, 0.5f},
                                    {(kNameLeft - kNameRight) / 2, 0}, {-(kNameLeft + kNameRight), 0});
  Label(*name, kLangEnglish, 28, engine::text::TextAnchor::MiddleLeft, {0.1f, 0.12f, 0.2f, 1})
      ->SetText(AllLanguages::listLanguage[kLangEnglish]);
}

}  // namespace

engine::GameObject* BuildLanguageListBox(engine::Engine& engine, engine::GameObject* parent) {
  // Built only when the shared list is too short, so a later box reuses the same sprites. This has
  // to come before BuildTemplateRow, which reads the English flag.
  if (LanguageAssets::listIconLang.size() < static_cast<size_t>(kLanguageCount))
    LanguageAssets::listIconLang = MakeLanguageFlags();

  engine::GameObject* box = DimmedBox(engine, "LanguageListBox", parent);

  engine::GameObject* panel =
      Widget(engine, "Panel", box, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kPanelWidth, kPanelHeight});
  panel->AddComponent<engine::ui::Image>()->SetColor({0.1f, 0.19f, 0.35f, 0.97f});

  engine::GameObject* title = Widget(engine, "TextTitle", panel, {0, 1}, {1, 1}, {0.5f, 1}, {0, -14}, {-40, 60});
  engine::ui::Text* titleText = Label(*title, kLangEnglish, 36, engine::text::TextAnchor::MiddleCenter, {1, 0.86f, 0.3f, 1});
  titleText->SetText(AllLanguages::menuLanguage[kLangEnglish]);
  title->AddComponent<engine::ui::Shadow>()->SetEffectDistance({2, -2});

  // The scrolling list under the title.
  engine::GameObject* list =
      Widget(engine, "ScrollList", panel, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, -34}, {-36, -(14 + 60 + 14 + 18 + 14)});
  // The list is 344 by 480, as 380 - 36 and 600 - 120. Its centre lies 34 below the panel's, so it
  // spans 94 to 574 from the panel's top, clear of the title, which ends at 74.
  list->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0.25f});
  list->AddComponent<engine::ui::RectMask>();
  auto* scroll = list->AddComponent<engine::ui::ScrollRect>();

  // Anchored and pivoted at the top, so added height extends downwards. Eleven rows ask for 16 +
  // 11 * 64 + 10 * 8 = 800, more than the list's 480, which is why it scrolls.
  engine::GameObject* content = Widget(engine, "Content", list, {0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 0});
  auto* rows = content->AddComponent<engine::ui::VerticalLayoutGroup>();
  rows->padding = {8, 8, 8, 8};
  rows->spacing = 8;
  content->AddComponent<engine::ui::ContentSizeFitter>();
  scroll->SetContent(content->GetComponent<engine::ui::RectTransform>());
  scroll->horizontal = false;
  BuildTemplateRow(engine, content);

  auto* message = box->AddComponent<MessageListLanguage>();
  // The pointers are set before the box is handed out; settingBox and pauseBox stay for the
  // settings box to set.
  message->contentList = content;
  message->textTitle = titleText;
  AddBoxAnimation(*box);
  box->SetActive(false);
  return box;
}

}  // namespace game
