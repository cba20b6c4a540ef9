/*
 * Runs the online dialog: it lists open rooms, checks typed names before a create or join, and
 * shows a ranking on a second tab. CallStart puts the dialog in its loading state and starts the
 * repeating UpdateRooms; the buttons save the names and pass the request to the race manager or
 * the rooms client, and OnJoinedRoom opens the room box. The ranking is a chain: StartLoadRanking
 * posts the score, PostDataMultiplayer waits for statusPost, GetDataMultiplayer asks for the board
 * and FillRanking lays it out. isClose_ gates the refresh, the join callback and the back key: it
 * starts true, CallStart clears it, and closing or disabling sets it again.
 */
#include "online/race/MessageNetwork.h"

#include "online/BoardRows.h"
#include "online/ScoreExchanges.h"
#include "online/race/NetworkMagnager.h"
#include "platform/ui/Image.h"
#include "platform/net/rooms/RoomsSystem.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "ui/boxes/BackKeyRouter.h"
#include "ui/boxes/MessageBoxCalls.h"
#include "ui/widgets/BoardPanel.h"

namespace game {

void ButtonRoom::BindMethods(engine::MethodTable& t) { t.Bind<&ButtonRoom::ClickButton>("ClickButton"); }

// Passes on the raw name UpdateRooms stored in the line, not the cleaned text of its label,
// because the service knows the room by the raw one.
void ButtonRoom::ClickButton() {
  if (MessageNetwork* dialog = networkManagerBox.Get()) dialog->ButtonJoinSelect(nameRoom);
}

// The timers of this class name their methods as strings (UpdateRooms, HideQuickMessage,
// ReturnColorPlay, ReturnColorRoom, PostDataMultiplayer), so a rename has to change the binding
// and those strings together.
void MessageNetwork::BindMethods(engine::MethodTable& t) {
  t.Bind<&MessageNetwork::CallStart>("CallStart");
  t.Bind<&MessageNetwork::StartShowMessage>("StartShowMessage");
  t.Bind<&MessageNetwork::UpdateRooms>("UpdateRooms");
  t.Bind<&MessageNetwork::ButtonCreateRoom>("ButtonCreateRoom");
  t.Bind<&MessageNetwork::ButtonJoinRandom>("ButtonJoinRandom");
  t.Bind<&MessageNetwork::HideQuickMessage>("HideQuickMessage");
  t.Bind<&MessageNetwork::ReturnColorPlay>("ReturnColorPlay");
  t.Bind<&MessageNetwork::ReturnColorRoom>("ReturnColorRoom");
  t.Bind<&MessageNetwork::ButtonCloseBox>("ButtonCloseBox");
  t.Bind<&MessageNetwork::ButtonNetwork>("ButtonNetwork");
  t.Bind<&MessageNetwork::ButtonRanking>("ButtonRanking");
  t.Bind<&MessageNetwork::PostDataMultiplayer>("PostDataMultiplayer");
}

// A copy listens only once it is shown.
MessageNetwork::MessageNetwork(const MessageNetwork& other)
    : engine::Component(other),
      engine::net::RoomsListener(),
      inputNamePlay(other.inputNamePlay),
      inputNameRoom(other.inputNameRoom),
      placeholderPlay(other.placeholderPlay),
      placeholderRoom(other.placeholderRoom),
      contentFullA(other.contentFullA),
      loadingTextA(other.loadingTextA),
      contentListRoom(other.contentListRoom),
      quickMessageBox(other.quickMessageBox),
      textContentMessage(other.textContentMessage),
      textTitle(other.textTitle),
      textCreate(other.textCreate),
      textJoinAny(other.textJoinAny),
      textRooms(other.textRooms),
      roomBox(other.roomBox),
      networkManager(other.networkManager),
      lines(other.lines),
      panelNetwork(other.panelNetwork),
      panelRanking(other.panelRanking),
      buttonTabNetwork(other.buttonTabNetwork),
      buttonTabRanking(other.buttonTabRanking),
      textTabRanking(other.textTabRanking),
      textLoadingB(other.textLoadingB),
      colorTabOn(other.colorTabOn),
      colorTabOff(other.colorTabOff),
      contentFullB(other.contentFullB),
      loadingTextB(other.loadingTextB),
      listTempMultiPlayer(other.listTempMultiPlayer),
      pointListMultiPlayer(other.pointListMultiPlayer),
      avatarDefault(other.avatarDefault) {}

// Visits the built ranking panel too, although the copy constructor leaves it out: a copy starts
// with no panel of its own.
void MessageNetwork::VisitRefs(engine::RefVisitor& v) {
  v(inputNamePlay, inputNameRoom, placeholderPlay, placeholderRoom, contentFullA, loadingTextA, contentListRoom,
    quickMessageBox, textContentMessage, textTitle, textCreate, textJoinAny, textRooms, roomBox, networkManager);
  for (engine::Ref<ButtonRoom>& line : lines) v(line);
  v(panelNetwork, panelRanking, buttonTabNetwork, buttonTabRanking, textTabRanking, textLoadingB, contentFullB,
    loadingTextB, listTempMultiPlayer, panelTopMultiPlayer);
}

// Looked up at each call and null when the engine has no rooms system, so callers test the result
// first.
engine::net::RoomsClient* MessageNetwork::Client() const {
  engine::net::RoomsSystem* rooms = engine::net::RoomsSystem::Find();
  return rooms ? &rooms->Client() : nullptr;
}

std::string MessageNetwork::CleanTypedName(std::string_view typed) {
  std::string name;
  for (char c : typed) {
    // Plain char may be signed: the UTF-8 byte 0xC3 would then be -61, fall below 0x20 and be
    // dropped. As unsigned it is 195 and is kept, so accented names survive.
    const auto byte = static_cast<unsigned char>(c);
    // ";" separates the room's player list; spaces go as the saved names drop them.
    if (c == ';' || c == ' ' || byte < 0x20 || byte == 0x7f) continue;
    name.push_back(c);
  }
  // "Ann Lee;" comes out as "AnnLee", and a text of nothing but spaces and ";" comes out empty,
  // which CheckAndSave refuses.
  return name;
}

void MessageNetwork::StartShowMessage() {
  SetLangText(textTitle, AllLanguages::onlineTitle);
  SetLangText(textRooms, AllLanguages::onlineRooms);
  SetLangText(textCreate, AllLanguages::onlineCreate);
  SetLangText(textJoinAny, AllLanguages::onlineJoinAny);
  SetLangText(placeholderPlay, AllLanguages::onlinePlayerName);
  SetLangText(placeholderRoom, AllLanguages::onlineRoomName);
  // loadingTextA is an object, not a text, so its Text component is fetched here; without the
  // object an empty reference is passed.
  SetLangText(loadingTextA.Get() ? engine::Ref<engine::ui::Text>(loadingTextA->GetComponent<engine::ui::Text>())
                                 : engine::Ref<engine::ui::Text>(),
              AllLanguages::menuPleaseWait);
  SetLangText(textTabRanking, AllLanguages::onlineRanking);
  SetLangText(textLoadingB, AllLanguages::topLoading);
}

void MessageNetwork::CallStart() {
  StartShowMessage();
  if (NetworkMagnager* manager = networkManager.Get()) manager->ConnectService();
  if (inputNamePlay) inputNamePlay->SetTextWithoutNotify(Modules::namePlayOnline);
  if (inputNameRoom) inputNameRoom->SetTextWithoutNotify(Modules::nameRoomOnline);
  // The normal colours are noted here, for CheckAndSave paints a placeholder red and
  // ReturnColorPlay and ReturnColorRoom need something to go back to.
  if (placeholderPlay) originColorPlay = placeholderPlay->GetColor();
  if (placeholderRoom) originColorRoom = placeholderRoom->GetColor();
  if (contentFullA) contentFullA->SetActive(false);
  if (loadingTextA) loadingTextA->SetActive(true);
  if (quickMessageBox) quickMessageBox->SetActive(false);
  shownContent_ = false;
  shownRooms_ = 0;
  isClose_ = false;
  // Clears timers left by an earlier opening, so two refreshes do not run side by side. It has to
  // come before InvokeRepeating, whose timer it would cancel as well.
  CancelInvoke();
  ShowTab(false);
  InvokeRepeating("UpdateRooms", 0, kRefreshSeconds);
}

void MessageNetwork::UpdateRooms() {
  engine::net::RoomsClient* client = Client();
  if (isClose_ || !client || !client->IsConnected()) return;
  // The first tick with a connection swaps the loading text for the content, once per CallStart.
  // It stands before the InRoom test so that the swap happens even if the player is already in a
  // room.
  if (!shownContent_) {
    shownContent_ = true;
    if (contentFullA) contentFullA->SetActive(true);
    if (loadingTextA) loadingTextA->SetActive(false);
  }
  if (client->InRoom()) return;
  const std::vector<engine::net::RoomListEntry>& rooms = client->RoomList();
  shownRooms_ = 0;
  for (size_t i = 0; i < lines.size(); ++i) {
    ButtonRoom* line = lines[i].Get();
    if (!line) continue;
    const bool shown = i < rooms.size();
    line->Owner().SetActive(shown);
    if (!shown) continue;
    ++shownRooms_;
    line->nameRoom = rooms[i].name;
    // Room names come from other players: shown without markup or separators.
    if (line->textName) line->textName->SetText(NetworkMagnager::CleanName(rooms[i].name));
    if (line->textMember)
      line->textMember->SetText(std::to_string(rooms[i].playerCount) + "/" + std::to_string(rooms[i].maxPlayers));
  }
}

// Puts the cleaned name back into the field, so the player sees what is really saved. An empty
// result turns the placeholder red for a second and returns false, leaving target and the saved
// name as they were.
bool MessageNetwork::CheckAndSave(engine::ui::InputField* input, engine::ui::Text* placeholder, std::string& target,
                                  void (*save)(), const char* restoreMethod) {
  const std::string name = CleanTypedName(input ? input->GetText() : std::string());
  if (input) input->SetTextWithoutNotify(name);
  if (name.empty()) {
    if (placeholder) placeholder->SetColor({1, 0.2f, 0.2f, 1});
    Invoke(restoreMethod, 1);
    return false;
  }
  // Assigned before save, which takes no argument and so cannot be handed the new name.
  target = name;
  save();
  return true;
}

bool MessageNetwork::CheckAndSavePlay() {
  return CheckAndSave(inputNamePlay.Get(), placeholderPlay.Get(), Modules::namePlayOnline, &Modules::SaveNetworkNamePlay,
                      "ReturnColorPlay");
}

bool MessageNetwork::CheckAndSaveRoom() {
  return CheckAndSave(inputNameRoom.Get(), placeholderRoom.Get(), Modules::nameRoomOnline, &Modules::SaveNetworkNameRoom,
                      "ReturnColorRoom");
}

void MessageNetwork::ReturnColorPlay() {
  if (placeholderPlay) placeholderPlay->SetColor(originColorPlay);
}

void MessageNetwork::ReturnColorRoom() {
  if (placeholderRoom) placeholderRoom->SetColor(originColorRoom);
}

void MessageNetwork::ButtonCreateRoom() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  // Kept in a variable so that both checks run: with two empty fields both placeholders turn red
  // on one tap, where a short-circuit would stop at the first.
  const bool play = CheckAndSavePlay();
  if (!CheckAndSaveRoom() || !play) return;
  NetworkMagnager* manager = networkManager.Get();
  // The message covers a request turned down at once; a later failure reaches the race manager's
  // OnCreateRoomFailed. The false marks the room as not made by quick match.
  if (!manager || !manager->CreateRoom(Modules::nameRoomOnline, false))
    ShowQuickMessage(AllLanguages::onlineRoomExists[Modules::indexLanguage], 1);
}

void MessageNetwork::ButtonJoinRandom() {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  // Only the player's name is needed here, as the service picks the room. A successful join comes
  // back through OnJoinedRoom.
  if (!CheckAndSavePlay()) return;
  engine::net::RoomsClient* client = Client();
  if (!client || !client->JoinRandomRoom()) ShowQuickMessage(AllLanguages::onlineNoRoom[Modules::indexLanguage], 1);
}

void MessageNetwork::ButtonJoinSelect(const std::string& nameRoom) {
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  if (!CheckAndSavePlay()) return;
  engine::net::RoomsClient* client = Client();
  if (!client || !client->JoinRoom(nameRoom))
    ShowQuickMessage(AllLanguages::onlineRaceStarted[Modules::indexLanguage], 1);
}

void MessageNetwork::ShowQuickMessage(const std::string& messageInput, float timeHide) {
  // Restarts the hide timer: a 1 s message shown at 0 s and another at 0.8 s leave the box up
  // until 1.8 s, instead of the first timer hiding the second message at 1 s.
  CancelInvoke("HideQuickMessage");
  if (textContentMessage) textContentMessage->SetText(messageInput);
  if (quickMessageBox) quickMessageBox->SetActive(true);
  Invoke("HideQuickMessage", timeHide);
}

void MessageNetwork::HideQuickMessage() {
  if (quickMessageBox) quickMessageBox->SetActive(false);
}

void MessageNetwork::ButtonCloseBox() {
  if (isClose_) return;
  isClose_ = true;
  // Also stops the room refresh, the wait for the score post and the pending hide of the quick
  // message, which is why that message is hidden by hand next.
  CancelInvoke();
  HideQuickMessage();
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  CloseMessageBox(Owner());
}

// ---------------------------------------------------------------- the tabs and the ranking

void MessageNetwork::ShowTab(bool ranking) {
  if (panelNetwork) panelNetwork->SetActive(!ranking);
  if (panelRanking) panelRanking->SetActive(ranking);
  auto tint = [](const engine::Ref<engine::GameObject>& button, const engine::Color& color) {
    if (auto* image = button ? button->GetComponent<engine::ui::Image>() : nullptr) image->SetColor(color);
  };
  tint(buttonTabNetwork, ranking ? colorTabOff : colorTabOn);
  tint(buttonTabRanking, ranking ? colorTabOn : colorTabOff);
}

bool MessageNetwork::RankingShown() const { return panelRanking && panelRanking->ActiveSelf(); }

void MessageNetwork::ShowLoadingB(bool shown) { ShowBoardLoading(loadingTextB, shown); }

void MessageNetwork::ButtonNetwork() {
  ShowTab(false);
  Modules::PlayAudioClipFree(Modules::audioButton, false);
}

// Each tap loads the board afresh: old rows are hidden behind the loading text until FillRanking
// succeeds.
void MessageNetwork::ButtonRanking() {
  ShowTab(true);
  if (contentFullB) contentFullB->SetActive(false);
  ShowLoadingB(true);
  StartLoadRanking();
  Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageNetwork::StartLoadRanking() {
  // Lowered before the new post, so an acknowledgement from an earlier visit to the tab does not
  // count for this one.
  statusPost = false;
  // Drops the wait of an earlier tap; otherwise two quick taps would leave two waits, each asking
  // for the board.
  CancelInvoke("PostDataMultiplayer");
  // A post still out (this tab's or another owner's) is waited for, not sent again.
  PostScoreExchange(*this, statusPost);
  PostDataMultiplayer();
}

// Looks at statusPost once a second and re-arms itself until it is set. Closing or disabling the
// dialog cancels the timer and so ends the wait.
void MessageNetwork::PostDataMultiplayer() {
  if (!statusPost) {
    Invoke("PostDataMultiplayer", 1);
    return;
  }
  GetDataMultiplayer();
}

void MessageNetwork::GetDataMultiplayer() {
  GetBoard(*this, BoardKind::Multiplayer, [this](const BoardAnswer& answer) { FillRanking(answer); });
}

void MessageNetwork::FillRanking(const BoardAnswer& answer) {
  BoardSlots slots;
  // The slots point at this dialog's own fields, so the panel, the avatar list and the generation
  // stay with the dialog from one answer to the next.
  slots.panel = &panelTopMultiPlayer;
  slots.templ = &listTempMultiPlayer;
  slots.parent = &contentFullB;
  slots.point = pointListMultiPlayer;
  slots.avatars = &listAvatarMultiPlayer;
  slots.generation = &boardGeneration_;
  slots.avatarDefault = avatarDefault;
  // "null", an empty answer or no answer: the loading text and its dots stay. The panel is laid
  // out in a shown content, so its rows start at its top.
  const bool wasShown = contentFullB && contentFullB->ActiveSelf();
  if (contentFullB) contentFullB->SetActive(true);
  if (!FillBoardPanel(*this, slots, answer, !isClose_)) {
    if (contentFullB) contentFullB->SetActive(wasShown);
    return;
  }
  ShowLoadingB(false);
}

// A named room the dialog asked for: the room box shows it.
void MessageNetwork::OnJoinedRoom() {
  // The dialog stays a listener while hidden, so joins started by the quick-match box arrive here
  // too; this test keeps the room box from opening for them.
  if (isClose_) return;
  if (engine::GameObject* box = roomBox.Get()) {
    OpenMessageBox(box);
    box->SendMessage("StartShowMessage");
  }
}

void MessageNetwork::OnEnable() {
  BackKeyRouter::Opened(Owner());
  // listening_ keeps a second showing from registering twice, since OnDisable does not unregister.
  // If no client was there, the next showing tries again.
  if (engine::net::RoomsClient* client = Client(); client && !listening_) {
    client->AddListener(this);
    listening_ = true;
  }
}

void MessageNetwork::OnDisable() {
  BackKeyRouter::Closed(Owner());
  CancelInvoke();
  // Covers a dialog hidden by something other than its close button, so late callbacks find it
  // closed.
  isClose_ = true;
}

// The client was given a plain pointer to this object, so it must be taken back before the object
// is gone.
void MessageNetwork::OnDestroy() {
  if (!listening_) return;
  if (engine::net::RoomsClient* client = Client()) client->RemoveListener(this);
  listening_ = false;
}

void MessageNetwork::Update() {
  // isClose_ is tested first, so a dialog already closing does not use up a back key meant for
  // another box.
  if (!isClose_ && BackKeyRouter::TakeBackKey(Owner())) ButtonCloseBox();
}

}  // namespace game
