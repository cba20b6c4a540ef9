#pragma once
// The online dialog's room list as a busy lobby shows it: every line filled, long names among them.
#include <string>

#include "online/race/MessageNetwork.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Text.h"

namespace plimbury_test {

inline void ShowSampleRooms(game::MessageNetwork& dialog) {
  if (dialog.contentFullA) dialog.contentFullA->SetActive(true);
  if (dialog.loadingTextA) dialog.loadingTextA->SetActive(false);
  for (size_t i = 0; i < dialog.lines.size(); ++i) {
    game::ButtonRoom* line = dialog.lines[i].Get();
    if (!line) continue;
    line->Owner().SetActive(true);
    line->nameRoom = i == 0 ? "WWWWWWWWWWWWWWWWWWWWWWWW" : "Room " + std::to_string(i + 1);
    line->textName->SetText(line->nameRoom);
    line->textMember->SetText(i % 3 == 0 ? "2/2" : "1/2");
  }
}

}  // namespace plimbury_test
