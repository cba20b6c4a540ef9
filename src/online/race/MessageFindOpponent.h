#pragma once
// The quick-match box, opened by the main page's online button: connects, joins any open room or
// makes one, shows both players' avatars once a second player is in, and counts 3, 2, 1, 0 a second
// apart before the race manager starts the race.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/net/rooms/RoomsClient.h"
#include "platform/net/rooms/RoomsListener.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class NetworkMagnager;

class MessageFindOpponent final : public engine::Component, public engine::net::RoomsListener {
  ENGINE_COMPONENT(MessageFindOpponent)
 public:
  static constexpr int kCountFrom = 3;
  // Long enough to read the two lines of the unanswered start.
  static constexpr float kNoAnswerSeconds = 3;
  // Two players who pressed at the same moment each find no room, make one and wait in it; out
  // of the lobby, neither sees the other's. A player alone this long (a random span, so the two
  // do not leave together) leaves and looks at random again.
  static constexpr int kAloneMinSeconds = 4, kAloneMaxSeconds = 8;

  engine::Ref<engine::ui::Image> myAvatar, enemyAvatar;
  engine::Ref<engine::GameObject> iconLoading;
  engine::Ref<engine::ui::Text> numLoading, textTitle;
  engine::Ref<NetworkMagnager> networkManager;
  // The online dialog its rooms button opens in its place.
  engine::Ref<engine::GameObject> networkBox;
  engine::Ref<engine::ui::Text> textRooms;
  // A short message over the box, such as a start the other player never answered.
  engine::Ref<engine::GameObject> quickMessageBox;
  engine::Ref<engine::ui::Text> textContentMessage;
  bool randomRoom = false;
  int countTime = kCountFrom;
  bool isClose = false;

  MessageFindOpponent() = default;
  MessageFindOpponent(const MessageFindOpponent& other);
  MessageFindOpponent& operator=(const MessageFindOpponent&) = delete;

  void CallStart();
  // Relabels the box in the current language.
  void StartShowMessage();
  void CheckRooms();
  void RunCountTime();
  void UpdateAvatarEnemy();
  void ButtonCloseBox();
  void ButtonRooms();
  void ShowQuickMessage(const std::string& messageInput, float timeHide);
  void HideQuickMessage();
  // The race's start was not answered in time and the room was left: says so and looks again.
  void HandshakeFailed();

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  // The back key closes the box while it is the topmost one shown.
  void Update() override;
  void OnRandomJoinFailed(const engine::net::RoomsFailure& failure) override;

  static void BindMethods(engine::MethodTable& t);
  void VisitRefs(engine::RefVisitor& v) override { v(myAvatar, enemyAvatar, iconLoading, numLoading, textTitle, networkManager, networkBox, textRooms, quickMessageBox, textContentMessage); }

 private:
  engine::net::RoomsClient* Client() const;
  void ShowCount();
  void BackToSearching();
  void WaitAloneAfresh();

  bool listening_ = false;
  int aloneSeconds_ = 0, aloneLimit_ = kAloneMinSeconds;
  bool counting_ = false;
};

}  // namespace game
