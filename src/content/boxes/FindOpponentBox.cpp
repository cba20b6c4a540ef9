/*
 * Builds the hidden quick-match box and links it with the network manager in both directions: the
 * component gets a reference to the manager, and the manager gets one to the finished box. The
 * avatars stand left and right of a spot shared by the spinner and the count-down number, and only
 * the spinner is active at first. A message strip is made last and kept inactive. The component is
 * added before the buttons, which name it as their target.
 */
#include "content/boxes/FindOpponentBox.h"

#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "content/ui/BoxAnimation.h"
#include "content/ui/BoxShell.h"
#include "content/ui/Widgets.h"
#include "misc/RotateQuads.h"
#include "online/race/MessageFindOpponent.h"
#include "online/race/NetworkMagnager.h"
#include "platform/core/Engine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"

namespace game {
namespace {

using mainpage::At;
using mainpage::Fill;
using engine::text::TextAnchor;

// The kFind prefix matters: the folder's files are compiled together, and the other boxes have
// panel constants of their own.
constexpr float kFindPanelWidth = 420, kFindPanelHeight = 380, kAvatarSize = 120;
constexpr engine::Color kFindPanel{0.1f, 0.19f, 0.35f, 0.97f};
constexpr engine::Color kFindFrame{0.45f, 0.62f, 0.95f, 1};
constexpr engine::Color kAvatarBack{0.2f, 0.3f, 0.5f, 1};

// Makes a framed picture and returns its image so the component can swap the avatar. The frame is
// a plain square 8 larger than the picture, which leaves a border of 4 on each side; it is made
// first so that it lies behind.
engine::ui::Image* AvatarSlot(engine::Engine& engine, const char* name, engine::GameObject* panel, float x) {
  mainpage::Plain(engine, "Back", panel, At({0.5f, 0.5f}, {x, 0}, {kAvatarSize + 8, kAvatarSize + 8}), kFindFrame);
  engine::GameObject* slot =
      mainpage::Picture(engine, name, panel, At({0.5f, 0.5f}, {x, 0}, {kAvatarSize, kAvatarSize}), MainPageIcon::Avatar,
                        kAvatarBack);
  auto* image = slot->GetComponent<engine::ui::Image>();
  // White tints nothing, so an avatar shows in its own colours; keeping the aspect stops one that
  // is not square from being stretched.
  image->SetColor({1, 1, 1, 1});
  image->SetPreserveAspect(true);
  return image;
}

}  // namespace

engine::GameObject* BuildFindOpponentBox(engine::Engine& engine, engine::GameObject* parent, NetworkMagnager& manager) {
  engine::GameObject* boxObject = DimmedBox(engine, kFindOpponentBoxName, parent);
  auto* box = boxObject->AddComponent<MessageFindOpponent>();
  box->networkManager = engine::Ref<NetworkMagnager>(&manager);

  engine::GameObject* panel = FramedPanel(engine, boxObject, {kFindPanelWidth, kFindPanelHeight}, kFindFrame, kFindPanel);
  // Clear of the close button; a long title shrinks to its line.
  box->textTitle = mainpage::Caption(engine, "TextTitle", panel, At({0.5f, 1}, {-22, -48}, {kFindPanelWidth - 140, 60}),
                                     30, TextAnchor::MiddleCenter, mainpage::kGold,
                                     AllLanguages::menuFindOpponents[kLangEnglish]);
  box->textTitle->SetBestFit(true, 14, 30);
  engine::GameObject* close = mainpage::FaceButton(engine, "ButtonClose", panel, At({1, 1}, {-34, -34}, {46, 46}),
                                                   mainpage::kRed, box, "ButtonCloseBox");
  mainpage::Caption(engine, "Cross", close, Fill(), 26, TextAnchor::MiddleCenter, mainpage::kWhite, "X");

  // Centres 120 from the middle put the inner edges of the frames at -56 and 56. The number's 90
  // wide rectangle reaches only 45 to each side, so neither it nor the 64 wide spinner touches an
  // avatar.
  box->myAvatar = AvatarSlot(engine, "MyAvatar", panel, -120);
  box->enemyAvatar = AvatarSlot(engine, "EnemyAvatar", panel, 120);

  // Between the two avatars: the spinner while looking, then the count-down.
  engine::GameObject* spinner =
      mainpage::Picture(engine, "IconLoading", panel, At({0.5f, 0.5f}, {0, 0}, {64, 64}), MainPageIcon::Gear, mainpage::kGold);
  spinner->AddComponent<RotateQuads>()->speedRotate = -240;
  box->iconLoading = engine::Ref<engine::GameObject>(spinner);
  box->numLoading = mainpage::Caption(engine, "NumLoading", panel, At({0.5f, 0.5f}, {0, 0}, {90, 90}), 64,
                                      TextAnchor::MiddleCenter, mainpage::kWhite, "3");
  // The number has the same centre as the spinner, so the two are meant to be active in turn; its
  // 3 is just a starting text.
  box->numLoading->Owner().SetActive(false);
  mainpage::Caption(engine, "Versus", panel, At({0.5f, 0}, {0, 84}, {120, 50}), 34, TextAnchor::MiddleCenter,
                    mainpage::kGold, "VS");

  // The online dialog, for a named room instead of any one.
  engine::GameObject* rooms = mainpage::FaceButton(engine, "ButtonRooms", panel, At({0.5f, 0}, {0, 26}, {160, 40}),
                                                   mainpage::kBlue, box, "ButtonRooms");
  box->textRooms = mainpage::Caption(engine, "Text", rooms, Fill(), 22, TextAnchor::MiddleCenter, mainpage::kWhite,
                                     AllLanguages::onlineRooms[kLangEnglish]);
  box->textRooms->SetBestFit(true, 12, 22);

  // The short message strip, over the avatars.
  engine::GameObject* strip = mainpage::Plain(engine, "QuickMessageBox", panel,
                                              At({0.5f, 0.5f}, {0, 0}, {kFindPanelWidth - 20, 130}), kFindFrame);
  // The strip itself is the border: the back is 6 smaller both ways, which shows 3 of the frame
  // colour all round. The text hangs under the back and the back under the strip, so activating
  // the strip is enough to show the three.
  engine::GameObject* stripBack =
      mainpage::Plain(engine, "Back", strip, At({0.5f, 0.5f}, {0, 0}, {kFindPanelWidth - 26, 124}), kFindPanel);
  box->textContentMessage = mainpage::Caption(engine, "TextContentMessage", stripBack,
                                              At({0.5f, 0.5f}, {0, 0}, {kFindPanelWidth - 50, 116}), 24,
                                              TextAnchor::MiddleCenter, mainpage::kWhite, "", false);
  // Wrapping together with best fit lets a long message use several lines before it shrinks, down
  // to 12.
  box->textContentMessage->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  box->textContentMessage->SetBestFit(true, 12, 24);
  box->quickMessageBox = engine::Ref<engine::GameObject>(strip);
  strip->SetActive(false);

  AddBoxAnimation(*boxObject);
  boxObject->SetActive(false);
  // The manager is given the box here, at the end, so it does not hold a box that is only half
  // built.
  manager.messageFindBox = ObjectRef(boxObject);
  return boxObject;
}

}  // namespace game
