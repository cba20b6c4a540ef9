/*
 * Keeps the room box in step with the room the player is in. Update runs each frame: it closes the
 * box when the room is lost or the race starts, takes the back key, and calls UpdateStatus when
 * the name list or room name differs from the copy last shown. The buttons change no list
 * themselves; they ask the race manager, whose changes to Modules::listNamePlayer come back
 * through Update.
 */
#include "online/race/MessageRoom.h"

#include "online/race/NetworkMagnager.h"
#include "platform/net/rooms/RoomsSystem.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "ui/boxes/BackKeyRouter.h"
#include "ui/boxes/MessageBoxCalls.h"

namespace game {

void MessageRoom::BindMethods(engine::MethodTable& t) {
  t.Bind<&MessageRoom::StartShowMessage>("StartShowMessage");
  t.Bind<&MessageRoom::ResetDefault>("ResetDefault");
  t.Bind<&MessageRoom::UpdateStatus>("UpdateStatus");
  t.Bind<&MessageRoom::ButtonKick>("ButtonKick");
  t.Bind<&MessageRoom::ButtonStart>("ButtonStart");
  t.Bind<&MessageRoom::ButtonClose>("ButtonClose");
}

namespace {

engine::net::RoomsClient* RoomBoxClient() {
  engine::net::RoomsSystem* rooms = engine::net::RoomsSystem::Find();
  return rooms ? &rooms->Client() : nullptr;
}

}  // namespace

const std::string& MessageRoom::RawRoomName() const {
  // Static, so the returned reference stays valid when there is no room.
  static const std::string none;
  engine::net::RoomsClient* client = RoomBoxClient();
  const engine::net::CurrentRoom* room = client ? client->GetCurrentRoom() : nullptr;
  return room ? room->name : none;
}

void MessageRoom::StartShowMessage() {
  SetLangText(textKick, AllLanguages::onlineKick);
  SetLangText(textStart, AllLanguages::onlineStart);
  SetLangText(textClose, AllLanguages::onlineClose);
  // Forgets what was shown and redraws at once, so labels built from translated text follow a
  // change of language.
  shownNames_.clear();
  shownRawRoom_.clear();
  UpdateStatus();
}

void MessageRoom::ResetDefault() {
  if (textTitleMessage) textTitleMessage->SetText(NetworkMagnager::CleanName(RawRoomName()) + " (1/2)");
  SetLangText(nameCompetitor, AllLanguages::onlineCompetitor);
  if (butKick) butKick->SetInteractable(false);
}

void MessageRoom::UpdateStatus() {
  shownNames_ = Modules::listNamePlayer;
  shownRawRoom_ = RawRoomName();
  shownRoom_ = NetworkMagnager::CleanName(shownRawRoom_);
  // Fewer than two names means nobody has been announced yet: the title shows (1/2) and Kick is
  // off.
  if (Modules::listNamePlayer.size() < 2) {
    ResetDefault();
    return;
  }
  engine::net::RoomsClient* client = RoomBoxClient();
  const bool creator = client && client->IsMasterClient();
  if (textTitleMessage) textTitleMessage->SetText(shownRoom_ + " (2/2)");
  // The names came through the race manager, already cleaned of separators and markup.
  if (nameCompetitor) nameCompetitor->SetText(Modules::listNamePlayer[creator ? 1 : 0]);
  if (butKick) butKick->SetInteractable(creator);
}

void MessageRoom::ButtonKick() {
  if (NetworkMagnager* manager = networkManager.Get()) manager->KickPlayer();
  Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageRoom::ButtonStart() {
  // The manager starts only the creator's room with two players in it.
  if (NetworkMagnager* manager = networkManager.Get()) manager->StartGame();
  Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageRoom::ButtonClose() {
  if (closing_) return;
  // Set before the room is left, so Update does not close the box a second time.
  closing_ = true;
  if (NetworkMagnager* manager = networkManager.Get()) manager->CancelRoom();
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  CloseMessageBox(Owner());
}

void MessageRoom::OnEnable() {
  closing_ = false;
  // The box may open before the client reports the room; until it has been seen once, being
  // outside a room does not close the box.
  wasInRoom_ = false;
  BackKeyRouter::Opened(Owner());
}

void MessageRoom::OnDisable() { BackKeyRouter::Closed(Owner()); }

void MessageRoom::Update() {
  if (closing_) return;
  engine::net::RoomsClient* client = RoomBoxClient();
  // Left (kicked, the other closed it, the connection went) or racing: nothing more to show.
  const bool inRoom = client && client->InRoom();
  if (inRoom) wasInRoom_ = true;
  if (Modules::startViewOnline || (wasInRoom_ && !inRoom)) {
    closing_ = true;
    CloseMessageBox(Owner());
    return;
  }
  if (BackKeyRouter::TakeBackKey(Owner())) {
    ButtonClose();
    return;
  }
  // Compared as they are, so an unchanged room costs nothing a frame.
  if (Modules::listNamePlayer != shownNames_ || RawRoomName() != shownRawRoom_) UpdateStatus();
}

}  // namespace game
