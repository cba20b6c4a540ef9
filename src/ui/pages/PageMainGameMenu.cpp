// The menu's buttons: the full-screen pages, the message boxes, the rating prompt and recording.
// A button shows only while what it opens exists, so no button leads to an empty page.
#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "runner/hero/HeroLinks.h"
#include "state/Modules.h"
#include "ui/widgets/OutsideLinks.h"
#include "ui/pages/PageMainGame.h"
#include "ui/pages/PageParts.h"

namespace game {
namespace {

// Turns menu presses into a page switch, a message box or a call to an outside service. Page
// buttons go through OpenPage, which refuses a root without a controller, and box buttons through
// OpenBox, which ignores a missing box. UpdateMenuButtons decides from the same objects which
// buttons show, so a new button needs a line there as well as a handler. The recording handlers
// share statusRecord and the icon's colour, and a press changes them only after the recorder
// reports success.
engine::Component* Goal(engine::GameObject& page, engine::GameObject* camera, const char* type) {
  engine::Component* goal = FindComponentByType(&page, type);
  return goal ? goal : FindComponentByType(camera, type);
}

}  // namespace

// A page counts as built when some component on its "MainCamera" has "CallStart" in its method
// table; the type of that component does not matter.
bool PageMainGame::PageExists(const engine::GameObject* root) {
  const engine::GameObject* camera = root ? root->Find("MainCamera") : nullptr;
  if (!camera) return false;
  for (const auto& component : camera->Components())
    if (component->Methods().Find("CallStart")) return true;
  return false;
}

void PageMainGame::OpenPage(engine::GameObject* root) {
  // This test also covers a null root and a missing "MainCamera", which the code below uses
  // without checking again.
  if (!PageExists(root)) {
    engine::Log::Warning("the main page was asked to open a page that is not built; it stays on the menu");
    return;
  }
  // A page root left out of this list would stay visible beside the one that opens.
  const ObjectRef* pages[] = {&containMainGame, &containHeroConstruct, &containAchievement,
                              &containShopItem, &containHighScore,     &containOpenBox};
  root->SetActive(true);
  for (const ObjectRef* page : pages)
    if (*page && page->Get() != root) (*page)->SetActive(false);
  // Sent last, when the new root is active and the other pages are hidden.
  root->Find("MainCamera")->SendMessage("CallStart");
}

void PageMainGame::OpenBox(engine::GameObject* box, const char* prepareMethod) {
  if (!box) return;
  // The box prepares its contents while still hidden, then is activated, and only then does its
  // opening animation get the trigger.
  if (prepareMethod) box->SendMessage(prepareMethod);
  box->SetActive(true);
  if (auto* animator = box->GetComponent<engine::Animator>()) animator->SetTrigger("TriOpen");
}

void PageMainGame::SetMenuButton(const ObjectRef& button, bool available) {
  // Acts only on a real change, so repeated refreshes do not switch an object to the state it
  // already has.
  if (button && button->ActiveSelf() != available) button->SetActive(available);
}

void PageMainGame::UpdateMenuButtons() {
  SetMenuButton(buttonTopRun, PageExists(containAchievement.Get()));
  SetMenuButton(buttonHero, PageExists(containHeroConstruct.Get()));
  SetMenuButton(buttonShop, PageExists(containShopItem.Get()));
  SetMenuButton(buttonOnline, static_cast<bool>(findOpponentsBox));
  SetMenuButton(buttonSetting, static_cast<bool>(mesSetting));
  SetMenuButton(buttonMissions, static_cast<bool>(missionsBox));
  SetMenuButton(buttonChallenge, static_cast<bool>(challengeBox));
  // Needs both the box and a store page to rate on, the same store condition CheckTapNow uses
  // before it schedules the prompt.
  SetMenuButton(buttonRate, rateBox && StorePageOffered());
  SetMenuButton(buttonShare, static_cast<bool>(shareFBBox));
  SetMenuButton(buttonInvite, static_cast<bool>(inviteFBBox));
  SetMenuButton(buttonRecord, recorder.Usable());
  SetMenuButton(butShareVideo, recorder.Usable());
  SetMenuButton(buttonPause, static_cast<bool>(mesPauseGame));
  // One of the two boxes is enough to show this button.
  SetMenuButton(buttonGetFree, getSkisBox || getKeysBox);
  // The board and key counters always show; they are buttons only while their boxes exist.
  const std::pair<const ObjectRef*, bool> counters[] = {{&buttonSkis, static_cast<bool>(getSkisBox)},
                                                        {&buttonKey, static_cast<bool>(getKeysBox)}};
  for (const auto& [counter, available] : counters)
    if (*counter)
      if (auto* button = (*counter)->GetComponent<engine::ui::Button>()) button->SetEnabled(available);
}

void PageMainGame::ButtonPauseGameClick() {
  PlayButtonSound();
  // While startViewOnline is set a press makes its sound and nothing more: the pause box stays
  // closed.
  if (Modules::startViewOnline || !mesPauseGame) return;
  OpenBox(mesPauseGame.Get());
  // Goes out after the box is active, unlike the prepare methods, which OpenBox sends before
  // activation.
  mesPauseGame->SendMessage("ShowMessageBox");
}

void PageMainGame::ButtonSettingClick() {
  PlayButtonSound();
  OpenBox(mesSetting.Get(), "StartShowMessage");
}

void PageMainGame::ButtonRankingClick() {
  PlayButtonSound();
  OpenPage(containAchievement.Get());
}

void PageMainGame::ButtonHeroClick() {
  PlayButtonSound();
  OpenPage(containHeroConstruct.Get());
}

void PageMainGame::ButtonShopClick() {
  PlayButtonSound();
  OpenPage(containShopItem.Get());
}

void PageMainGame::ButtonOnlineClick() {
  PlayButtonSound();
  OpenBox(findOpponentsBox.Get(), "CallStart");
}

void PageMainGame::ButtonSkisMenuClick() {
  PlayButtonSound();
  OpenBox(getSkisBox.Get(), "ShowMessageBox");
}

void PageMainGame::ButtonKeyMenuClick() {
  PlayButtonSound();
  OpenBox(getKeysBox.Get(), "ShowMessageBox");
}

void PageMainGame::ButtonMissionsClick() {
  PlayButtonSound();
  // The controller is looked for on the page's own object first, then on the world camera. It
  // relabels before the box opens, so the box appears in the current language.
  if (engine::Component* goal = Goal(Owner(), mainCamera.Get(), "MissionsController")) goal->CallMethod("UpdateLanguage");
  OpenBox(missionsBox.Get());
}

void PageMainGame::ButtonChallengeClick() {
  PlayButtonSound();
  if (engine::Component* goal = Goal(Owner(), mainCamera.Get(), "ChallengeController"))
    goal->CallMethod("UpdateLanguage");
  OpenBox(challengeBox.Get());
}

void PageMainGame::ButtonRateClick() {
  PlayButtonSound();
  OpenBox(rateBox.Get(), "StartShowMessage");
}

void PageMainGame::ShowRateBox() {
  // CheckTapNow schedules this a second ahead, and by then the player may have started a run,
  // changed page or opened a box. Each of these is tested again, and the prompt is dropped, not
  // postponed, if one holds.
  if (Modules::statusGame != StatusGame::menu) return;
  if (!containMainGame || !containMainGame->ActiveSelf() || !containUIMenu || !containUIMenu->ActiveSelf()) return;
  if (!CheckNoMessageShow()) return;
  ButtonRateClick();
}

void PageMainGame::ButtonShareFacebook() {
  PlayButtonSound();
  // Once the share hero is had, the share goes out without the box.
  if (Modules::CheckReceivedFB()) {
    Modules::ClickShareFB();
    return;
  }
  OpenBox(shareFBBox.Get(), "StartShowMessage");
}

void PageMainGame::ButtonInviteFacebook() {
  PlayButtonSound();
  if (Modules::coinMaxInvite > 0) {
    OpenBox(inviteFBBox.Get(), "StartShowMessage");
    return;
  }
  // No invitation coins are left today: a plain invitation, without the box and without reward.
  if (engine::GameObject* social = Modules::facebookController.Get()) social->SendMessage("InviteFriends");
}

void PageMainGame::ButtonRecord() {
  PlayButtonSound();
  if (!recorder.Available()) return;
  engine::ui::Image* icon = imgRecordIcon.Get();
  // Successive presses take statusRecord from 0 to 1, then back and forth between 2 and 1; only a
  // stop, an ended recording or a shared video returns it to 0. If the recorder call fails, the
  // remaining branches do not match the unchanged status, so status and icon stay as they were.
  if (statusRecord == 0 && recorder.start()) {
    statusRecord = 1;
    if (icon) icon->SetColor(colorRecordStart);
  } else if (statusRecord == 1 && recorder.pause()) {
    statusRecord = 2;
    if (icon) icon->SetColor(colorRecordStop);
  } else if (statusRecord == 2 && recorder.resume()) {
    statusRecord = 1;
    if (icon) icon->SetColor(colorRecordStart);
  }
}

void PageMainGame::ButtonStopRecord() {
  // ResetGame calls this on each return to the menu, so an unwired recorder must be tolerated; a
  // failed stop keeps the status and the icon.
  if (!recorder.stop || !recorder.stop()) return;
  statusRecord = 0;
  if (engine::ui::Image* icon = imgRecordIcon.Get()) icon->SetColor(colorRecordStop);
}

void PageMainGame::RecordingEnded() {
  // No stop is sent to the recorder, since the recording is already over; only the page's own
  // state is put back.
  statusRecord = 0;
  if (engine::ui::Image* icon = imgRecordIcon.Get()) icon->SetColor(colorRecordStop);
}

void PageMainGame::ButtonUploadVideo() {
  PlayButtonSound();
  if (recorder.hasVideo && recorder.hasVideo()) {
    // A share that fails leaves the recording state alone and the button usable for another try.
    if (!recorder.shareVideo || !recorder.shareVideo()) return;
    statusRecord = 0;
    if (engine::ui::Image* icon = imgRecordIcon.Get()) icon->SetColor(colorRecordStop);
    return;
  }
  // With no video to share, the button stays visible but stops taking presses.
  if (butShareVideo)
    if (auto* button = butShareVideo->GetComponent<engine::ui::Button>()) button->SetInteractable(false);
}

}  // namespace game
