#pragma once
// The social boxes of the main page and the results page:
//   MessageLoginFB    the account box: name and password, log in or create the account
//   MessageFriendsFB  the friends box: who is logged in (with the log-out), the friends and their
//                     requests (accepted here), a friend added by name
//   MessageShareFB    the share box: shares the game, which unlocks the share hero
//   MessageInviteFB   the invitation box: friends to tick and a names field; pays the invitation coins
// Each closes with "TriClose" and the button sound, and takes the back key while it is the top box.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "state/LangText.h"

namespace game {

class FacebookController;

// The controller of the running game, or null.
FacebookController* SocialController();
// The player's text for an error code of the social service.
const LangText& SocialErrorText(const std::string& code);

// What every social box does the same way: close once, and the back key.
class SocialBox : public engine::Component {
 public:
  // Shows the box and relabels it (its "StartShowMessage").
  void Open();
  void ButtonCloseClick();
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 protected:
  void ShowMessage(const engine::Ref<engine::ui::Text>& text, const LangText& value, const std::string& extra = {});
  bool closing_ = false;
};

class MessageLoginFB final : public SocialBox {
  ENGINE_COMPONENT(MessageLoginFB)
 public:
  engine::Ref<engine::ui::Text> textTitle, textName, textPassword, textLogIn, textCreate, textMessage;
  engine::Ref<engine::ui::InputField> inputName, inputPassword;

  void StartShowMessage();
  void ButtonLogInClick() { Send(false); }
  void ButtonCreateClick() { Send(true); }
  bool Waiting() const { return waiting_; }

  static void BindMethods(engine::MethodTable& t);
  void VisitRefs(engine::RefVisitor& v) override {
    v(textTitle, textName, textPassword, textLogIn, textCreate, textMessage, inputName, inputPassword);
  }

 private:
  void Send(bool createAccount);
  bool waiting_ = false;
};

class MessageFriendsFB final : public SocialBox {
  ENGINE_COMPONENT(MessageFriendsFB)
 public:
  static constexpr int kRows = 6;
  engine::Ref<engine::ui::Text> textTitle, textAccount, textLogOut, textAdd, textName, textMessage;
  engine::Ref<engine::ui::InputField> inputName;
  // One line per friend or request: its name and, for a request, its accept button.
  std::vector<engine::Ref<engine::ui::Text>> rowNames;
  std::vector<engine::Ref<engine::GameObject>> rows, acceptButtons;
  std::vector<engine::Ref<engine::ui::Text>> acceptLabels;

  void StartShowMessage();
  void ButtonAddClick();
  void ButtonLogOutClick();
  void ButtonAccept0() { Accept(0); }
  void ButtonAccept1() { Accept(1); }
  void ButtonAccept2() { Accept(2); }
  void ButtonAccept3() { Accept(3); }
  void ButtonAccept4() { Accept(4); }
  void ButtonAccept5() { Accept(5); }

  static void BindMethods(engine::MethodTable& t);
  void VisitRefs(engine::RefVisitor& v) override;

 private:
  void Refresh();
  void Accept(int row);
  std::vector<std::string> rowIds_;
};

class MessageShareFB final : public SocialBox {
  ENGINE_COMPONENT(MessageShareFB)
 public:
  engine::Ref<engine::ui::Text> textTitle, textNote, textButton;
  void StartShowMessage();
  void ButtonShareClick();
  static void BindMethods(engine::MethodTable& t);
  void VisitRefs(engine::RefVisitor& v) override { v(textTitle, textNote, textButton); }
};

class MessageInviteFB final : public SocialBox {
  ENGINE_COMPONENT(MessageInviteFB)
 public:
  static constexpr int kPicks = 6;
  engine::Ref<engine::ui::Text> textTitle, textNote, textButton, textNames, textMessage;
  engine::Ref<engine::ui::InputField> inputNames;
  // The friends to tick: their buttons and names; a ticked one shows tickColor.
  std::vector<engine::Ref<engine::GameObject>> picks;
  std::vector<engine::Ref<engine::ui::Text>> pickNames;
  engine::Color tickColor{0.2f, 0.6f, 0.25f, 1}, plainColor{0.2f, 0.3f, 0.5f, 1};

  void StartShowMessage();
  void ButtonInviteClick();
  void ButtonPick0() { Pick(0); }
  void ButtonPick1() { Pick(1); }
  void ButtonPick2() { Pick(2); }
  void ButtonPick3() { Pick(3); }
  void ButtonPick4() { Pick(4); }
  void ButtonPick5() { Pick(5); }
  bool Ticked(int index) const { return index >= 0 && index < static_cast<int>(ticked_.size()) && ticked_[index]; }

  static void BindMethods(engine::MethodTable& t);
  void VisitRefs(engine::RefVisitor& v) override;

 private:
  void Pick(int index);
  std::vector<std::string> pickFriendNames_;
  std::vector<bool> ticked_;
  bool sending_ = false;
};

}  // namespace game
