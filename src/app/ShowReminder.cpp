#include "app/ShowReminder.h"

#include <cstdio>

#include "app/GameSession.h"
#include "platform/core/Log.h"
#include "platform/sdk/DesktopNotification.h"
#include "platform/store/PreferencesStore.h"
#include "state/AllLanguages.h"
#include "state/LangText.h"

namespace game::app {

int ShowReminder(const CommandLine& line) {
  const std::filesystem::path dataDir =
      line.dataDir.empty() ? GameSession::DefaultDataDir() : std::filesystem::path(line.dataDir);
  // A copy, so a game running beside keeps its store to itself.
  const std::unique_ptr<engine::PreferencesStore> saved = engine::PreferencesStore::ReadCopy(dataDir);
  if (saved->GetString("SaveAllowReminders", "1") == "0") {
    engine::Log::Info("Reminder: the player has switched reminders off; nothing is shown");
    return 0;
  }
  // The plain saved code is enough to choose the words; English when there is none.
  int language = 0;
  const std::string code = saved->GetString("SaveSetLanguage");
  for (int i = 0; i < kLanguageCount; ++i)
    if (code == AllLanguages::listLangShort[i]) language = i;

  engine::sdk::DesktopNotice notice;
  notice.title = AllLanguages::notifiTitle[language];
  notice.text = AllLanguages::notifiContent[language];
  notice.icon = "input-gaming";
  if (!engine::sdk::ShowDesktopNotification(notice)) return 1;
  engine::Log::Infof("Reminder %d shown", *line.notifyId);
  return 0;
}

}  // namespace game::app
