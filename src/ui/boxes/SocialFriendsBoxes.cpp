/*
 * Shows the player's friends from the social service in two boxes: one to add, accept and log out,
 * one to pick whom to invite. Both hide their rows, ask the controller for the list and fill the
 * rows in the callback, which can come after the box is gone and so goes through a ref. A row's
 * index ties its widgets to the entry in rowIds_ or pickFriendNames_, and a click uses that index.
 * After a friend is added or accepted the list is loaded anew; an invitation blocks further sends
 * until its answer comes.
 */
#include <sstream>

#include "platform/core/GameObject.h"
#include "platform/ui/Image.h"
#include "services/FacebookController.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "ui/boxes/MessageBoxCalls.h"
#include "ui/boxes/SocialBoxes.h"
#include "ui/language/LanguageAssets.h"

namespace game {
namespace {

void SetPlain(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (engine::ui::Text* label = text.Get()) {
    label->SetRichText(false);  // names of other players
    label->SetText(value);
  }
}

}  // namespace

// ---------------------------------------------------------------- the friends box

void MessageFriendsFB::BindMethods(engine::MethodTable& t) {
  t.Bind<&MessageFriendsFB::StartShowMessage>("StartShowMessage");
  t.Bind<&SocialBox::Open>("Open");
  t.Bind<&MessageFriendsFB::ButtonAddClick>("ButtonAddClick");
  t.Bind<&MessageFriendsFB::ButtonLogOutClick>("ButtonLogOutClick");
  t.Bind<&MessageFriendsFB::ButtonAccept0>("ButtonAccept0");
  t.Bind<&MessageFriendsFB::ButtonAccept1>("ButtonAccept1");
  t.Bind<&MessageFriendsFB::ButtonAccept2>("ButtonAccept2");
  t.Bind<&MessageFriendsFB::ButtonAccept3>("ButtonAccept3");
  t.Bind<&MessageFriendsFB::ButtonAccept4>("ButtonAccept4");
  t.Bind<&MessageFriendsFB::ButtonAccept5>("ButtonAccept5");
  t.Bind<&SocialBox::ButtonCloseClick>("ButtonCloseClick");
}

void MessageFriendsFB::VisitRefs(engine::RefVisitor& v) {
  v(textTitle, textAccount, textLogOut, textAdd, textName, textMessage, inputName);
  v(rowNames, rows, acceptButtons, acceptLabels);
}

void MessageFriendsFB::StartShowMessage() {
  closing_ = false;
  SetLangText(textTitle, AllLanguages::socialFriends);
  SetLangText(textLogOut, AllLanguages::socialLogOut);
  SetLangText(textAdd, AllLanguages::socialAdd);
  SetLangText(textName, AllLanguages::socialName);
  for (const auto& label : acceptLabels) SetLangText(label, AllLanguages::socialAccept);
  if (textMessage) textMessage->Owner().SetActive(false);
  // The account name is read anew at each showing and is empty without a controller.
  FacebookController* controller = SocialController();
  if (engine::ui::Text* account = textAccount.Get()) {
    account->SetFont(LanguageAssets::FontB(Modules::indexLanguage));
    account->SetRichText(false);
    account->SetText(std::string(AllLanguages::socialLoggedInAs[Modules::indexLanguage]) + " " +
                     (controller ? controller->AccountName() : std::string()));
  }
  Refresh();
}

void MessageFriendsFB::Refresh() {
  // Old rows go before the request, so when there is no controller or the service answers with an
  // error the list stays empty and no stale accept button is left to click.
  for (const auto& row : rows)
    if (row) row->SetActive(false);
  rowIds_.clear();
  FacebookController* controller = SocialController();
  if (!controller) return;
  engine::Ref<MessageFriendsFB> self(this);
  controller->ListFriends([self](const std::string& code, std::vector<SocialFriend> friends) {
    MessageFriendsFB* box = self.Get();
    if (!box) return;
    if (!code.empty()) return box->ShowMessage(box->textMessage, SocialErrorText(code));
    // Requests to answer first, then friends, then requests waiting for the other player.
    std::stable_sort(friends.begin(), friends.end(), [](const SocialFriend& a, const SocialFriend& b) {
      // Incoming gives 0, friends 1 and anything else 2; the sort is stable, so entries of the
      // same rank keep the service's order. Outgoing, friends, incoming come out as incoming,
      // friends, outgoing.
      auto rank = [](const std::string& status) { return status == "incoming" ? 0 : status == "friends" ? 1 : 2; };
      return rank(a.status) < rank(b.status);
    });
    const int language = Modules::indexLanguage;
    // Cleared again because two refreshes can overlap: without this the second answer would append
    // its ids after the first's, and row 0 would still accept the first list's entry.
    box->rowIds_.clear();
    // Entries beyond the number of rows aren't shown: with 6 rows and 9 friends, the last 3 after
    // sorting are dropped.
    for (size_t i = 0; i < box->rows.size() && i < friends.size(); ++i) {
      const SocialFriend& one = friends[i];
      // Pushed even when the row widget is missing, so that rowIds_[i] stays the id of row i.
      box->rowIds_.push_back(one.id);
      if (box->rows[i]) box->rows[i]->SetActive(true);
      std::string shown = one.name;
      if (one.status == "incoming") shown += " - " + std::string(AllLanguages::socialIncoming[language]);
      if (one.status == "outgoing") shown += " - " + std::string(AllLanguages::socialRequested[language]);
      if (i < box->rowNames.size()) SetPlain(box->rowNames[i], shown);
      if (i < box->acceptButtons.size() && box->acceptButtons[i]) box->acceptButtons[i]->SetActive(one.status == "incoming");
    }
  });
}

void MessageFriendsFB::ButtonAddClick() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  FacebookController* controller = SocialController();
  const std::string name = inputName ? inputName->GetText() : std::string();
  if (!controller || name.empty()) return;
  engine::Ref<MessageFriendsFB> self(this);
  controller->AddFriend(name, [self](const std::string& code, const std::string& status) {
    MessageFriendsFB* box = self.Get();
    if (!box) return;
    if (!code.empty()) return box->ShowMessage(box->textMessage, SocialErrorText(code));
    // The field is emptied only on success, so a refused name stays to be corrected.
    if (box->inputName) box->inputName->SetText("");
    // Adding can make the two players friends at once or just leave a request, and status tells
    // which.
    box->ShowMessage(box->textMessage, status == "friends" ? AllLanguages::socialNowFriends : AllLanguages::socialRequested);
    box->Refresh();
  });
}

void MessageFriendsFB::Accept(int row) {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  FacebookController* controller = SocialController();
  // Rows past the list have no id, and a click before the list has arrived finds rowIds_ empty;
  // both do nothing.
  if (!controller || row < 0 || row >= static_cast<int>(rowIds_.size())) return;
  engine::Ref<MessageFriendsFB> self(this);
  controller->AcceptFriend(rowIds_[static_cast<size_t>(row)], [self](const std::string& code) {
    MessageFriendsFB* box = self.Get();
    if (!box) return;
    if (!code.empty()) return box->ShowMessage(box->textMessage, SocialErrorText(code));
    box->ShowMessage(box->textMessage, AllLanguages::socialNowFriends);
    // Reloading sorts the rows again and sets each accept button from the new status.
    box->Refresh();
  });
}

void MessageFriendsFB::ButtonLogOutClick() {
  if (FacebookController* controller = SocialController()) controller->LogOut();
  ButtonCloseClick();
}

// ---------------------------------------------------------------- the invitation box

void MessageInviteFB::BindMethods(engine::MethodTable& t) {
  t.Bind<&MessageInviteFB::StartShowMessage>("StartShowMessage");
  t.Bind<&MessageInviteFB::ButtonInviteClick>("ButtonInviteClick");
  t.Bind<&MessageInviteFB::ButtonPick0>("ButtonPick0");
  t.Bind<&MessageInviteFB::ButtonPick1>("ButtonPick1");
  t.Bind<&MessageInviteFB::ButtonPick2>("ButtonPick2");
  t.Bind<&MessageInviteFB::ButtonPick3>("ButtonPick3");
  t.Bind<&MessageInviteFB::ButtonPick4>("ButtonPick4");
  t.Bind<&MessageInviteFB::ButtonPick5>("ButtonPick5");
  t.Bind<&SocialBox::ButtonCloseClick>("ButtonCloseClick");
}

void MessageInviteFB::VisitRefs(engine::RefVisitor& v) {
  v(textTitle, textNote, textButton, textNames, textMessage, inputNames);
  v(picks, pickNames);
}

void MessageInviteFB::StartShowMessage() {
  closing_ = false;
  sending_ = false;
  const int language = Modules::indexLanguage;
  SetLangText(textTitle, AllLanguages::menuInvite);
  if (engine::ui::Text* note = textNote.Get()) {
    note->SetFont(LanguageAssets::FontB(language));
    note->SetText(AllLanguages::menuNoteInvite[language]);
  }
  SetLangText(textButton, AllLanguages::menuButtonInvite);
  SetLangText(textNames, AllLanguages::socialInviteNames);
  if (textMessage) textMessage->Owner().SetActive(false);
  for (const auto& pick : picks)
    if (pick) pick->SetActive(false);
  pickFriendNames_.clear();
  // ticked_ has one flag per pick widget, and the callback below adds no names beyond that count,
  // so an index valid for pickFriendNames_ is valid for ticked_ and picks too.
  ticked_.assign(picks.size(), false);
  FacebookController* controller = SocialController();
  // When logged out the box still opens, with no friends to tick and a message asking for the
  // log-in.
  if (!controller || !controller->IsLoggedIn()) {
    ShowMessage(textMessage, AllLanguages::socialLogInFirst);
    return;
  }
  engine::Ref<MessageInviteFB> self(this);
  controller->ListFriends([self](const std::string&, std::vector<SocialFriend> friends) {
    MessageInviteFB* box = self.Get();
    if (!box) return;
    box->pickFriendNames_.clear();
    for (const SocialFriend& one : friends) {
      if (one.status != "friends" || box->pickFriendNames_.size() >= box->picks.size()) continue;
      // This is the next free slot, not the position in the service's list: friends, outgoing,
      // friends fill picks 0 and 1 with no gap.
      const size_t i = box->pickFriendNames_.size();
      box->pickFriendNames_.push_back(one.name);
      if (box->picks[i]) box->picks[i]->SetActive(true);
      if (i < box->pickNames.size()) SetPlain(box->pickNames[i], one.name);
    }
  });
}

void MessageInviteFB::Pick(int index) {
  if (index < 0 || index >= static_cast<int>(pickFriendNames_.size())) return;
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  const size_t i = static_cast<size_t>(index);
  ticked_[i] = !ticked_[i];
  if (picks[i])
    if (auto* face = picks[i]->GetComponent<engine::ui::Image>()) face->SetColor(ticked_[i] ? tickColor : plainColor);
}

void MessageInviteFB::ButtonInviteClick() {
  // sending_ stays set until the answer, so a double click doesn't send the same invitations
  // twice.
  if (sending_ || closing_) return;
  FacebookController* controller = SocialController();
  if (!controller || !controller->IsLoggedIn()) return ShowMessage(textMessage, AllLanguages::socialLogInFirst);
  std::vector<std::string> names;
  for (size_t i = 0; i < pickFriendNames_.size(); ++i)
    if (ticked_[i]) names.push_back(pickFriendNames_[i]);
  // Typed names are split at commas and stripped of outer spaces, and blank parts are skipped: "
  // Ann, ,Bob Lee" gives "Ann" and "Bob Lee".
  std::istringstream typed(inputNames ? inputNames->GetText() : std::string());
  for (std::string name; std::getline(typed, name, ',');) {
    const size_t start = name.find_first_not_of(' '), end = name.find_last_not_of(' ');
    if (start != std::string::npos) names.push_back(name.substr(start, end - start + 1));
  }
  if (names.empty()) return ShowMessage(textMessage, AllLanguages::socialNoOneInvited);
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  sending_ = true;
  ShowMessage(textMessage, AllLanguages::socialWait);
  engine::Ref<MessageInviteFB> self(this);
  controller->InvitePlayers(names, [self](int coins, int invited) {
    MessageInviteFB* box = self.Get();
    if (!box) return;
    box->sending_ = false;
    // A negative coin count stands for failure; the typed names are then kept for another try.
    if (coins < 0) return box->ShowMessage(box->textMessage, AllLanguages::socialFailed);
    if (box->inputNames) box->inputNames->SetText("");
    // Here the request went through but invited nobody, so the field has already been emptied.
    if (invited == 0) return box->ShowMessage(box->textMessage, AllLanguages::socialNoOneInvited);
    box->ShowMessage(box->textMessage, AllLanguages::socialCoinsReceived, std::to_string(coins));
  });
}

}  // namespace game
