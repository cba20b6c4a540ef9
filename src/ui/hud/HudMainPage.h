#pragma once
// Calls by name on the main page's controller, which sits on the "MainCamera" object of the main
// page root (or the scene's own "MainCamera").
#include <string_view>

namespace game {

class HudMainPage {
 public:
  HudMainPage() = delete;
  // False (logged) when no main page answers.
  static bool Call(std::string_view method);
};

}  // namespace game
