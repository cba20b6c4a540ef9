#pragma once
// Moving from one full-screen page root to the next: the next root is shown, the page on its
// "MainCamera" is started and the root left is hidden. A page that is not built (nothing on its
// "MainCamera" answers CallStart) is never shown empty: the main page's menu opens instead.
#include "state/Modules.h"

namespace game {

// `what` names the page for the log line of the fallback.
void HandOverPage(const ObjectRef& to, const ObjectRef& from, const char* what);

// Back from a menu page (its root `from`, else `page`'s parent) to the main page; with `play` a run
// starts at once. Either way the menu is rebuilt first when a new choice or the last run's crash
// needs it. `what` names the page for the log line when there is no main page.
void ReturnToMainPage(const ObjectRef& from, engine::GameObject& page, bool play, const char* what);

}  // namespace game
