#include "content/boxes/NetworkBox.h"

#include "content/boxes/RoomBox.h"
#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "content/ui/BoxAnimation.h"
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

constexpr float kNetPanelWidth = 460, kNetPanelHeight = 760, kLineHeight = 44;
constexpr engine::Color kNetPanel{0.1f, 0.19f, 0.35f, 0.97f};
constexpr engine::Color kNetFrame{0.45f, 0.62f, 0.95f, 1};
constexpr engine::Color kFieldBack{0.05f, 0.1f, 0.22f, 1};
constexpr engine::Color kLineBack{0.2f, 0.3f, 0.5f, 1};
constexpr engine::Color kPlaceholder{0.7f, 0.75f, 0.85f, 1};

engine::ui::InputField* NameField(engine::Engine& engine, const char* name, engine::GameObject* panel, float y,
                                  engine::Ref<engine::ui::Text>& placeholder, const char* english) {
  engine::GameObject* back =
      mainpage::Plain(engine, name, panel, At({0.5f, 1}, {0, y}, {kNetPanelWidth - 60, 52}), kFieldBack, true);
  auto* field = back->AddComponent<engine::ui::InputField>();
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

void RoomLine(engine::Engine& engine, engine::GameObject* list, MessageNetwork& dialog, int index) {
  engine::GameObject* object = mainpage::FaceButton(engine, "Item", list,
                                                    At({0.5f, 1}, {0, -kLineHeight / 2 - index * (kLineHeight + 4)},
                                                       {kNetPanelWidth - 60, kLineHeight}),
                                                    kLineBack, nullptr, nullptr);
  auto* line = object->AddComponent<ButtonRoom>();
  object->GetComponent<engine::ui::Button>()->onClick.AddMethod(line, "ClickButton");
  line->networkManagerBox = engine::Ref<MessageNetwork>(&dialog);
  line->textName = mainpage::Caption(engine, "Name", object, At({0, 0.5f}, {170, 0}, {320, kLineHeight}), 24,
                                     TextAnchor::MiddleLeft, mainpage::kWhite, "Room1", false);
  line->textName->SetBestFit(true, 12, 24);
  line->textMember = mainpage::Caption(engine, "Member", object, At({1, 0.5f}, {-40, 0}, {64, kLineHeight}), 24,
                                       TextAnchor::MiddleCenter, mainpage::kGold, "1/2", false);
  object->SetActive(false);
  dialog.lines.push_back(engine::Ref<ButtonRoom>(line));
}

engine::GameObject* DialogButton(engine::Engine& engine, const char* name, engine::GameObject* panel, float x,
                                 const engine::Color& color, MessageNetwork* dialog, const char* method,
                                 engine::Ref<engine::ui::Text>& label, const char* english) {
  engine::GameObject* button =
      mainpage::FaceButton(engine, name, panel, At({0.5f, 0}, {x, 50}, {190, 60}), color, dialog, method);
  label = mainpage::Caption(engine, "Text", button, Fill(), 26, TextAnchor::MiddleCenter, mainpage::kWhite, english);
  label->SetBestFit(true, 12, 26);
  return button;
}

}  // namespace

engine::GameObject* BuildNetworkBox(engine::Engine& engine, engine::GameObject* parent, NetworkMagnager& manager) {
  engine::GameObject* boxObject = Widget(engine, kNetworkBoxName, parent, {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0});
  boxObject->AddComponent<engine::ui::Image>()->SetColor({0, 0, 0, 0.55f});
  auto* dialog = boxObject->AddComponent<MessageNetwork>();
  dialog->networkManager = engine::Ref<NetworkMagnager>(&manager);

  mainpage::Plain(engine, "Frame", boxObject, At({0.5f, 0.5f}, {0, 0}, {kNetPanelWidth + 6, kNetPanelHeight + 6}),
                  kNetFrame);
  engine::GameObject* panel = mainpage::Plain(engine, "Panel", boxObject,
                                              At({0.5f, 0.5f}, {0, 0}, {kNetPanelWidth, kNetPanelHeight}), kNetPanel, true);
  dialog->textTitle = mainpage::Caption(engine, "TextTitle", panel, At({0.5f, 1}, {-22, -44}, {kNetPanelWidth - 140, 56}),
                                        30, TextAnchor::MiddleCenter, mainpage::kGold,
                                        AllLanguages::onlineTitle[kLangEnglish]);
  dialog->textTitle->SetBestFit(true, 14, 30);
  engine::GameObject* close = mainpage::FaceButton(engine, "ButtonClose", panel, At({1, 1}, {-34, -34}, {46, 46}),
                                                   mainpage::kRed, dialog, "ButtonCloseBox");
  mainpage::Caption(engine, "Cross", close, Fill(), 26, TextAnchor::MiddleCenter, mainpage::kWhite, "X");

  dialog->inputNamePlay = engine::Ref<engine::ui::InputField>(
      NameField(engine, "InputNamePlay", panel, -110, dialog->placeholderPlay, AllLanguages::onlinePlayerName[kLangEnglish]));
  dialog->inputNameRoom = engine::Ref<engine::ui::InputField>(
      NameField(engine, "InputNameRoom", panel, -172, dialog->placeholderRoom, AllLanguages::onlineRoomName[kLangEnglish]));
  dialog->textRooms = mainpage::Caption(engine, "TextRooms", panel, At({0.5f, 1}, {0, -222}, {kNetPanelWidth - 60, 36}),
                                        24, TextAnchor::MiddleCenter, mainpage::kGold,
                                        AllLanguages::onlineRooms[kLangEnglish]);
  dialog->textRooms->SetBestFit(true, 12, 24);

  // The room list's area: the lines once connected, the loading text until then.
  const float listHeight = MessageNetwork::kShownRooms * (kLineHeight + 4);
  engine::GameObject* content =
      mainpage::Rect(engine, "ContentFullA", panel, At({0.5f, 1}, {0, -246 - listHeight / 2}, {kNetPanelWidth, listHeight}));
  dialog->contentFullA = engine::Ref<engine::GameObject>(content);
  engine::GameObject* list = mainpage::Rect(engine, "ContentListRoom", content, Fill());
  dialog->contentListRoom = engine::Ref<engine::GameObject>(list);
  for (int i = 0; i < MessageNetwork::kShownRooms; ++i) RoomLine(engine, list, *dialog, i);
  engine::ui::Text* loading =
      mainpage::Caption(engine, "LoadingTextA", panel, At({0.5f, 1}, {0, -246 - listHeight / 2}, {kNetPanelWidth - 60, 60}),
                        26, TextAnchor::MiddleCenter, mainpage::kWhite, AllLanguages::menuPleaseWait[kLangEnglish]);
  loading->SetBestFit(true, 12, 26);
  dialog->loadingTextA = engine::Ref<engine::GameObject>(&loading->Owner());

  DialogButton(engine, "ButtonCreate", panel, -104, mainpage::kGreen, dialog, "ButtonCreateRoom", dialog->textCreate,
               AllLanguages::onlineCreate[kLangEnglish]);
  DialogButton(engine, "ButtonJoinAny", panel, 104, mainpage::kBlue, dialog, "ButtonJoinRandom", dialog->textJoinAny,
               AllLanguages::onlineJoinAny[kLangEnglish]);

  // The short message strip, over the list.
  engine::GameObject* strip =
      mainpage::Plain(engine, "QuickMessageBox", panel, At({0.5f, 0.5f}, {0, 0}, {kNetPanelWidth - 20, 110}), kFieldBack);
  dialog->textContentMessage = mainpage::Caption(engine, "TextContentMessage", strip, Fill(), 24,
                                                 TextAnchor::MiddleCenter, mainpage::kWhite, "", false);
  dialog->textContentMessage->SetBestFit(true, 12, 24);
  dialog->quickMessageBox = engine::Ref<engine::GameObject>(strip);
  strip->SetActive(false);

  AddBoxAnimation(*boxObject);
  boxObject->SetActive(false);
  dialog->roomBox = engine::Ref<engine::GameObject>(BuildRoomBox(engine, parent, manager));
  return boxObject;
}

}  // namespace game
