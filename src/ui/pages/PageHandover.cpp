/*
 * Switches page roots by activating the new one before hiding the old one. Both functions reach
 * the main page through FindPageMainGame, and neither hides a root that is the very one being
 * opened.
 */
#include "ui/pages/PageHandover.h"

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "ui/pages/PageMainGame.h"

namespace game {

void HandOverPage(const ObjectRef& to, const ObjectRef& from, const char* what) {
  if (PageMainGame::PageExists(to.Get())) {
    to->SetActive(true);
    to->Find("MainCamera")->SendMessage("CallStart");
    if (from && from != to) from->SetActive(false);
    return;
  }
  PageMainGame* main = FindPageMainGame();
  if (!main || !Modules::containMainGame) {
    // Nothing has been hidden at this point, so the player keeps a working page.
    engine::Log::Errorf("the %s page is not built and there is no main page; this page stays", what);
    return;
  }
  engine::Log::Warningf("the %s page is not built; the main page opens instead", what);
  Modules::containMainGame->SetActive(true);
  if (from && from != Modules::containMainGame) from->SetActive(false);
  main->ResetGame();
}

void ReturnToMainPage(const ObjectRef& from, engine::GameObject& page, bool play, const char* what) {
  if (play) Modules::autoTapPlay = true;
  PageMainGame* main = FindPageMainGame();
  if (Modules::containMainGame) Modules::containMainGame->SetActive(true);
  engine::GameObject* root = from ? from.Get() : page.Parent();
  if (root && root != Modules::containMainGame.Get()) root->SetActive(false);
  if (!main) {
    if (play) engine::Log::Warningf("the %s found no main page to start a run on", what);
    return;
  }
  // A finished run is rebuilt first, even with play set; CheckTapNow is then not called, and
  // autoTapPlay, set above, carries the wish to play.
  if (Modules::statusGame == StatusGame::over)
    main->ResetGame();
  else if (play)
    main->CheckTapNow();
}

}  // namespace game
