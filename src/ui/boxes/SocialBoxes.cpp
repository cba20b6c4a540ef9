/*
 * Holds what the social boxes share, plus the account box and the share box. Open shows a box and
 * then sends it StartShowMessage, which resets and relabels it; a click or the back key leads to
 * ButtonCloseClick, where closing_ lets one close through per showing. The account box checks its
 * fields, hands them to the controller and waits under waiting_ for the answer, which either
 * closes the box or shows an error text.
 */
#include "ui/boxes/SocialBoxes.h"

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "services/FacebookController.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "ui/boxes/BackKeyRouter.h"
#include "ui/boxes/MessageBoxCalls.h"
#include "ui/language/LanguageAssets.h"

namespace game {

// Looked up on each call, and null both when the object is gone and when it lacks the component,
// so callers check the result.
FacebookController* SocialController() {
  engine::GameObject* object = Modules::facebookController.Get();
  return object ? object->GetComponent<FacebookController>() : nullptr;
}

const LangText& SocialErrorText(const std::string& code) {
  struct Entry {
    const char* code;
    const LangText* text;
  };
  static const Entry kTexts[] = {
      {"wrong_login", &AllLanguages::socialWrongLogin},    {"name_taken", &AllLanguages::socialNameTaken},
      {"bad_name", &AllLanguages::socialBadName},          {"bad_password", &AllLanguages::socialBadPassword},
      {"connection", &AllLanguages::socialNoConnection},   {"slow_down", &AllLanguages::socialSlowDown},
      {"not_found", &AllLanguages::socialNotFound},        {"self", &AllLanguages::socialSelf},
      {"token", &AllLanguages::socialLogInFirst},
  };
  // A code that isn't in the table, the empty one included, gets the general failure text, so
  // callers test for success (an empty code) before asking.
  for (const Entry& entry : kTexts)
    if (code == entry.code) return *entry.text;
  return AllLanguages::socialFailed;
}

// ---------------------------------------------------------------- every social box

void SocialBox::Open() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  OpenMessageBox(&Owner());
  Owner().SendMessage("StartShowMessage");
}

void SocialBox::ButtonCloseClick() {
  if (closing_) return;
  closing_ = true;
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  // With an animator the box is only told to play its closing, and closing_ keeps a second close
  // from starting meanwhile. Without one it hides at once.
  if (auto* animator = Owner().GetComponent<engine::Animator>(); animator && animator->Controller())
    animator->SetTrigger("TriClose");
  else
    Owner().SetActive(false);
}

void SocialBox::OnEnable() {
  // A box hidden by a close still has closing_ set; clearing it here makes the next showing
  // closable.
  closing_ = false;
  BackKeyRouter::Opened(Owner());
}

void SocialBox::OnDisable() { BackKeyRouter::Closed(Owner()); }

void SocialBox::Update() {
  if (!closing_ && BackKeyRouter::TakeBackKey(Owner())) ButtonCloseClick();
}

void SocialBox::ShowMessage(const engine::Ref<engine::ui::Text>& text, const LangText& value, const std::string& extra) {
  engine::ui::Text* label = text.Get();
  if (!label) return;
  const int language = Modules::indexLanguage;
  label->SetFont(LanguageAssets::FontB(language));
  // Plain text, so that markup characters in extra show as they are.
  label->SetRichText(false);
  label->SetText(extra.empty() ? std::string(value[language]) : std::string(value[language]) + " " + extra);
  label->Owner().SetActive(true);
}

// ---------------------------------------------------------------- the account box

void MessageLoginFB::BindMethods(engine::MethodTable& t) {
  t.Bind<&MessageLoginFB::StartShowMessage>("StartShowMessage");
  t.Bind<&MessageLoginFB::ButtonLogInClick>("ButtonLogInClick");
  t.Bind<&MessageLoginFB::ButtonCreateClick>("ButtonCreateClick");
  t.Bind<&SocialBox::ButtonCloseClick>("ButtonCloseClick");
}

void MessageLoginFB::StartShowMessage() {
  closing_ = false;
  waiting_ = false;
  SetLangText(textTitle, AllLanguages::socialTitle);
  SetLangText(textName, AllLanguages::socialName);
  SetLangText(textPassword, AllLanguages::socialPassword);
  SetLangText(textLogIn, AllLanguages::socialLogIn);
  SetLangText(textCreate, AllLanguages::socialCreate);
  if (engine::ui::InputField* password = inputPassword.Get()) password->SetText("");
  if (textMessage) textMessage->Owner().SetActive(false);
}

void MessageLoginFB::Send(bool createAccount) {
  if (waiting_ || closing_) return;
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  const std::string name = inputName ? inputName->GetText() : std::string();
  const std::string password = inputPassword ? inputPassword->GetText() : std::string();
  // What the service would refuse anyway is told at once.
  if (name.empty() || name.size() > 96) return ShowMessage(textMessage, AllLanguages::socialBadName);
  // Like the name limit above, this counts bytes, not characters: 32 three-byte letters make a
  // 96-byte name, which passes, and 33 make 99, which doesn't.
  if (password.size() < 8 || password.size() > 128) return ShowMessage(textMessage, AllLanguages::socialBadPassword);
  FacebookController* controller = SocialController();
  if (!controller) return ShowMessage(textMessage, AllLanguages::socialNoConnection);
  // Set before the call, so that an answer that comes at once can still clear it.
  waiting_ = true;
  ShowMessage(textMessage, AllLanguages::socialWait);
  engine::Ref<MessageLoginFB> self(this);
  controller->LogIn(name, password, createAccount, [self](const std::string& code) {
    // The box may be gone by the time the answer comes, so it is reached through the ref and not
    // through a bare pointer.
    MessageLoginFB* box = self.Get();
    if (!box) return;
    box->waiting_ = false;
    // The password is cleared on success and failure alike; the name stays for another try.
    if (box->inputPassword) box->inputPassword->SetText("");
    if (code.empty()) {
      box->ButtonCloseClick();
      return;
    }
    box->ShowMessage(box->textMessage, SocialErrorText(code));
  });
}

// ---------------------------------------------------------------- the share box

void MessageShareFB::BindMethods(engine::MethodTable& t) {
  t.Bind<&MessageShareFB::StartShowMessage>("StartShowMessage");
  t.Bind<&MessageShareFB::ButtonShareClick>("ButtonShareClick");
  t.Bind<&SocialBox::ButtonCloseClick>("ButtonCloseClick");
}

void MessageShareFB::StartShowMessage() {
  closing_ = false;
  SetLangText(textTitle, AllLanguages::menuShare);
  SetLangText(textNote, AllLanguages::menuNoteShare, FontFace::B);
  SetLangText(textButton, AllLanguages::menuButtonShare);
}

void MessageShareFB::ButtonShareClick() {
  // A box that is playing its closing can still get a click; this keeps one showing from sharing
  // twice.
  if (closing_) return;
  Modules::ClickShareFB();
  ButtonCloseClick();
}

}  // namespace game
