#pragma once
// The notices of the rooms client, all delivered on the main thread from RoomsClient::Service, in the
// order the service sent them. Override what you need.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/net/rooms/RoomsTypes.h"

namespace engine::net {

class RoomsListener {
 public:
  virtual ~RoomsListener() = default;
  virtual void OnConnectedToService() {}
  virtual void OnJoinedLobby() {}
  virtual void OnRoomListUpdate() {}
  // A creator gets OnCreatedRoom, then OnJoinedRoom like every other player.
  virtual void OnCreatedRoom() {}
  virtual void OnJoinedRoom() {}
  // After a leave the player asked for; a lost connection gives OnDisconnectedFromService only.
  virtual void OnLeftRoom() {}
  virtual void OnCreateRoomFailed(const RoomsFailure&) {}
  virtual void OnJoinRoomFailed(const RoomsFailure&) {}
  virtual void OnRandomJoinFailed(const RoomsFailure&) {}
  virtual void OnPlayerEnteredRoom(const RoomPlayer&) {}
  // The player's copies were destroyed just before (OnNetworkDestroy for each).
  virtual void OnOtherPlayerLeft(const RoomPlayer&) {}
  virtual void OnMasterClientSwitched(int /*actor*/) {}
  virtual void OnDisconnectedFromService(const std::string& /*reason*/) {}
  // A networked copy appeared (one of ours or a peer's) or went away.
  virtual void OnNetworkInstantiate(const NetworkCopy&) {}
  virtual void OnNetworkDestroy(const NetworkCopy&) {}
  // A peer's stream frame for one of its copies.
  virtual void OnStreamRead(int /*viewId*/, int /*sender*/, const std::vector<uint8_t>& /*bytes*/) {}
};

}  // namespace engine::net
