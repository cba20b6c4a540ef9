#pragma once
// Moving from one full-screen page root to the next: the next root is shown, the page on its
// "MainCamera" is started and the root left is hidden. A page that is not built (nothing on its
// "MainCamera" answers CallStart) is never shown empty: the main page's menu opens instead.
#include "state/Modules.h"

namespace game {

// `what` names the page for the log line of the fallback.
void HandOverPage(const ObjectRef& to, const ObjectRef& from, const char* what);

}  // namespace game
