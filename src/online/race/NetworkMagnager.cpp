/*
 * Runs the two-player race over the rooms client: room membership, names and avatars, the start
 * handshake, the exchange of pictures and the result. Remote calls enter through HandleCall. A
 * start goes from the creator's StartGame to SendSyncServer on the other side, back as
 * SendSyncClient, then as SendStartGame on both, which seeds the track and starts the run. While
 * Modules::startViewOnline is set, UpdateSendImage and the stream writer send pictures and
 * OnStreamRead shows the other player's. ResetRoom undoes all of this when the room or connection
 * is lost, and statusRun lets one result through per race.
 */
#include "online/race/NetworkMagnager.h"

#include <algorithm>

#include "online/race/MessageFindOpponent.h"
#include "online/race/MessageNetwork.h"
#include "online/race/RaceOutcome.h"
#include "online/race/RunEffectViewEnemy.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/net/JpegPicture.h"
#include "platform/net/rooms/RoomsSystem.h"
#include "platform/render/Camera.h"
#include "platform/render/RenderSystem.h"
#include "platform/ui/Sprite.h"
#include "state/AllLanguages.h"
#include "state/RunStats.h"
#include "ui/pages/PageMainGame.h"

namespace game {
namespace {

using engine::net::CallTarget;
using engine::net::RemoteCall;

// Null when the argument is of another type, which lets handlers drop a malformed call instead of
// throwing.
const std::string* TextOf(const RemoteCall& call) { return std::get_if<std::string>(&call.argument); }
const std::vector<uint8_t>* BytesOf(const RemoteCall& call) {
  return std::get_if<std::vector<uint8_t>>(&call.argument);
}

}  // namespace

void NetworkMagnager::BindMethods(engine::MethodTable& table) {
  table.Bind<&NetworkMagnager::SyncAvatar>("SyncAvatar");
  table.Bind<&NetworkMagnager::StartGame>("StartGame");
  table.Bind<&NetworkMagnager::KickPlayer>("KickPlayer");
  table.Bind<&NetworkMagnager::CancelRoom>("CancelRoom");
  table.Bind<&NetworkMagnager::DisconectNetwork>("DisconectNetwork");
  table.Bind<&NetworkMagnager::ResetRoom>("ResetRoom");
  table.Bind<&NetworkMagnager::HandshakeExpired>("HandshakeExpired");
  table.Bind<&NetworkMagnager::UpdateSendImage>("UpdateSendImage");
}

// A copy starts unbound: it listens only once it is awake in the scene.
NetworkMagnager::NetworkMagnager(const NetworkMagnager& other)
    : engine::Component(other),
      engine::net::RoomsListener(),
      pageMainGame(other.pageMainGame),
      messageFindBox(other.messageFindBox),
      cameraRender(other.cameraRender) {}

// Null before Awake, after OnDestroy, and when the engine has no rooms system.
engine::net::RoomsClient* NetworkMagnager::Client() const { return bound_; }

void NetworkMagnager::Awake() {
  Modules::networkManager = ObjectRef(&Owner());
  engine::net::RoomsSystem* rooms = engine::net::RoomsSystem::Find();
  if (!rooms) {
    engine::Log::Warning("race: the engine has no rooms client; online races are off");
    return;
  }
  bound_ = &rooms->Client();
  bound_->AddListener(this);
  // The callback captures this, so OnDestroy has to unbind the view before the object goes.
  bound_->BindView(kViewId, [this](const RemoteCall& call) { return HandleCall(call); });
}

void NetworkMagnager::OnDestroy() {
  if (!bound_) return;
  // The stream writer captures this as well. It is removed while bound_ is still set, since bound_
  // is the way to reach the client.
  if (syncWrite_) bound_->SetStreamWriter(syncWrite_->ViewId(), nullptr);
  bound_->UnbindView(kViewId);
  bound_->RemoveListener(this);
  bound_ = nullptr;
}

bool NetworkMagnager::ConnectService() {
  engine::net::RoomsClient* client = Client();
  if (!client) return false;
  if (client->IsConnected()) return true;
  engine::net::RoomsSystem* rooms = engine::net::RoomsSystem::Find();
  return rooms && rooms->Connect(engine::Engine::Get(), kGameVersion, CleanName(Modules::namePlayOnline));
}

bool NetworkMagnager::CreateRoom(const std::string& name, bool forQuickMatch) {
  engine::net::RoomsClient* client = Client();
  if (!client || !client->CreateRoom(name)) return false;
  // Marked once the client has taken the request, so a refused one leaves the flags alone.
  // OnCreatedRoom reads both to decide whether the new room is still wanted.
  quickMatchRoom_ = forQuickMatch;
  if (forQuickMatch) quickMatchClosed_ = false;
  return true;
}

// ---------------------------------------------------------------- names and lists

std::string NetworkMagnager::ImportDataArray(const StringList& listInput, char charSplit) {
  // The names "Ann" and "Bo" with ";" give "Ann;Bo". Nothing is escaped, so a name must not hold
  // the split character; CleanName removes ";" for that reason.
  std::string out;
  for (size_t i = 0; i < listInput.size(); ++i) {
    if (i > 0) out += charSplit;
    out += listInput[i];
  }
  return out;
}

// Keeps empty parts: "Ann;" gives two entries, the second empty, and an empty input gives one
// empty entry. SendJoinRoom relies on this count.
StringList NetworkMagnager::ExportDataArray(const std::string& dataInput, char charSplit) {
  StringList out;
  size_t start = 0;
  while (true) {
    const size_t split = dataInput.find(charSplit, start);
    out.push_back(dataInput.substr(start, split == std::string::npos ? std::string::npos : split - start));
    if (split == std::string::npos) break;
    start = split + 1;
  }
  return out;
}

std::string NetworkMagnager::CleanName(std::string_view name) {
  std::string out;
  size_t chars = 0;
  for (size_t i = 0; i < name.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(name[i]);
    if (c < 0x20 || c == 0x7f || c == ';' || c == '<' || c == '>') continue;
    // Count characters, not bytes: a UTF-8 continuation byte belongs to the character before it.
    if ((c & 0xC0) != 0x80) {
      // The limit is tested where a new character starts, so a character of several bytes is not
      // cut in half. In "é" (0xC3 0xA9) the second byte masks to 0x80 and is not counted, so the
      // letter counts as one.
      if (chars == kMaxNameChars) break;
      ++chars;
    }
    out += static_cast<char>(c);
  }
  return out;
}

// ---------------------------------------------------------------- calls

bool NetworkMagnager::FromMaster(const RemoteCall& call, bool allowSelf) const {
  // Outside a room there is no creator to compare with, so the call is refused. allowSelf is for
  // SendStartGame, which the creator also receives from itself.
  const engine::net::RoomsClient* client = Client();
  if (!client || !client->InRoom()) return false;
  if (call.sender != client->MasterActor()) return false;
  return allowSelf || call.sender != client->LocalActor();
}

bool NetworkMagnager::FromOther(const RemoteCall& call) const {
  const engine::net::RoomsClient* client = Client();
  return client && client->InRoom() && call.sender != client->LocalActor();
}

// Only names in this table can be called by the other player, so a new remote call needs a row
// here. True means the name was found, even if the handler then dropped the call; false means it
// is unknown.
bool NetworkMagnager::HandleCall(const RemoteCall& call) {
  struct Route {
    const char* method;
    void (NetworkMagnager::*handler)(const RemoteCall&);
  };
  static constexpr Route kRoutes[] = {
      {"AskJoinRoom", &NetworkMagnager::AskJoinRoom},       {"SendJoinRoom", &NetworkMagnager::SendJoinRoom},
      {"SendKickPlayer", &NetworkMagnager::SendKickPlayer}, {"SendSyncAvatar", &NetworkMagnager::SendSyncAvatar},
      {"SendNullAvatar", &NetworkMagnager::SendNullAvatar}, {"SendSyncServer", &NetworkMagnager::SendSyncServer},
      {"SendSyncClient", &NetworkMagnager::SendSyncClient}, {"SendStartGame", &NetworkMagnager::SendStartGame},
  };
  for (const Route& route : kRoutes)
    if (call.method == route.method) {
      (this->*route.handler)(call);
      return true;
    }
  return false;
}

void NetworkMagnager::AskJoinRoom(const RemoteCall& call) {
  engine::net::RoomsClient* client = Client();
  if (!client || !client->IsMasterClient() || !FromOther(call) || !TextOf(call)) {
    engine::Log::Warningf("race: AskJoinRoom from player %d dropped: only the room's creator answers it", call.sender);
    return;
  }
  // The room holds two: a second ask replaces the joiner rather than growing the list.
  if (Modules::listNamePlayer.empty()) Modules::listNamePlayer.push_back(CleanName(Modules::namePlayOnline));
  // Keeps the creator's name in entry 0 and drops an earlier joiner, so the new name always lands
  // in entry 1, the order MessageRoom reads.
  Modules::listNamePlayer.resize(1);
  Modules::listNamePlayer.push_back(CleanName(*TextOf(call)));
  client->Call(kViewId, "SendJoinRoom", CallTarget::Others, ImportDataArray(Modules::listNamePlayer, ';'));
}

void NetworkMagnager::SendJoinRoom(const RemoteCall& call) {
  if (!FromMaster(call, false) || !TextOf(call)) {
    engine::Log::Warningf("race: SendJoinRoom from player %d dropped: not from the room's creator", call.sender);
    return;
  }
  // The joiner takes over the creator's whole list, not just one name, so both sides hold the same
  // order. The count is checked before cleaning, and each part is cleaned again because it came
  // over the network.
  StringList names = ExportDataArray(*TextOf(call), ';');
  if (names.size() != 2) {
    engine::Log::Warningf("race: SendJoinRoom dropped: %zu names for a room of two", names.size());
    return;
  }
  for (std::string& name : names) name = CleanName(name);
  Modules::listNamePlayer = std::move(names);
}

void NetworkMagnager::SendKickPlayer(const RemoteCall& call) {
  engine::net::RoomsClient* client = Client();
  // FromMaster returns false without a client, so client can be used unchecked below.
  if (!FromMaster(call, false) || !TextOf(call)) {
    engine::Log::Warningf("race: SendKickPlayer from player %d dropped: not from the room's creator", call.sender);
    return;
  }
  // The kick names the player's number in the room: names may collide, numbers do not.
  if (*TextOf(call) == std::to_string(client->LocalActor())) client->LeaveRoom();
}

void NetworkMagnager::SendSyncAvatar(const RemoteCall& call) {
  const std::vector<uint8_t>* bytes = BytesOf(call);
  if (!FromOther(call) || !bytes) return;
  receiveImage_ = engine::net::DecodeJpeg(*bytes, {kAvatarSide, kAvatarSide, false}, "the other player's avatar");
  // Set even when decoding failed: the answer has come, there is just no picture, and the box is
  // told either way. This differs from an avatar still awaited.
  enemyAvatarKnown_ = true;
  Modules::fbEnemyAvatar = receiveImage_ ? engine::ui::Sprite::WholeTexture(receiveImage_) : SpriteHandle();
  if (messageFindBox) messageFindBox->SendMessage("UpdateAvatarEnemy");
}

void NetworkMagnager::SendNullAvatar(const RemoteCall& call) {
  if (!FromOther(call)) return;
  enemyAvatarKnown_ = true;
  receiveImage_.reset();
  Modules::fbEnemyAvatar = SpriteHandle();
  if (messageFindBox) messageFindBox->SendMessage("UpdateAvatarEnemy");
}

void NetworkMagnager::SyncAvatar() {
  engine::net::RoomsClient* client = Client();
  if (!client || !client->InRoom()) return;
  const engine::render::Texture* avatar = Modules::fbMyAvatar ? Modules::fbMyAvatar->texture.get() : nullptr;
  std::vector<uint8_t> bytes;
  // A missing avatar, one larger than kAvatarSide on either side, or one that does not encode
  // leaves bytes empty. SendNullAvatar then goes out, so the other side gets an answer instead of
  // waiting.
  if (avatar && avatar->Width() <= kAvatarSide && avatar->Height() <= kAvatarSide) bytes = engine::net::EncodeJpeg(*avatar);
  if (bytes.empty()) client->Call(kViewId, "SendNullAvatar", CallTarget::Others);
  else client->Call(kViewId, "SendSyncAvatar", CallTarget::Others, std::move(bytes));
}

// ---------------------------------------------------------------- the start handshake

void NetworkMagnager::StartGame() {
  engine::net::RoomsClient* client = Client();
  // A second press during a handshake or a race does nothing, and only the creator gets past this
  // point.
  if (!client || !client->IsMasterClient() || handshakeUnderWay_ || Modules::startViewOnline) return;
  const engine::net::CurrentRoom* room = client->GetCurrentRoom();
  if (!room || room->PlayerCount() != 2) {
    engine::Log::Info("race: the race starts only with two players in the room");
    return;
  }
  // Closed before the handshake so nobody else comes in during it.
  client->SetRoomOpen(false);
  handshakeUnderWay_ = true;
  // EndHandshake cancels this timer once the start goes through; otherwise HandshakeExpired leaves
  // the room.
  Invoke("HandshakeExpired", kHandshakeSeconds);
  // The copy is made before the call goes out, because the other side looks for it in MakeReader
  // as soon as SendSyncServer arrives.
  MakeWriter(kServerTemplate);
  client->Call(kViewId, "SendSyncServer", CallTarget::Others);
}

void NetworkMagnager::SendSyncServer(const RemoteCall& call) {
  engine::net::RoomsClient* client = Client();
  if (!FromMaster(call, false)) {
    engine::Log::Warningf("race: SendSyncServer from player %d dropped: not from the room's creator", call.sender);
    return;
  }
  // A repeated call would make a second writer and restart the wait.
  if (handshakeUnderWay_) return;
  handshakeUnderWay_ = true;
  Invoke("HandshakeExpired", kHandshakeSeconds);
  MakeReader(kServerTemplate);
  // Made before the answer is sent, since the creator looks for this copy when SendSyncClient
  // arrives.
  MakeWriter(kClientTemplate);
  client->Call(kViewId, "SendSyncClient", CallTarget::Master);
}

void NetworkMagnager::SendSyncClient(const RemoteCall& call) {
  engine::net::RoomsClient* client = Client();
  // An answer that comes after HandshakeExpired finds no handshake under way and is dropped, so it
  // cannot start a race in an abandoned room.
  if (!client || !client->IsMasterClient() || !FromOther(call) || !handshakeUnderWay_) {
    engine::Log::Warningf("race: SendSyncClient from player %d dropped: no start under way here", call.sender);
    return;
  }
  MakeReader(kClientTemplate);
  raceSeed_ = engine::Engine::Get().Rand().Next();
  // Sent to all, the creator included, so both players start through the same SendStartGame. The
  // seed travels as decimal text.
  client->Call(kViewId, "SendStartGame", CallTarget::All, std::to_string(raceSeed_));
}

void NetworkMagnager::SendStartGame(const RemoteCall& call) {
  // The creator runs its own copy of this call too.
  if (!FromMaster(call, true) || !handshakeUnderWay_) {
    engine::Log::Warningf("race: SendStartGame from player %d dropped: not from the room's creator", call.sender);
    return;
  }
  // Stops the timer first, or HandshakeExpired would leave the room in the middle of the race.
  EndHandshake();
  // Both players run the track the creator's seed draws.
  bool seeded = false;
  if (const std::string* seed = TextOf(call)) {
    try {
      // stoull throws on text that does not start with a number and on one too large for the type,
      // and both end in the catch. The race then still starts, but without the shared track.
      raceSeed_ = std::stoull(*seed);
      engine::Engine::Get().Rand().Seed(raceSeed_);
      seeded = true;
    } catch (const std::exception&) {
    }
  }
  if (!seeded) engine::Log::Warning("race: the start carried no usable track seed; this run draws its own track");
  // Opens the new race for one result; StartView sets it again.
  statusRun = false;
  if (RunEffectViewEnemy* effect = Effect()) effect->ResetView();
  if (cameraRender) cameraRender->SetActive(true);
  Modules::startViewOnline = true;
  // Without a writer no pictures are sent, but the race itself still runs.
  if (syncWrite_) InvokeRepeating("UpdateSendImage", SendViewEnemyNew::kCaptureSeconds, SendViewEnemyNew::kCaptureSeconds);
  engine::GameObject* page = pageMainGame.Get();
  if (!page) {
    engine::Log::Error("race: no main page is set on the race manager; the race cannot start a run");
  } else {
    // The race's segments are noted from the first one laid on the seed.
    Stats().raceSegmentCount = 0;
    // The seeded track is laid before ClickPlayGame starts the run on it. Without a usable seed
    // this step is skipped.
    if (auto* main = page->GetComponent<PageMainGame>(); main && seeded) main->LayRaceTrack(raceSeed_);
    page->SendMessage("ClickPlayGame", false, true);
  }
  HideFindBox();
}

RunEffectViewEnemy* NetworkMagnager::Effect() const {
  engine::GameObject* panel = Modules::panelViewEnemy.Get();
  return panel ? panel->GetComponent<RunEffectViewEnemy>() : nullptr;
}

void NetworkMagnager::HideFindBox() {
  if (messageFindBox && messageFindBox->ActiveSelf()) messageFindBox->SetActive(false);
}

void NetworkMagnager::EndHandshake() {
  handshakeUnderWay_ = false;
  CancelInvoke("HandshakeExpired");
}

void NetworkMagnager::HandshakeExpired() {
  // Guards against a timer that fires after the handshake has ended.
  if (!handshakeUnderWay_) return;
  engine::Log::Info("race: the other player did not answer the start within 10 s; the room is left");
  EndHandshake();
  engine::net::RoomsClient* client = Client();
  // Read before CancelRoom, after which the client may no longer report the room.
  const bool leaving = client && client->InRoom();
  CancelRoom();
  // Say so where the player started: the online dialog, or the quick-match box, which stays open
  // and looks for another opponent.
  const std::string& text = AllLanguages::onlineNoAnswer[Modules::indexLanguage];
  auto* quickMatch = messageFindBox ? messageFindBox->GetComponent<MessageFindOpponent>() : nullptr;
  if (quickMatch && messageFindBox->ActiveSelf() && !quickMatch->isClose) {
    // ResetRoom uses this flag up when the room is left. If there was no room to leave, no such
    // call is due and the flag would linger and keep the box open at some later reset, so it is
    // set only when leaving.
    keepFindBox_ = leaving;
    quickMatch->HandshakeFailed();
    return;
  }
  engine::GameObject* dialogObject = quickMatch ? quickMatch->networkBox.Get() : nullptr;
  auto* dialog = dialogObject ? dialogObject->GetComponent<MessageNetwork>() : nullptr;
  if (dialog && dialogObject->ActiveSelf()) dialog->ShowQuickMessage(text, MessageFindOpponent::kNoAnswerSeconds);
}

void NetworkMagnager::MakeWriter(const char* templateName) {
  engine::net::RoomsClient* client = Client();
  const int viewId = client->Instantiate(templateName, {0, 0, 0});
  // An id of 0 means no copy was made: syncWrite_ is left as it was and no stream writer is set.
  if (viewId == 0) return;
  syncWrite_ = std::make_unique<SendViewEnemyNew>(viewId, true);
  client->SetStreamWriter(viewId, [this](std::vector<uint8_t>& out) {
    // Returning false sends nothing this time, which covers the spell before the race starts, the
    // time after it ends, and moments with no picture ready.
    if (!syncWrite_ || !Modules::startViewOnline || !syncWrite_->Write(out)) return false;
    ++picturesSent_;
    ++Stats().picturesSent;
    Stats().raceBytesSent += static_cast<long long>(out.size());
    return true;
  });
}

bool NetworkMagnager::MakeReader(const char* templateName) {
  const std::string name = std::string(templateName) + "(Clone)";
  engine::net::RoomsClient* client = Client();
  // The other player's copy is the newest of that name not made here.
  for (int actor = 1; actor <= 8; ++actor) {
    if (actor == client->LocalActor()) continue;
    // View ids are built as actor * kViewsPerActor + k, so slot 3 of actor 2 is 2 * kViewsPerActor
    // + 3. Counting k down finds that actor's highest slot first, and the name test picks the
    // template wanted.
    for (int k = engine::net::kViewsPerActor - 1; k >= 1; --k) {
      const engine::net::NetworkCopy* copy = client->FindCopy(actor * engine::net::kViewsPerActor + k);
      if (copy && !copy->mine && copy->name == name) {
        syncRead_ = std::make_unique<SendViewEnemyNew>(copy->viewId, false);
        return true;
      }
    }
  }
  engine::Log::Info("race: " + name + " is not here yet; this race runs without the other player's picture");
  return false;
}

void NetworkMagnager::UpdateSendImage() {
  engine::net::RoomsClient* client = Client();
  if (!syncWrite_ || !client || !Modules::startViewOnline) return;
  // Adds the capture interval per tick instead of reading a clock, so it must match the interval
  // given to InvokeRepeating.
  Stats().raceSeconds += SendViewEnemyNew::kCaptureSeconds;
  // The live camera's picture when a renderer drew it; a headless game sends a plain one.
  const engine::render::Texture* view = nullptr;
  auto* renderer = engine::Engine::Get().GetSystem<engine::render::RenderSystem>();
  engine::GameObject* cameraObject = cameraRender.Get();
  auto* camera = cameraObject ? cameraObject->GetComponent<engine::render::Camera>() : nullptr;
  if (renderer && !renderer->IsHeadless() && camera && camera->targetTexture &&
      renderer->ReadRenderTarget(*camera->targetTexture, rendered_))
    view = &rendered_;
  syncWrite_->UpdateSendImage(client->GetPing(), view);
}

void NetworkMagnager::OnNetworkInstantiate(const engine::net::NetworkCopy&) {}

void NetworkMagnager::OnNetworkDestroy(const engine::net::NetworkCopy& copy) {
  // Drops the reader along with the copy it follows; OnStreamRead then ignores what still arrives
  // for that id.
  if (syncRead_ && syncRead_->ViewId() == copy.viewId) syncRead_.reset();
}

void NetworkMagnager::OnStreamRead(int viewId, int sender, const std::vector<uint8_t>& bytes) {
  engine::net::RoomsClient* client = Client();
  // Pictures for another view, or from before the start or after the end of the race, are ignored.
  if (!syncRead_ || syncRead_->ViewId() != viewId || !Modules::startViewOnline) return;
  if (!client || sender == client->LocalActor()) return;
  // Data that yields no picture is neither counted nor shown.
  if (!syncRead_->Read(bytes)) return;
  ++picturesReceived_;
  ++Stats().picturesReceived;
  if (RunEffectViewEnemy* effect = Effect()) effect->ShowLive(syncRead_->ReceiveImage());
}

// ---------------------------------------------------------------- room membership and the end of a race

void NetworkMagnager::OnCreatedRoom() {
  // Only a room quick match made is left for a closed quick-match box.
  if (quickMatchRoom_ && quickMatchClosed_) {
    CancelRoom();
    return;
  }
  Modules::listNamePlayer = {CleanName(Modules::namePlayOnline)};
}

void NetworkMagnager::OnJoinedRoom() {
  engine::net::RoomsClient* client = Client();
  // The creator stops here, as its list was filled in OnCreatedRoom. The joiner sends its name and
  // gets the full list back through SendJoinRoom.
  if (!client || client->IsMasterClient()) return;
  quickMatchRoom_ = false;
  client->Call(kViewId, "AskJoinRoom", CallTarget::Master, CleanName(Modules::namePlayOnline));
}

void NetworkMagnager::OnLeftRoom() { ResetRoom(); }

void NetworkMagnager::OnOtherPlayerLeft(const engine::net::RoomPlayer&) {
  // Recorded as a win before the room is left. Leaving leads to ResetRoom, which would record a
  // loss; statusRun is set by then, so that second call has no effect.
  if (Modules::startViewOnline) StartView(true);
  CancelRoom();
}

void NetworkMagnager::OnDisconnectedFromService(const std::string&) {
  // Tested before ResetRoom, whose StartView sets statusRun. A race that already has its result is
  // not counted as failed.
  if (Modules::startViewOnline && !statusRun) {
    ++Modules::failNow;
    ++Stats().racesFailed;
  }
  ResetRoom();
}

void NetworkMagnager::OnCreateRoomFailed(const engine::net::RoomsFailure& failure) {
  engine::Log::Info("race: the room was not made: " + failure.reason);
}

void NetworkMagnager::OnJoinRoomFailed(const engine::net::RoomsFailure& failure) {
  engine::Log::Info("race: the room could not be joined: " + failure.reason);
}

void NetworkMagnager::KickPlayer() {
  engine::net::RoomsClient* client = Client();
  // Checks both the name list and, below, the room's own players, so players[1] is read only when
  // it exists.
  if (!client || !client->IsMasterClient() || Modules::listNamePlayer.size() < 2) return;
  const engine::net::CurrentRoom* room = client->GetCurrentRoom();
  if (!room || room->PlayerCount() < 2) return;
  client->Call(kViewId, "SendKickPlayer", CallTarget::Others, std::to_string(room->players[1].actor));
}

void NetworkMagnager::CancelRoom() {
  engine::net::RoomsClient* client = Client();
  if (client && client->InRoom()) client->LeaveRoom();
}

void NetworkMagnager::LeaveToLookAgain() {
  engine::net::RoomsClient* client = Client();
  // Set before the leave, because ResetRoom reads it when the room is gone. Outside a room it
  // stays false, as no reset would follow to clear it.
  keepFindBox_ = client && client->InRoom();
  CancelRoom();
}

void NetworkMagnager::DisconectNetwork() {
  if (engine::net::RoomsClient* client = Client()) client->Disconnect();
}

// Brings the manager back to its state outside a room, after leaving, a kick or a lost connection.
// Each step copes with having nothing to undo, so it may run when no race was started.
void NetworkMagnager::ResetRoom() {
  EndHandshake();
  CancelInvoke("UpdateSendImage");
  if (engine::net::RoomsClient* client = Client(); client && syncWrite_) {
    // The writer is unhooked before syncWrite_ is freed, while its view id can still be read. The
    // copy itself is destroyed only while still in a room.
    client->SetStreamWriter(syncWrite_->ViewId(), nullptr);
    if (client->InRoom()) client->Destroy(syncWrite_->ViewId());
  }
  syncWrite_.reset();
  syncRead_.reset();
  if (cameraRender) cameraRender->SetActive(false);
  Modules::listNamePlayer.clear();
  quickMatchRoom_ = false;
  // A race still showing here ends as lost, unless StartView has already recorded a result.
  if (Modules::startViewOnline) StartView(false);
  // After an unanswered start the quick-match box stays to look for another opponent.
  if (!keepFindBox_) HideFindBox();
  // Good for one reset only; the next time the room is left the box is hidden again.
  keepFindBox_ = false;
}

void NetworkMagnager::StartView(bool gameWin) {
  // The first result stands: when the other player leaves, the win is recorded and the loss from
  // the following ResetRoom is ignored.
  if (statusRun) return;
  statusRun = true;
  const RaceResult result = RecordRaceResult(gameWin);
  // With no effect panel to show the result, the flag is cleared here; left set, it would make
  // StartGame refuse the next race.
  if (RunEffectViewEnemy* effect = Effect()) effect->StartView(result);
  else Modules::startViewOnline = false;
  engine::Log::Infof("race: %s%s", gameWin ? "won" : "lost",
                     result.bonusCoins > 0 ? (" with a bonus of " + std::to_string(result.bonusCoins) + " coins").c_str() : "");
}

}  // namespace game
