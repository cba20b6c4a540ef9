#pragma once
// The loading word with a cycle of dots: none, one, two, three, none, ... changing every second.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/MethodTable.h"

namespace game {

class TextLoading final : public engine::Component {
  ENGINE_COMPONENT(TextLoading)
 public:
  static constexpr int kMaxDots = 3;

  std::string textLoading;  // what is shown; also given to a text widget on the same object
  std::string originText = "Loading";
  int numDots = 0;

  static void BindMethods(engine::MethodTable& table) {
    table.Bind<&TextLoading::CallStart>("CallStart");
    table.Bind<&TextLoading::UpdateText>("UpdateText");
  }

  // The loading scene starts itself once it is shown.
  void Start() override { CallStart(); }

  void CallStart();
  void UpdateText();
};

}  // namespace game
