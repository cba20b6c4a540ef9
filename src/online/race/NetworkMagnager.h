#pragma once
// The race manager: keeps the room's player list, exchanges the avatars, runs the start handshake
// with the other player, starts both runs on the same track and decides the race by who stays in.
// Its calls travel on the fixed view 1 of the rooms client; the live pictures travel in the streams
// of the two networked copies the handshake makes.
//
// Calls from the other player are checked before they act: a call that only the room's creator may
// send is taken only from the creator, names are cleaned of list separators, line breaks and markup,
// lists are checked for size, and pictures for their byte size and pixel size.
#include <string>
#include <string_view>

#include "online/race/SendViewEnemyNew.h"
#include "platform/core/Component.h"
#include "platform/net/rooms/RoomsClient.h"
#include "platform/net/rooms/RoomsListener.h"
#include "state/Modules.h"

namespace game {

class RunEffectViewEnemy;

class NetworkMagnager final : public engine::Component, public engine::net::RoomsListener {
  ENGINE_COMPONENT(NetworkMagnager)
 public:
  static constexpr int kViewId = 1;
  // The version rooms are made and listed under, unless the "rooms.version" setting names another.
  static constexpr const char* kGameVersion = "v1.0";
  static constexpr const char* kServerTemplate = "PreSyncServer";
  static constexpr const char* kClientTemplate = "PreSyncClient";
  static constexpr float kHandshakeSeconds = 10;
  static constexpr size_t kMaxNameChars = 24;
  static constexpr int kAvatarSide = 128;

  static void BindMethods(engine::MethodTable& table);

  // The main page: the race starts its run without the start sound.
  ObjectRef pageMainGame;
  // The quick-match box: hidden when the race starts or the room is reset, told of the opponent's avatar.
  ObjectRef messageFindBox;
  // The camera that draws the player's view into the live picture's 60 x 80 target; on only in a race.
  ObjectRef cameraRender;

  NetworkMagnager() = default;
  NetworkMagnager(const NetworkMagnager& other);
  NetworkMagnager& operator=(const NetworkMagnager&) = delete;

  void Awake() override;
  void OnDestroy() override;

  // Connects with the game version unless connected already; false with a log line when no service is set.
  bool ConnectService();
  // A room of two; forQuickMatch tells whether the quick-match box asked for it, whose closing then
  // leaves the room as soon as it exists.
  bool CreateRoom(const std::string& name, bool forQuickMatch);
  void SetQuickMatchClosed(bool closed) { quickMatchClosed_ = closed; }

  void SyncAvatar();
  void StartGame();
  void KickPlayer();
  void CancelRoom();
  // Leaves the room with the quick-match box staying open to look for another opponent.
  void LeaveToLookAgain();
  void DisconectNetwork();
  void ResetRoom();
  // The handshake took too long: the room is left.
  void HandshakeExpired();

  // Joins the items with the separator (none after the last); splits keeping empty parts.
  static std::string ImportDataArray(const StringList& listInput, char charSplit);
  static StringList ExportDataArray(const std::string& dataInput, char charSplit);
  // A name from another player as it may be shown and listed: no ";", no control characters, no
  // markup brackets, at most kMaxNameChars characters.
  static std::string CleanName(std::string_view name);

  // The race's result was shown (once a race); cleared when a race starts.
  bool statusRun = false;
  bool HandshakeUnderWay() const { return handshakeUnderWay_; }
  const SendViewEnemyNew* SyncWrite() const { return syncWrite_.get(); }
  const SendViewEnemyNew* SyncRead() const { return syncRead_.get(); }
  int PicturesSent() const { return picturesSent_; }
  int PicturesReceived() const { return picturesReceived_; }
  // The enemy's avatar as decoded (null without one).
  const std::shared_ptr<engine::render::Texture>& ReceiveImage() const { return receiveImage_; }
  bool EnemyAvatarKnown() const { return enemyAvatarKnown_; }
  uint64_t RaceSeed() const { return raceSeed_; }

  // RoomsListener
  void OnCreatedRoom() override;
  void OnJoinedRoom() override;
  void OnLeftRoom() override;
  void OnOtherPlayerLeft(const engine::net::RoomPlayer& player) override;
  void OnDisconnectedFromService(const std::string& reason) override;
  void OnCreateRoomFailed(const engine::net::RoomsFailure& failure) override;
  void OnJoinRoomFailed(const engine::net::RoomsFailure& failure) override;
  void OnNetworkInstantiate(const engine::net::NetworkCopy& copy) override;
  void OnNetworkDestroy(const engine::net::NetworkCopy& copy) override;
  void OnStreamRead(int viewId, int sender, const std::vector<uint8_t>& bytes) override;

 private:
  engine::net::RoomsClient* Client() const;
  bool HandleCall(const engine::net::RemoteCall& call);
  // A call only the creator sends: from the creator, and from this player only when allowSelf.
  bool FromMaster(const engine::net::RemoteCall& call, bool allowSelf) const;
  bool FromOther(const engine::net::RemoteCall& call) const;
  void AskJoinRoom(const engine::net::RemoteCall& call);
  void SendJoinRoom(const engine::net::RemoteCall& call);
  void SendKickPlayer(const engine::net::RemoteCall& call);
  void SendSyncAvatar(const engine::net::RemoteCall& call);
  void SendNullAvatar(const engine::net::RemoteCall& call);
  void SendSyncServer(const engine::net::RemoteCall& call);
  void SendSyncClient(const engine::net::RemoteCall& call);
  void SendStartGame(const engine::net::RemoteCall& call);
  // Makes this player's writer copy and the reader of the other's copy named templateName(Clone).
  void MakeWriter(const char* templateName);
  bool MakeReader(const char* templateName);
  void StartView(bool gameWin);
  void UpdateSendImage();
  void EndHandshake();
  void HideFindBox();
  // The opponent's panel that shows the live picture and the result.
  RunEffectViewEnemy* Effect() const;

  engine::net::RoomsClient* bound_ = nullptr;
  bool quickMatchRoom_ = false, quickMatchClosed_ = false;
  bool handshakeUnderWay_ = false;
  bool keepFindBox_ = false;  // the room is being left after an unanswered start
  bool enemyAvatarKnown_ = false;
  std::unique_ptr<SendViewEnemyNew> syncWrite_, syncRead_;
  std::shared_ptr<engine::render::Texture> receiveImage_;
  int picturesSent_ = 0, picturesReceived_ = 0;
  uint64_t raceSeed_ = 0;
  engine::render::Texture rendered_;
};

}  // namespace game
