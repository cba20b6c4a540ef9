#pragma once
// The button of one row of the language list: tells the list box which language was picked.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace game {

class MessageListLanguage;

class ButtonLanguage final : public engine::Component {
  ENGINE_COMPONENT(ButtonLanguage)
 public:
  int indexLang = 0;                                 // the row's language
  engine::Ref<MessageListLanguage> listLanguageBox;  // the list box to tell

  // Sends "ChangeLanguage" with indexLang to the list box's object.
  void ClickButton();

  static void BindMethods(engine::MethodTable& t) { t.Bind<&ButtonLanguage::ClickButton>("ClickButton"); }
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(listLanguageBox); }
};

}  // namespace game
