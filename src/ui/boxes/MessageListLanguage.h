#pragma once
// The language list box, opened from the settings box: one row per supported language, each in its
// own language's font with its flag. Picking a row switches the game's language, saves it, relabels
// the settings box, the pause box and the main page, and closes the box; the back key closes it too.
//
// The rows are built at every opening from the template row "Item" under contentList (a child
// image "Avatar", a child text "Name" and a ButtonLanguage): the template itself is the first
// language's row, the others are copies named "Item <code>", removed again at the next opening.
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"

namespace game {

class MessageListLanguage final : public engine::Component {
  ENGINE_COMPONENT(MessageListLanguage)
 public:
  engine::Ref<engine::GameObject> settingBox;   // relabelled after a switch (StartShowMessage)
  engine::Ref<engine::GameObject> pauseBox;     // relabelled after a switch, shown or not (UpdateLanguages)
  engine::Ref<engine::GameObject> contentList;  // the container of the rows
  engine::Ref<engine::ui::Text> textTitle;

  // Titles the box and builds the rows; called right after the box is opened with "TriOpen".
  void StartShowMessage();
  // Switches to the language, saves it, relabels the screens that show it now, closes the box.
  void ChangeLanguage(int indexLang);
  // Fires "TriClose" on the box (its closing clip hides it) and plays the button sound.
  void CloseListLanguage();

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  static void BindMethods(engine::MethodTable& t) {
    t.Bind<&MessageListLanguage::StartShowMessage>("StartShowMessage");
    t.Bind<&MessageListLanguage::ChangeLanguage>("ChangeLanguage");
    t.Bind<&MessageListLanguage::CloseListLanguage>("CloseListLanguage");
  }
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(settingBox, pauseBox, contentList, textTitle); }

 private:
  void FillRow(engine::GameObject& row, int language);
  bool closing_ = false;
};

}  // namespace game
