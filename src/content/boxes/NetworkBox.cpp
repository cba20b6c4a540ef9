/*
 * Builds the hidden online dialog, and with it the room box, which is stored on the dialog and not
 * returned. A title, two tab buttons and a message strip belong to the panel itself; below the
 * tabs lie two panels, rooms and ranking, of which only the rooms start active. The room lines are
 * made once, inactive, and kept in a list on the dialog for it to fill. Both tabs have a loading
 * text apart from their content, so one can stand in for the other. The component is created
 * first, because the buttons and room lines point to it and the tab buttons read its colours.
 */
#include "content/boxes/NetworkBox.h"

#include "content/boxes/RoomBox.h"
#include "content/mainpage/MainPageIcons.h"
#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "content/ui/BoardTemplate.h"
#include "content/ui/BoxAnimation.h"
#include "content/ui/BoxShell.h"
#include "content/ui/Widgets.h"
#include "online/race/MessageNetwork.h"
#include "online/race/NetworkMagnager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"

namespace game {
namespace {

using mainpage::At;
using mainpage::Fill;
using engine::text::TextAnchor;

// 720 px tall: 40 px clear above and below on the 800 px canvas.
constexpr float kNetPanelWidth = 460, kNetPanelHeight = 720, kLineHeight = 34;
// Below the title and the tab row: where the two tabs' content starts.
constexpr float kTabRowY = -88, kTabTop = 140;
// Every area is placed by its anchored edge (At puts the pivot on the anchor). The room list runs
// from kListTop for ten lines; Create and Join sit under it, clear of its last line.
constexpr float kListTop = 254, kButtonBottom = 24;
// The second set of constants behind the layout: the list of colours starts with the panel and its
// frame and goes on to the fields, the room lines and the hint text.
constexpr engine::Color kNetPanel{0.1f, 0.19f, 0.35f, 0.97f};
constexpr engine::Color kNetFrame{0.45f, 0.62f, 0.95f, 1};
constexpr engine::Color kFieldBack{0.05f, 0.1f, 0.22f, 1};
constexpr engine::Color kLineBack{0.2f, 0.3f, 0.5f, 1};
constexpr engine::Color kPlaceholder{0.7f, 0.75f, 0.85f, 1};

// Makes an input field from three parts: a back that carries the component, the text being typed
// and a hint in the same place. The hint is also handed out through placeholder, so that the
// dialog can translate it later.
engine::ui::InputField* NameField(engine::Engine& engine, const char* name, engine::GameObject* panel, float y,
                                  engine::Ref<engine::ui::Text>& placeholder, const char* english) {
  engine::GameObject* back =
      mainpage::Plain(engine, name, panel, At({0.5f, 1}, {0, y}, {kNetPanelWidth - 60, 48}), kFieldBack, true);
  auto* field = back->AddComponent<engine::ui::InputField>();
  // Taken from the manager's own limit, so what can be typed and what the manager counts as the
  // longest name change together.
  field->characterLimit = static_cast<int>(NetworkMagnager::kMaxNameChars);
  engine::ui::Text* text =
      mainpage::Caption(engine, "Text", back, Fill(), 26, TextAnchor::MiddleCenter, mainpage::kWhite, "", false);
  field->SetTextComponent(text);
  engine::ui::Text* hint =
      mainpage::Caption(engine, "Placeholder", back, Fill(), 24, TextAnchor::MiddleCenter, kPlaceholder, english, false);
  hint->SetBestFit(true, 12, 24);
  field->SetPlaceholder(hint);
  placeholder = engine::Ref<engine::ui::Text>(hint);
  return field;
}

// A tab button in the row under the title.
engine::GameObject* TabButton(engine::Engine& engine, const char* name, engine::GameObject* panel, float x,
                              MessageNetwork* dialog, const char* method, engine::Ref<engine::ui::Text>& label,
                              const char* english) {
  // Two buttons 196 wide at -102 and 102 leave a gap of 8. Both start in the off colour; the
  // caller lights the one whose panel is visible.
  engine::GameObject* button = mainpage::FaceButton(engine, name, panel, At({0.5f, 1}, {x, kTabRowY}, {196, 42}),
                                                    dialog->colorTabOff, dialog, method);
  label = mainpage::Caption(engine, "Text", button, Fill(), 22, TextAnchor::MiddleCenter, mainpage::kWhite, english);
  label->SetBestFit(true, 11, 22);
  return button;
}

// Makes one line of the room list, 38 below the one before it: 34 for the line and a gap of 4.
// Index 3 thus starts 114 below the top of the list. The line stays inactive until there is a room
// to show in it.
void RoomLine(engine::Engine& engine, engine::GameObject* list, MessageNetwork& dialog, int index) {
  engine::GameObject* object = mainpage::FaceButton(engine, "Item", list,
                                                    At({0.5f, 1}, {0, -index * (kLineHeight + 4)},
                                                       {kNetPanelWidth - 60, kLineHeight}),
                                                    kLineBack, nullptr, nullptr);
  auto* line = object->AddComponent<ButtonRoom>();
  // The handler is added after the button is made, because its target is the ButtonRoom component
  // that sits on the button's own object.
  object->GetComponent<engine::ui::Button>()->onClick.AddMethod(line, "ClickButton");
  line->networkManagerBox = engine::Ref<MessageNetwork>(&dialog);
  // On the 400 wide line the name runs from 12 to 312 and the member count from 324 to 388, so a
  // long name shrinks before it reaches the count.
  line->textName = mainpage::Caption(engine, "Name", object, At({0, 0.5f}, {12, 0}, {300, kLineHeight}), 22,
                                     TextAnchor::MiddleLeft, mainpage::kWhite, "Room1", false);
  line->textName->SetBestFit(true, 12, 22);
  line->textMember = mainpage::Caption(engine, "Member", object, At({1, 0.5f}, {-12, 0}, {64, kLineHeight}), 22,
                                       TextAnchor::MiddleCenter, mainpage::kGold, "1/2", false);
  object->SetActive(false);
  // Lines are added in index order, so the position in this list is also the position on the
  // screen, counted from the top.
  dialog.lines.push_back(engine::Ref<ButtonRoom>(line));
}

// Makes a button at the bottom of the rooms tab and stores its label through the reference. At
// -104 and 104 with a width of 190, the pair leaves 18 between them.
engine::GameObject* DialogButton(engine::Engine& engine, const char* name, engine::GameObject* panel, float x,
                                 const engine::Color& color, MessageNetwork* dialog, const char* method,
                                 engine::Ref<engine::ui::Text>& label, const char* english) {
  engine::GameObject* button =
      mainpage::FaceButton(engine, name, panel, At({0.5f, 0}, {x, kButtonBottom}, {190, 56}), color, dialog, method);
  label = mainpage::Caption(engine, "Text", button, Fill(), 26, TextAnchor::MiddleCenter, mainpage::kWhite, english);
  label->SetBestFit(true, 12, 26);
  return button;
}

}  // namespace

engine::GameObject* BuildNetworkBox(engine::Engine& engine, engine::GameObject* parent, NetworkMagnager& manager) {
  engine::GameObject* boxObject = DimmedBox(engine, kNetworkBoxName, parent);
  auto* dialog = boxObject->AddComponent<MessageNetwork>();
  // The dialog is told of the manager, but the manager is not told of the dialog here; the caller
  // has the return value for that.
  dialog->networkManager = engine::Ref<NetworkMagnager>(&manager);

  engine::GameObject* panel = FramedPanel(engine, boxObject, {kNetPanelWidth, kNetPanelHeight}, kNetFrame, kNetPanel);
  dialog->textTitle = mainpage::Caption(engine, "TextTitle", panel, At({0.5f, 1}, {-22, -36}, {kNetPanelWidth - 140, 48}),
                                        30, TextAnchor::MiddleCenter, mainpage::kGold,
                                        AllLanguages::onlineTitle[kLangEnglish]);
  dialog->textTitle->SetBestFit(true, 14, 30);
  engine::GameObject* close = mainpage::FaceButton(engine, "ButtonClose", panel, At({1, 1}, {-34, -34}, {46, 46}),
                                                   mainpage::kRed, dialog, "ButtonCloseBox");
  mainpage::Caption(engine, "Cross", close, Fill(), 26, TextAnchor::MiddleCenter, mainpage::kWhite, "X");

  // The two tabs: the rooms, and the multiplayer ranking.
  dialog->buttonTabNetwork = engine::Ref<engine::GameObject>(TabButton(
      engine, "ButtonTabNetwork", panel, -102, dialog, "ButtonNetwork", dialog->textRooms, AllLanguages::onlineRooms[kLangEnglish]));
  dialog->buttonTabRanking = engine::Ref<engine::GameObject>(TabButton(engine, "ButtonTabRanking", panel, 102, dialog,
                                                                       "ButtonRanking", dialog->textTabRanking,
                                                                       AllLanguages::onlineRanking[kLangEnglish]));
  // Goes with the ranking panel being switched off below: the lit tab and the active panel have to
  // agree when the box first opens.
  dialog->buttonTabNetwork->GetComponent<engine::ui::Image>()->SetColor(dialog->colorTabOn);
  engine::GameObject* rooms = mainpage::Rect(engine, "PanelNetwork", panel, Fill());
  dialog->panelNetwork = engine::Ref<engine::GameObject>(rooms);

  // The fields are 48 tall and start at 146 and 200, so the second ends at 248, just above the
  // list at 254.
  dialog->inputNamePlay = engine::Ref<engine::ui::InputField>(
      NameField(engine, "InputNamePlay", rooms, -146, dialog->placeholderPlay, AllLanguages::onlinePlayerName[kLangEnglish]));
  dialog->inputNameRoom = engine::Ref<engine::ui::InputField>(
      NameField(engine, "InputNameRoom", rooms, -200, dialog->placeholderRoom, AllLanguages::onlineRoomName[kLangEnglish]));

  // The room list's area: the lines once connected, the loading text until then.
  const float listHeight = MessageNetwork::kShownRooms * (kLineHeight + 4);
  engine::GameObject* content =
      mainpage::Rect(engine, "ContentFullA", rooms, At({0.5f, 1}, {0, -kListTop}, {kNetPanelWidth, listHeight}));
  dialog->contentFullA = engine::Ref<engine::GameObject>(content);
  engine::GameObject* list = mainpage::Rect(engine, "ContentListRoom", content, Fill());
  dialog->contentListRoom = engine::Ref<engine::GameObject>(list);
  for (int i = 0; i < MessageNetwork::kShownRooms; ++i) RoomLine(engine, list, *dialog, i);
  // The 30 is half the text's height of 60: its top edge is the anchored one, so this puts its
  // middle at the middle of the list area. It hangs under the rooms panel, not under the content,
  // and so stays visible while the content is switched off.
  engine::ui::Text* loading = mainpage::Caption(engine, "LoadingTextA", rooms,
                                                At({0.5f, 1}, {0, -kListTop - listHeight / 2 + 30}, {kNetPanelWidth - 60, 60}),
                                                26, TextAnchor::MiddleCenter, mainpage::kWhite,
                                                AllLanguages::menuPleaseWait[kLangEnglish]);
  loading->SetBestFit(true, 12, 26);
  dialog->loadingTextA = engine::Ref<engine::GameObject>(&loading->Owner());

  DialogButton(engine, "ButtonCreate", rooms, -104, mainpage::kGreen, dialog, "ButtonCreateRoom", dialog->textCreate,
               AllLanguages::onlineCreate[kLangEnglish]);
  DialogButton(engine, "ButtonJoinAny", rooms, 104, mainpage::kBlue, dialog, "ButtonJoinRandom", dialog->textJoinAny,
               AllLanguages::onlineJoinAny[kLangEnglish]);

  // The ranking tab: the multiplayer board of the score server, the loading text until it comes.
  engine::GameObject* ranking = mainpage::Rect(engine, "PanelRanking", panel, Fill());
  dialog->panelRanking = engine::Ref<engine::GameObject>(ranking);
  constexpr float kRankingBottom = 18;
  // What is left of 720 below the tabs at 140 and above a margin of 18: 562.
  const float rankingHeight = kNetPanelHeight - kTabTop - kRankingBottom;
  dialog->contentFullB = engine::Ref<engine::GameObject>(mainpage::Rect(
      engine, "ContentFullB", ranking, At({0.5f, 1}, {0, -kTabTop}, {kNetPanelWidth - 16, rankingHeight})));
  // Kept on the dialog as a template and made without a parent, so it is not part of this panel's
  // tree.
  dialog->listTempMultiPlayer = engine::Ref<engine::GameObject>(BuildBoardTemplate(engine, "ListTempMultiPlayer", 0));
  dialog->pointListMultiPlayer = {0, 0};
  // Placed under the ranking panel, so it goes away with the tab; its text is stored in
  // textLoadingB by the call.
  dialog->loadingTextB = engine::Ref<engine::GameObject>(BuildBoardLoadingText(engine, ranking, kTabTop, dialog->textLoadingB));
  dialog->avatarDefault = MainPageSprite(MainPageIcon::Avatar);
  ranking->SetActive(false);

  // The short message strip, over the list.
  engine::GameObject* strip =
      mainpage::Plain(engine, "QuickMessageBox", panel, At({0.5f, 0.5f}, {0, 0}, {kNetPanelWidth - 20, 110}), kFieldBack);
  // The strip is a child of the panel and not of a tab, so a message can be read whichever tab is
  // open.
  dialog->textContentMessage = mainpage::Caption(engine, "TextContentMessage", strip, Fill(), 24,
                                                 TextAnchor::MiddleCenter, mainpage::kWhite, "", false);
  dialog->textContentMessage->SetBestFit(true, 12, 24);
  dialog->quickMessageBox = engine::Ref<engine::GameObject>(strip);
  strip->SetActive(false);

  AddBoxAnimation(*boxObject);
  boxObject->SetActive(false);
  // The room box is given the same parent as this dialog, not the dialog itself, so that hiding
  // the dialog need not hide the room. It is built after this box is complete and inactive.
  dialog->roomBox = engine::Ref<engine::GameObject>(BuildRoomBox(engine, parent, manager));
  return boxObject;
}

}  // namespace game
