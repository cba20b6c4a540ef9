/*
 * Builds the login, friends, share and invitation boxes and ties them to one social controller and
 * to the two pages that use them. BuildSocial drives it: it gets or makes the controller, builds
 * the main page's boxes, then the results page's, and last fills the results page's callbacks. The
 * four box builders share one order: SocialShell first, the contents next, FinishSocialBox at the
 * end, which leaves the box hidden. The controller is found again through
 * Modules::facebookController, so a rebuilt scene points the kept one at its new objects. Labels
 * start in English, and their references are stored in the box components or the results page.
 */
#include "content/boxes/SocialBoxes.h"

#include <memory>
#include <string>

#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "content/ui/BoxAnimation.h"
#include "content/ui/BoxShell.h"
#include "content/ui/Widgets.h"
#include "online/AvatarDownload.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "platform/render/RenderSystem.h"
#include "platform/sdk/GraphSocialNetwork.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/FacebookController.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "ui/boxes/SocialBoxes.h"
#include "ui/pages/PageAchievement.h"
#include "ui/pages/PageMainGame.h"

namespace game {
namespace {

using engine::text::TextAnchor;
using mainpage::At;
using mainpage::Fill;

// The panel width that the contents are measured from: input fields come out 400 wide (460 - 60),
// friend rows 420 and the title 340. Changing it moves these together, but fixed sizes such as the
// 300 wide login buttons stay as they are.
constexpr float kSocialWidth = 460;
constexpr engine::Color kSocialPanel{0.1f, 0.19f, 0.35f, 0.97f};
constexpr engine::Color kSocialFrame{0.45f, 0.62f, 0.95f, 1};
constexpr engine::Color kSocialFieldBack{0.05f, 0.1f, 0.22f, 1};
constexpr engine::Color kSocialLineBack{0.2f, 0.3f, 0.5f, 1};
constexpr engine::Color kSocialHint{0.7f, 0.75f, 0.85f, 1};
constexpr engine::Color kSocialNote{0.9f, 0.93f, 1, 1};
// Character limits of the input fields: a single name, a password, and the invitation box's field,
// which gets the most room of the three.
constexpr int kNameChars = 24, kPasswordChars = 128, kNamesChars = 400;

// A dimmed box with its framed panel, its title and its close button.
template <class Box>
engine::GameObject* SocialShell(engine::Engine& engine, const char* name, engine::GameObject* parent, float height,
                             Box*& box, engine::GameObject*& panel) {
  // The component goes on the dimmed object, not on the framed panel, so hiding that object hides
  // the backdrop and the panel together. It must be added before the close button is made, because
  // the button takes it as its click target. Both box and panel are handed back by reference for
  // the builder to fill in.
  engine::GameObject* object = DimmedBox(engine, name, parent);
  box = object->AddComponent<Box>();
  panel = FramedPanel(engine, object, {kSocialWidth, height}, kSocialFrame, kSocialPanel);
  engine::GameObject* close = mainpage::FaceButton(engine, "ButtonClose", panel, At({1, 1}, {-34, -34}, {46, 46}),
                                                   mainpage::kRed, box, "ButtonCloseClick");
  mainpage::Caption(engine, "Cross", close, Fill(), 26, TextAnchor::MiddleCenter, mainpage::kWhite, "X");
  return object;
}

// Places the title centred at the top of the panel. Its width of 460 - 120 = 340 leaves 60 on
// either side, which keeps long titles off the close button in the corner; a longer text shrinks
// from size 30 down to 14 to fit.
engine::Ref<engine::ui::Text> SocialTitle(engine::Engine& engine, engine::GameObject* panel, const LangText& text) {
  engine::ui::Text* title = mainpage::Caption(engine, "TextTitle", panel, At({0.5f, 1}, {0, -40}, {kSocialWidth - 120, 50}),
                                              30, TextAnchor::MiddleCenter, mainpage::kGold, text[kLangEnglish]);
  title->SetBestFit(true, 14, 30);
  return engine::Ref<engine::ui::Text>(title);
}

// Makes an input field from three parts: a backing plate, the text being typed and a placeholder.
// The field is returned, while the placeholder's text comes back through hint, so a box can store
// both and reach the hint later without searching for it. y is measured from the panel's top edge,
// so lower fields have larger negative values.
engine::Ref<engine::ui::InputField> SocialField(engine::Engine& engine, const char* name, engine::GameObject* panel, float y,
                                          int limit, engine::ui::InputContentType type,
                                          engine::Ref<engine::ui::Text>& hint, const LangText& hintText) {
  engine::GameObject* back = mainpage::Plain(engine, name, panel, At({0.5f, 1}, {0, y}, {kSocialWidth - 60, 52}), kSocialFieldBack, true);
  auto* field = back->AddComponent<engine::ui::InputField>();
  field->characterLimit = limit;
  field->contentType = type;
  engine::ui::Text* text = mainpage::Caption(engine, "Text", back, Fill(), 24, TextAnchor::MiddleCenter, mainpage::kWhite, "", false);
  // Players type this text, so markup is turned off: a name containing tags shows up as typed
  // instead of changing how it is drawn.
  text->SetRichText(false);
  text->SetBestFit(true, 12, 24);
  field->SetTextComponent(text);
  engine::ui::Text* placeholder =
      mainpage::Caption(engine, "Placeholder", back, Fill(), 22, TextAnchor::MiddleCenter, kSocialHint, hintText[kLangEnglish], false);
  placeholder->SetBestFit(true, 12, 22);
  field->SetPlaceholder(placeholder);
  hint = engine::Ref<engine::ui::Text>(placeholder);
  return engine::Ref<engine::ui::InputField>(field);
}

// Makes a button placed from the panel's bottom edge and returns its label rather than the button,
// since the label is what the boxes keep. The click is bound by the method's name as a string on
// target, so renaming a handler in a box class means changing the string passed here too.
engine::Ref<engine::ui::Text> SocialButton(engine::Engine& engine, const char* name, engine::GameObject* panel, engine::Vector2 at,
                                     float width, const engine::Color& color, engine::Component* target,
                                     const char* method, const LangText& text) {
  engine::GameObject* button = mainpage::FaceButton(engine, name, panel, At({0.5f, 0}, at, {width, 58}), color, target, method);
  engine::ui::Text* label = mainpage::Caption(engine, "Text", button, Fill(), 24, TextAnchor::MiddleCenter,
                                              mainpage::kWhite, text[kLangEnglish]);
  label->SetBestFit(true, 12, 24);
  return engine::Ref<engine::ui::Text>(label);
}

// The message line starts inactive, so setting its text is not enough to show it: the object has
// to be activated as well. Text wraps first and shrinks from 20 to 12 when the given height is too
// small.
engine::Ref<engine::ui::Text> SocialMessage(engine::Engine& engine, engine::GameObject* panel, float y, float height) {
  engine::GameObject* object = mainpage::Rect(engine, "TextMessage", panel, At({0.5f, 0}, {0, y}, {kSocialWidth - 50, height}));
  engine::ui::Text* text = Label(*object, kLangEnglish, 20, TextAnchor::MiddleCenter, mainpage::kGold);
  text->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  text->SetBestFit(true, 12, 20);
  object->SetActive(false);
  return engine::Ref<engine::ui::Text>(text);
}

// Must come last in each builder: it adds the opening animation to the complete box and then
// switches the box off, so nothing shows until something opens it.
engine::GameObject* FinishSocialBox(engine::GameObject* box) {
  AddBoxAnimation(*box);
  box->SetActive(false);
  return box;
}

// Fields are placed from the top edge, buttons and message from the bottom, so changing the height
// of 470 widens or narrows the gap between the two groups. Going up from the bottom come create at
// 40, log in at 110 and the message at 175. The two buttons are 70 apart and 58 high, which leaves
// 12 between them.
engine::GameObject* BuildLoginBox(engine::Engine& engine, engine::GameObject* parent) {
  MessageLoginFB* box = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* object = SocialShell(engine, kLoginBoxName, parent, 470, box, panel);
  box->textTitle = SocialTitle(engine, panel, AllLanguages::socialTitle);
  box->inputName = SocialField(engine, "InputName", panel, -110, kNameChars, engine::ui::InputContentType::Standard,
                         box->textName, AllLanguages::socialName);
  box->inputPassword = SocialField(engine, "InputPassword", panel, -176, kPasswordChars,
                             engine::ui::InputContentType::Password, box->textPassword, AllLanguages::socialPassword);
  box->textMessage = SocialMessage(engine, panel, 175, 55);
  box->textLogIn = SocialButton(engine, "ButtonLogIn", panel, {0, 110}, 300, mainpage::kGreen, box, "ButtonLogInClick",
                          AllLanguages::socialLogIn);
  box->textCreate = SocialButton(engine, "ButtonCreate", panel, {0, 40}, 300, mainpage::kBlue, box, "ButtonCreateClick",
                           AllLanguages::socialCreate);
  return FinishSocialBox(object);
}

// Builds a fixed set of friend rows up front and hides them, so showing a list means filling and
// activating rows rather than creating objects. The account line and log out button sit above the
// rows, the name field and add button below.
engine::GameObject* BuildFriendsBox(engine::Engine& engine, engine::GameObject* parent) {
  MessageFriendsFB* box = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* object = SocialShell(engine, kFriendsBoxName, parent, 680, box, panel);
  box->textTitle = SocialTitle(engine, panel, AllLanguages::socialFriends);
  engine::GameObject* account = mainpage::Rect(engine, "TextAccount", panel, At({0, 1}, {30, -92}, {260, 44}));
  box->textAccount = Label(*account, kLangEnglish, 20, TextAnchor::MiddleLeft, kSocialNote);
  box->textAccount->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  box->textAccount->SetBestFit(true, 10, 20);
  engine::GameObject* logOut = mainpage::FaceButton(engine, "ButtonLogOut", panel, At({1, 1}, {-30, -92}, {130, 44}),
                                                    mainpage::kRed, box, "ButtonLogOutClick");
  box->textLogOut = mainpage::Caption(engine, "Text", logOut, Fill(), 20, TextAnchor::MiddleCenter, mainpage::kWhite,
                                      AllLanguages::socialLogOut[kLangEnglish]);
  box->textLogOut->SetBestFit(true, 10, 20);
  // One handler name per row, since the name is what tells the box which row was clicked. The list
  // needs at least kRows entries, because the loop below indexes it by row.
  const char* accepts[] = {"ButtonAccept0", "ButtonAccept1", "ButtonAccept2", "ButtonAccept3", "ButtonAccept4", "ButtonAccept5"};
  for (int i = 0; i < MessageFriendsFB::kRows; ++i) {
    // Rows step down by 54 and are 48 high, so 6 stays free between them: row 0 is at -146, row 1
    // at -200 and row 5 at -416. The name field at -470 is one more step down, so another row
    // would land on it.
    engine::GameObject* row = mainpage::Plain(engine, "Friend", panel, At({0.5f, 1}, {0, -146.0f - i * 54.0f}, {kSocialWidth - 40, 48}), kSocialLineBack);
    engine::ui::Text* name = mainpage::Caption(engine, "Name", row, At({0, 0.5f}, {12, 0}, {290, 44}), 20,
                                               TextAnchor::MiddleLeft, mainpage::kWhite, "", false);
    name->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
    name->SetBestFit(true, 10, 20);
    engine::GameObject* accept = mainpage::FaceButton(engine, "ButtonAccept", row, At({1, 0.5f}, {-6, 0}, {104, 40}),
                                                      mainpage::kGreen, box, accepts[i]);
    engine::ui::Text* acceptLabel = mainpage::Caption(engine, "Text", accept, Fill(), 18, TextAnchor::MiddleCenter,
                                                      mainpage::kWhite, AllLanguages::socialAccept[kLangEnglish]);
    acceptLabel->SetBestFit(true, 10, 18);
    // These four lists run in parallel: index i means the same row in each, and the same i chose
    // the accept handler. Add to all of them or to none.
    box->rows.emplace_back(row);
    box->rowNames.emplace_back(name);
    box->acceptButtons.emplace_back(accept);
    box->acceptLabels.emplace_back(acceptLabel);
    row->SetActive(false);
  }
  box->inputName = SocialField(engine, "InputName", panel, -470, kNameChars, engine::ui::InputContentType::Standard,
                         box->textName, AllLanguages::socialName);
  box->textMessage = SocialMessage(engine, panel, 94, 44);
  box->textAdd = SocialButton(engine, "ButtonAdd", panel, {0, 30}, 240, mainpage::kGreen, box, "ButtonAddClick",
                        AllLanguages::socialAdd);
  return FinishSocialBox(object);
}

// The note is anchored to the panel's middle, so it stays between the title at the top and the
// button at the bottom if the height changes. It gets no text here.
engine::GameObject* BuildShareBox(engine::Engine& engine, engine::GameObject* parent) {
  MessageShareFB* box = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* object = SocialShell(engine, kShareFBBoxName, parent, 380, box, panel);
  box->textTitle = SocialTitle(engine, panel, AllLanguages::menuShare);
  engine::GameObject* note = mainpage::Rect(engine, "TextNote", panel, At({0.5f, 0.5f}, {0, 10}, {kSocialWidth - 50, 150}));
  box->textNote = Label(*note, kLangEnglish, 22, TextAnchor::MiddleCenter, kSocialNote);
  box->textNote->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  box->textNote->SetBestFit(true, 12, 22);
  box->textButton = SocialButton(engine, "ButtonShare", panel, {0, 50}, 260, mainpage::kBlue, box, "ButtonShareClick",
                           AllLanguages::menuButtonShare);
  return FinishSocialBox(object);
}

// Offers two ways to choose whom to invite: a grid of pick buttons, hidden at first, and a field
// for typed names. As with the friend rows, the buttons are made once, and each has its own
// handler name.
engine::GameObject* BuildInviteBox(engine::Engine& engine, engine::GameObject* parent) {
  MessageInviteFB* box = nullptr;
  engine::GameObject* panel = nullptr;
  engine::GameObject* object = SocialShell(engine, kInviteFBBoxName, parent, 640, box, panel);
  box->textTitle = SocialTitle(engine, panel, AllLanguages::menuInvite);
  engine::GameObject* note = mainpage::Rect(engine, "TextNote", panel, At({0.5f, 1}, {0, -110}, {kSocialWidth - 50, 70}));
  box->textNote = Label(*note, kLangEnglish, 20, TextAnchor::MiddleCenter, kSocialNote);
  box->textNote->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
  box->textNote->SetBestFit(true, 12, 20);
  const char* picks[] = {"ButtonPick0", "ButtonPick1", "ButtonPick2", "ButtonPick3", "ButtonPick4", "ButtonPick5"};
  for (int i = 0; i < MessageInviteFB::kPicks; ++i) {
    // Lays the picks out in two columns, left for even i and right for odd. The integer division i
    // / 2 gives the row: i = 3 goes right, at x 105 and y -190 - 1 * 56 = -246. Buttons 200 wide
    // at -105 and 105 leave 10 between the columns, and a step of 56 leaves 8 between rows.
    const float x = i % 2 == 0 ? -105.0f : 105.0f;
    const float y = -190.0f - static_cast<float>(i / 2) * 56.0f;
    // The starting colour is read from the box component, so the button agrees with the colour the
    // box itself holds as plain.
    engine::GameObject* pick = mainpage::FaceButton(engine, "Pick", panel, At({0.5f, 1}, {x, y}, {200, 48}),
                                                    box->plainColor, box, picks[i]);
    engine::ui::Text* name = mainpage::Caption(engine, "Name", pick, Fill(), 20, TextAnchor::MiddleCenter,
                                               mainpage::kWhite, "", false);
    name->SetHorizontalOverflow(engine::text::HorizontalOverflow::Wrap);
    name->SetBestFit(true, 10, 20);
    // Index i names the same button in picks and pickNames, and matches the number in its
    // handler's name.
    box->picks.emplace_back(pick);
    box->pickNames.emplace_back(name);
    pick->SetActive(false);
  }
  box->inputNames = SocialField(engine, "InputNames", panel, -360, kNamesChars, engine::ui::InputContentType::Standard,
                          box->textNames, AllLanguages::socialInviteNames);
  box->textMessage = SocialMessage(engine, panel, 110, 60);
  box->textButton = SocialButton(engine, "ButtonInvite", panel, {0, 40}, 260, mainpage::kGreen, box, "ButtonInviteClick",
                           AllLanguages::menuButtonInvite);
  return FinishSocialBox(object);
}

// Climbs from the login panel, that object included, to the nearest one carrying a Canvas. Returns
// null when the panel reference is empty or no ancestor has a canvas, which BuildSocial must
// check.
engine::GameObject* ResultsCanvas(PageAchievement& results) {
  for (engine::GameObject* at = results.panelFBLogin.Get(); at; at = at->Parent())
    if (at->GetComponent<engine::ui::Canvas>()) return at;
  return nullptr;
}

// Returns the controller already published in Modules if its object still exists and carries the
// component; otherwise it makes one. The network and the focus listener are set up on the creating
// path alone, so repeated scene builds do not stack up listeners.
FacebookController* KeptController(engine::Engine& engine) {
  if (engine::GameObject* kept = Modules::facebookController.Get())
    if (auto* controller = kept->GetComponent<FacebookController>()) return controller;
  auto* controller = engine.CreateObject(kSocialControllerName)->AddComponent<FacebookController>();
  // The account service lives beside the scores: the score server's "/graph".
  auto network = std::make_shared<engine::sdk::GraphSocialNetwork>(
      ScoreServerLink("graph"), engine.GetDevice().DataFolder() / engine::sdk::kSocialCredentialFile);
  controller->SetNetwork(std::move(network));
  // The window coming back to the front is the application's return from the background.
  if (auto* render = engine.GetSystem<engine::render::RenderSystem>()) {
    // The listener holds a checked reference instead of the raw pointer, because the render system
    // may outlive the controller. It also asks for the network at the moment of the event, so it
    // uses whichever one is set by then. Losing focus does nothing.
    engine::Ref<FacebookController> kept(controller);
    render->Focus().AddListener([kept](bool hasFocus) {
      if (FacebookController* social = kept.Get(); social && hasFocus && social->Network())
        social->Network()->NotifyResumed();
    });
  }
  // Published at once, so a second scene build finds it before its first frame.
  Modules::facebookController = ObjectRef(&controller->Owner());
  return controller;
}

}  // namespace

// Run this after the results page has its panels, since the canvas and the friends tab are found
// through them. A null messages skips the share and invitation boxes. Without a results canvas it
// warns and returns early: the boxes already built stay, but the login box and the fbLink
// callbacks are not set.
void BuildSocial(engine::Engine& engine, engine::GameObject* messages, PageMainGame& page, PageAchievement& results) {
  FacebookController* controller = KeptController(engine);
  // Set on each build, not just when the controller is new: a kept controller would otherwise
  // still refer to the previous scene's list. The login box below is reassigned for the same
  // reason.
  controller->panelListFriend = results.listTempFriend;

  if (messages) {
    page.shareFBBox = ObjectRef(BuildShareBox(engine, messages));
    page.inviteFBBox = ObjectRef(BuildInviteBox(engine, messages));
  }
  engine::GameObject* canvas = ResultsCanvas(results);
  if (!canvas) {
    engine::Log::Warning("the results page has no canvas; the account and friends boxes are not built");
    return;
  }
  engine::GameObject* friends = BuildFriendsBox(engine, canvas);
  controller->loginBox = ObjectRef(BuildLoginBox(engine, canvas));
  // The friends box opens from the friends tab, right of its title.
  if (engine::GameObject* tab = results.parentListFriend.Get()) {
    if (engine::GameObject* title = tab->Find("Title")) {
      // Changes the width part and reads the height back, so the title makes room for the button
      // without changing its line height.
      if (auto* rect = title->GetComponent<engine::ui::RectTransform>()) rect->SetSizeDelta({-244, rect->SizeDelta().y});
      if (auto* text = title->GetComponent<engine::ui::Text>()) text->SetBestFit(true, 12, 24);
    }
    // The friends box is built before this point because the button needs its component as the
    // target of "Open".
    engine::GameObject* button = mainpage::FaceButton(engine, "ButtonFriends", tab, At({1, 1}, {-6, -3}, {112, 32}),
                                                      mainpage::kBlue, friends->GetComponent<MessageFriendsFB>(), "Open");
    engine::ui::Text* label = mainpage::Caption(engine, "Text", button, Fill(), 18, TextAnchor::MiddleCenter,
                                                mainpage::kWhite, AllLanguages::socialFriends[kLangEnglish]);
    label->SetBestFit(true, 10, 18);
    results.textFriendsBox = engine::Ref<engine::ui::Text>(label);
  }

  // The callbacks share this checked reference and look the controller up on each call. If it has
  // been destroyed, logging in and destroying the panel do nothing, and panelGetInfo gives an
  // empty reference.
  engine::Ref<FacebookController> kept(controller);
  results.fbLink.logIn = [kept] {
    if (FacebookController* social = kept.Get()) social->FBlogin();
  };
  results.fbLink.panelGetInfo = [kept] {
    FacebookController* social = kept.Get();
    return social ? social->panelGetInfo : ObjectRef();
  };
  // The reference is cleared after the destroy, and also when the panel was already gone, so a
  // later panelGetInfo does not hand out a dead panel.
  results.fbLink.destroyPanel = [kept] {
    FacebookController* social = kept.Get();
    if (!social) return;
    if (engine::GameObject* panel = social->panelGetInfo.Get()) engine::Engine::Get().Destroy(panel);
    social->panelGetInfo = ObjectRef();
  };
  // Picture and name are read from Modules when called, not captured now, so a login that happens
  // after the scene was built is picked up.
  results.fbLink.myPicture = [] { return Modules::fbMyAvatar; };
  results.fbLink.myFirstName = [] { return Modules::fbName; };
}

}  // namespace game
