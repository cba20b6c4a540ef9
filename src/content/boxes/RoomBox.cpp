/*
 * Builds the room box in code and leaves it hidden, with its widgets stored in the MessageRoom
 * component that runs it. The dimmed root carries that component, a framed panel sits on the root,
 * and the title, the competitor's name and the three buttons sit on the panel. Clicks go straight
 * to MessageRoom, bound by method name as a string, so renaming a method there means changing the
 * string here. The captions start in English or with sample text.
 */
#include "content/boxes/RoomBox.h"

#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "content/ui/BoxAnimation.h"
#include "content/ui/BoxShell.h"
#include "content/ui/Widgets.h"
#include "online/race/MessageRoom.h"
#include "online/race/NetworkMagnager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"

namespace game {
namespace {

using mainpage::At;
using mainpage::Fill;
using engine::text::TextAnchor;

constexpr float kRoomPanelWidth = 440, kRoomPanelHeight = 360, kRoomButtonWidth = 124;
constexpr engine::Color kRoomPanel{0.1f, 0.19f, 0.35f, 0.97f};
constexpr engine::Color kRoomFrame{0.45f, 0.62f, 0.95f, 1};
constexpr engine::Color kRoomNameBack{0.2f, 0.3f, 0.5f, 1};

// Places one button x units from the middle of the panel's bottom edge. The caption goes out
// through label, a field of the box, while the button object is returned for callers that also
// keep its Button. Best fit lets a longer text shrink from 24 down to 12 to suit the narrow face.
engine::GameObject* RoomButton(engine::Engine& engine, const char* name, engine::GameObject* panel, float x,
                               const engine::Color& color, MessageRoom* box, const char* method,
                               engine::Ref<engine::ui::Text>& label, const char* english) {
  engine::GameObject* button =
      mainpage::FaceButton(engine, name, panel, At({0.5f, 0}, {x, 56}, {kRoomButtonWidth, 60}), color, box, method);
  label = mainpage::Caption(engine, "Text", button, Fill(), 24, TextAnchor::MiddleCenter, mainpage::kWhite, english);
  label->SetBestFit(true, 12, 24);
  return button;
}

}  // namespace

engine::GameObject* BuildRoomBox(engine::Engine& engine, engine::GameObject* parent, NetworkMagnager& manager) {
  engine::GameObject* boxObject = DimmedBox(engine, kRoomBoxName, parent);
  auto* box = boxObject->AddComponent<MessageRoom>();
  box->networkManager = engine::Ref<NetworkMagnager>(&manager);

  engine::GameObject* panel = FramedPanel(engine, boxObject, {kRoomPanelWidth, kRoomPanelHeight}, kRoomFrame, kRoomPanel);
  box->textTitleMessage = mainpage::Caption(engine, "TextTitle", panel, At({0.5f, 1}, {0, -50}, {kRoomPanelWidth - 40, 60}),
                                            30, TextAnchor::MiddleCenter, mainpage::kGold, "Room1 (1/2)");
  box->textTitleMessage->SetBestFit(true, 14, 30);

  engine::GameObject* nameBack =
      mainpage::Plain(engine, "CompetitorBack", panel, At({0.5f, 0.5f}, {0, 10}, {kRoomPanelWidth - 60, 80}), kRoomNameBack);
  box->nameCompetitor = mainpage::Caption(engine, "NameCompetitor", nameBack, Fill(), 32, TextAnchor::MiddleCenter,
                                          mainpage::kWhite, AllLanguages::onlineCompetitor[kLangEnglish]);
  box->nameCompetitor->SetBestFit(true, 14, 32);

  // With 124-wide buttons centred at -140, 0 and 140 the gaps are 16, and the outer edges at 202
  // stay 18 inside the panel's half width of 220. A change to the width or the step has to keep
  // that sum.
  engine::GameObject* kick = RoomButton(engine, "ButtonKick", panel, -140, mainpage::kRed, box, "ButtonKick",
                                        box->textKick, AllLanguages::onlineKick[kLangEnglish]);
  box->butKick = engine::Ref<engine::ui::Button>(kick->GetComponent<engine::ui::Button>());
  engine::GameObject* start = RoomButton(engine, "ButtonStart", panel, 0, mainpage::kGreen, box, "ButtonStart",
                                         box->textStart, AllLanguages::onlineStart[kLangEnglish]);
  box->butStart = engine::Ref<engine::ui::Button>(start->GetComponent<engine::ui::Button>());
  RoomButton(engine, "ButtonClose", panel, 140, mainpage::kBlue, box, "ButtonClose", box->textClose,
             AllLanguages::onlineClose[kLangEnglish]);

  // Hiding comes last, once every field of the box is filled, so the caller gets a complete box
  // that only needs activating.
  AddBoxAnimation(*boxObject);
  boxObject->SetActive(false);
  return boxObject;
}

}  // namespace game
