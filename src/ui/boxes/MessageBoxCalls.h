#pragma once
// What every run box does the same way: open (shown, then "TriOpen"), close with "TriClose" (the
// clip's end hides it), relabel a text in the language's font, and show the share-video button
// as the recorder allows.
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "state/LangText.h"

namespace game {

enum class FontFace { A, B };

void OpenMessageBox(engine::GameObject* box);
// Fires "TriClose"; a box without a closing clip is hidden at once, since nothing else would.
void CloseMessageBox(engine::GameObject& box);
void SetLangText(const engine::Ref<engine::ui::Text>& text, const LangText& value, FontFace face = FontFace::A);
// Hidden while no recorder exists; otherwise enabled when a recorded video is there to share.
void ShowShareVideoButton(const engine::Ref<engine::GameObject>& button);

}  // namespace game
