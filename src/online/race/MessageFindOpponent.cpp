/*
 * Runs the quick-match search as a chain of calls scheduled one second apart. CallStart resets the
 * box and enters CheckRooms, which asks for a random room and waits for a second player, then
 * hands over to RunCountTime, which counts down and starts the game through the network manager. A
 * lost opponent, a failed handshake or too long a wait alone leads back through BackToSearching.
 * Closing or hiding the box sets isClose and cancels the scheduled calls, which ends the chain.
 */
#include "online/race/MessageFindOpponent.h"

#include <random>

#include "online/race/NetworkMagnager.h"
#include "platform/core/Log.h"
#include "platform/net/rooms/RoomsSystem.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "ui/boxes/BackKeyRouter.h"
#include "ui/boxes/MessageBoxCalls.h"

namespace game {

void MessageFindOpponent::BindMethods(engine::MethodTable& t) {
  t.Bind<&MessageFindOpponent::CallStart>("CallStart");
  t.Bind<&MessageFindOpponent::StartShowMessage>("StartShowMessage");
  t.Bind<&MessageFindOpponent::CheckRooms>("CheckRooms");
  t.Bind<&MessageFindOpponent::RunCountTime>("RunCountTime");
  t.Bind<&MessageFindOpponent::UpdateAvatarEnemy>("UpdateAvatarEnemy");
  t.Bind<&MessageFindOpponent::ButtonCloseBox>("ButtonCloseBox");
  t.Bind<&MessageFindOpponent::ButtonRooms>("ButtonRooms");
  t.Bind<&MessageFindOpponent::HideQuickMessage>("HideQuickMessage");
}

// A copy listens only once it is shown.
MessageFindOpponent::MessageFindOpponent(const MessageFindOpponent& other)
    : engine::Component(other),
      engine::net::RoomsListener(),
      myAvatar(other.myAvatar),
      enemyAvatar(other.enemyAvatar),
      iconLoading(other.iconLoading),
      numLoading(other.numLoading),
      textTitle(other.textTitle),
      networkManager(other.networkManager),
      networkBox(other.networkBox),
      textRooms(other.textRooms),
      quickMessageBox(other.quickMessageBox),
      textContentMessage(other.textContentMessage) {}

engine::net::RoomsClient* MessageFindOpponent::Client() const {
  engine::net::RoomsSystem* rooms = engine::net::RoomsSystem::Find();
  return rooms ? &rooms->Client() : nullptr;
}

void MessageFindOpponent::StartShowMessage() {
  SetLangText(textTitle, AllLanguages::menuFindOpponents);
  SetLangText(textRooms, AllLanguages::onlineRooms);
}

void MessageFindOpponent::CallStart() {
  StartShowMessage();
  if (NetworkMagnager* manager = networkManager.Get()) {
    manager->ConnectService();
    manager->SetQuickMatchClosed(false);
  }
  Modules::fbEnemyAvatar = nullptr;
  if (engine::ui::Image* image = myAvatar.Get())
    image->SetSprite(Modules::fbMyAvatar ? Modules::fbMyAvatar : Modules::iconAvatarNull);
  UpdateAvatarEnemy();
  isClose = false;
  // Drops steps left from an earlier showing; otherwise two chains of CheckRooms would run side by
  // side.
  CancelInvoke();
  HideQuickMessage();
  BackToSearching();
  CheckRooms();
}

void MessageFindOpponent::BackToSearching() {
  counting_ = false;
  if (iconLoading) iconLoading->SetActive(true);
  if (numLoading) numLoading->Owner().SetActive(false);
  countTime = kCountFrom;
  // Allows CheckRooms to ask for a random room again.
  randomRoom = false;
  WaitAloneAfresh();
}

void MessageFindOpponent::WaitAloneAfresh() {
  // Not the run's random numbers: two games on the same seed must still leave at different times.
  static std::minstd_rand spread{std::random_device{}()};
  aloneSeconds_ = 0;
  aloneLimit_ = std::uniform_int_distribution<int>(kAloneMinSeconds, kAloneMaxSeconds)(spread);
}

void MessageFindOpponent::CheckRooms() {
  engine::net::RoomsClient* client = Client();
  // Returning without a new Invoke ends the chain.
  if (isClose || !client) return;
  if (!client->InRoom()) {
    if (client->InsideLobby() && !randomRoom) {
      // Once true, no further join is asked for until BackToSearching clears it; while false, the
      // check a second later tries again.
      randomRoom = client->JoinRandomRoom();
    }
    Invoke("CheckRooms", 1);
    return;
  }
  const engine::net::CurrentRoom* room = client->GetCurrentRoom();
  if (room && room->PlayerCount() == 2) {
    if (NetworkMagnager* manager = networkManager.Get()) manager->SyncAvatar();
    counting_ = true;
    if (iconLoading) iconLoading->SetActive(false);
    if (numLoading) numLoading->Owner().SetActive(true);
    ShowCount();
    Invoke("RunCountTime", 1);
    return;
  }
  // The counter rises only on checks that find the player alone, and they come a second apart:
  // with a limit of 8, the eighth such check leaves the room.
  if (room && room->PlayerCount() == 1 && ++aloneSeconds_ >= aloneLimit_) {
    engine::Log::Info("race: nobody came to the quick-match room; looking for another");
    if (NetworkMagnager* manager = networkManager.Get()) manager->LeaveToLookAgain();
    BackToSearching();
  }
  Invoke("CheckRooms", 1);
}

void MessageFindOpponent::ShowCount() {
  if (engine::ui::Text* text = numLoading.Get()) text->SetText(std::to_string(countTime));
}

void MessageFindOpponent::RunCountTime() {
  engine::net::RoomsClient* client = Client();
  const engine::net::CurrentRoom* room = client ? client->GetCurrentRoom() : nullptr;
  // The opponent left or the room is gone: look for another one.
  if (isClose || !room || room->PlayerCount() != 2) {
    BackToSearching();
    Invoke("CheckRooms", 1);
    return;
  }
  // From a count of 3, the calls show 2, 1 and 0, and the one that reaches 0 starts the game.
  --countTime;
  ShowCount();
  if (countTime >= 1) {
    Invoke("RunCountTime", 1);
    return;
  }
  CancelInvoke();
  counting_ = false;
  if (NetworkMagnager* manager = networkManager.Get()) manager->StartGame();
}

void MessageFindOpponent::UpdateAvatarEnemy() {
  if (engine::ui::Image* image = enemyAvatar.Get())
    image->SetSprite(Modules::fbEnemyAvatar ? Modules::fbEnemyAvatar : Modules::iconAvatarNull);
}

void MessageFindOpponent::ButtonCloseBox() {
  if (isClose) return;
  CancelInvoke();
  // Set before the manager cancels the room, so that a join failure reported from then on does not
  // create a new one.
  isClose = true;
  if (NetworkMagnager* manager = networkManager.Get()) {
    manager->SetQuickMatchClosed(true);
    manager->CancelRoom();
  }
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  CloseMessageBox(Owner());
}

void MessageFindOpponent::ButtonRooms() {
  // ButtonCloseBox would return quietly on a closed box, and the rooms box would still open.
  if (isClose) return;
  ButtonCloseBox();
  if (engine::GameObject* dialog = networkBox.Get()) {
    OpenMessageBox(dialog);
    dialog->SendMessage("CallStart");
  }
}

void MessageFindOpponent::ShowQuickMessage(const std::string& messageInput, float timeHide) {
  // Without this, a message shown 2 s into an earlier one of 3 s would vanish after 1 s.
  CancelInvoke("HideQuickMessage");
  if (textContentMessage) textContentMessage->SetText(messageInput);
  if (quickMessageBox) quickMessageBox->SetActive(true);
  Invoke("HideQuickMessage", timeHide);
}

void MessageFindOpponent::HideQuickMessage() {
  if (quickMessageBox) quickMessageBox->SetActive(false);
}

void MessageFindOpponent::HandshakeFailed() {
  if (isClose) return;
  // Must come before ShowQuickMessage, whose scheduled hide it would otherwise cancel, leaving the
  // message on screen.
  CancelInvoke();
  ShowQuickMessage(AllLanguages::onlineNoAnswer[Modules::indexLanguage], kNoAnswerSeconds);
  BackToSearching();
  Invoke("CheckRooms", 1);
}

void MessageFindOpponent::OnRandomJoinFailed(const engine::net::RoomsFailure&) {
  if (isClose) return;
  // With no room to join, the player opens one and waits there; CheckRooms is still scheduled and
  // will see who comes.
  if (NetworkMagnager* manager = networkManager.Get()) manager->CreateRoom("", true);
}

void MessageFindOpponent::OnEnable() {
  BackKeyRouter::Opened(Owner());
  // The box can be shown many times, but hiding it does not remove the listener, so the flag
  // prevents a second registration.
  if (engine::net::RoomsClient* client = Client(); client && !listening_) {
    client->AddListener(this);
    listening_ = true;
  }
}

void MessageFindOpponent::OnDisable() {
  BackKeyRouter::Closed(Owner());
  // Hidden by the race's start or a reset of the room: nothing more to look for.
  CancelInvoke();
  // A box shown again stays idle until CallStart clears this.
  isClose = true;
  if (NetworkMagnager* manager = networkManager.Get()) manager->SetQuickMatchClosed(true);
}

void MessageFindOpponent::OnDestroy() {
  if (!listening_) return;
  // The client was given a bare pointer to this component, so it must be taken back before the
  // component is gone.
  if (engine::net::RoomsClient* client = Client()) client->RemoveListener(this);
  listening_ = false;
}

void MessageFindOpponent::Update() {
  // isClose is tested first, so a closed box does not take the key press.
  if (!isClose && BackKeyRouter::TakeBackKey(Owner())) ButtonCloseBox();
}

}  // namespace game
