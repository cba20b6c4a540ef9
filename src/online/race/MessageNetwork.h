#pragma once
// The online dialog: the open rooms of the service (the first ten, refreshed every 3 s), the
// player's and the room's names, and Create, Join any, and a tap on a room line to join it. Once the
// player is in a named room the room box shows it. A second tab shows the multiplayer board of the
// score server, asked for once the player's score post was acknowledged.
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/net/rooms/RoomsClient.h"
#include "platform/net/rooms/RoomsListener.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "state/Modules.h"

namespace game {

struct BoardAnswer;
class NetworkMagnager;
class MessageNetwork;

// One line of the room list: a tap joins the room it names.
class ButtonRoom final : public engine::Component {
  ENGINE_COMPONENT(ButtonRoom)
 public:
  std::string nameRoom = "Room1";
  engine::Ref<MessageNetwork> networkManagerBox;
  engine::Ref<engine::ui::Text> textName, textMember;

  void ClickButton();
  static void BindMethods(engine::MethodTable& t);
  void VisitRefs(engine::RefVisitor& v) override { v(networkManagerBox, textName, textMember); }
};

class MessageNetwork final : public engine::Component, public engine::net::RoomsListener {
  ENGINE_COMPONENT(MessageNetwork)
 public:
  static constexpr int kShownRooms = 10;
  static constexpr float kRefreshSeconds = 3;

  engine::Ref<engine::ui::InputField> inputNamePlay, inputNameRoom;
  engine::Ref<engine::ui::Text> placeholderPlay, placeholderRoom;
  engine::Color originColorPlay{}, originColorRoom{};
  engine::Ref<engine::GameObject> contentFullA, loadingTextA, contentListRoom, quickMessageBox;
  engine::Ref<engine::ui::Text> textContentMessage, textTitle, textCreate, textJoinAny, textRooms;
  engine::Ref<engine::GameObject> roomBox;
  engine::Ref<NetworkMagnager> networkManager;
  // The lines of the room list, made once; the first count are shown.
  std::vector<engine::Ref<ButtonRoom>> lines;

  // ---- the two tabs and the ranking ----
  engine::Ref<engine::GameObject> panelNetwork, panelRanking, buttonTabNetwork, buttonTabRanking;
  // The rooms tab's label is textRooms.
  engine::Ref<engine::ui::Text> textTabRanking, textLoadingB;
  engine::Color colorTabOn{0.67f, 0.37f, 0.08f, 1}, colorTabOff{0.22f, 0.33f, 0.55f, 1};
  // The ranking's content (the board panel goes under it) and its loading text with dots.
  engine::Ref<engine::GameObject> contentFullB, loadingTextB;
  engine::Ref<engine::GameObject> listTempMultiPlayer, panelTopMultiPlayer;
  engine::Vector2 pointListMultiPlayer{0, 0};
  SpriteList listAvatarMultiPlayer;
  SpriteHandle avatarDefault;
  // The score post of the ranking tab was acknowledged.
  bool statusPost = false;

  MessageNetwork() = default;
  MessageNetwork(const MessageNetwork& other);
  MessageNetwork& operator=(const MessageNetwork&) = delete;

  void CallStart();
  void StartShowMessage();
  void UpdateRooms();
  bool CheckAndSavePlay();
  bool CheckAndSaveRoom();
  void ButtonCreateRoom();
  void ButtonJoinRandom();
  void ButtonJoinSelect(const std::string& nameRoom);
  void ShowQuickMessage(const std::string& messageInput, float timeHide);
  void HideQuickMessage();
  void ReturnColorPlay();
  void ReturnColorRoom();
  void ButtonCloseBox();
  void ButtonNetwork();
  void ButtonRanking();
  void StartLoadRanking();
  void PostDataMultiplayer();
  void GetDataMultiplayer();
  // Builds the ranking from a board answer; "null" or no rows keep the loading text.
  void FillRanking(const BoardAnswer& answer);
  bool RankingShown() const;

  // What a typed name keeps: no ";", no control characters, no spaces.
  static std::string CleanTypedName(std::string_view typed);
  int ShownRooms() const { return shownRooms_; }

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void Update() override;
  void OnJoinedRoom() override;

  static void BindMethods(engine::MethodTable& t);
  void VisitRefs(engine::RefVisitor& v) override;

 private:
  engine::net::RoomsClient* Client() const;
  bool CheckAndSave(engine::ui::InputField* input, engine::ui::Text* placeholder, std::string& target,
                    void (*save)(), const char* restoreMethod);

  void ShowTab(bool ranking);
  void ShowLoadingB(bool shown);

  bool listening_ = false, isClose_ = true, shownContent_ = false;
  unsigned boardGeneration_ = 0;
  int shownRooms_ = 0;
};

}  // namespace game
