/*
 * Builds a small text overlay on its own canvas when a setting asks for it, and gives the text to
 * a DebugController on the same root.
 */
#include "content/misc/DebugOverlay.h"

#include "content/ui/Widgets.h"
#include "misc/DebugController.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "state/LangText.h"
#include "state/StateSettings.h"

namespace game {

engine::GameObject* BuildDebugOverlayIfAsked(engine::Engine& engine) {
  // Values other than 1 count as off, and a missing setting reads as 0.
  if (StateSettings().GetInt(kSettingDebugOverlay, 0) != 1) return nullptr;
  engine::GameObject* root = engine.CreateObject(kDebugOverlayName, nullptr, false);
  root->AddComponent<engine::ui::RectTransform>();
  root->AddComponent<engine::ui::Canvas>()->SetSortingOrder(100);  // over every page and box
  // Fills the root from its top-left corner: moved in by 8 and made 16 smaller each way, it keeps
  // a margin of 8 on all sides.
  engine::GameObject* label = Widget(engine, "TextDebug", root, {0, 0}, {1, 1}, {0, 1}, {8, -8}, {-16, -16});
  engine::ui::Text* text = Label(*label, kLangEnglish, 14, engine::text::TextAnchor::UpperLeft, {0.6f, 1, 0.4f, 1});
  text->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  text->SetText("debug");
  auto* debug = root->AddComponent<DebugController>();
  debug->textDebug = text;
  // Switched on last, once the controller has its label.
  root->SetActive(true);
  return root;
}

}  // namespace game
