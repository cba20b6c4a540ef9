// The main page's creation, its frame step (pause, back key, intro) and what it publishes.
#include "ui/pages/PageMainGame.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "state/Modules.h"
#include "ui/boxes/BackKeyRouter.h"
#include "ui/hud/BoostButtons.h"

namespace game {

// Goes through Modules::containMainGame, which PublishReferences fills during Awake, so the result
// is null before that. It is also null when the root has no "MainCamera" or that object lacks the
// component; callers must test it.
PageMainGame* FindPageMainGame() {
  engine::GameObject* page = Modules::containMainGame ? Modules::containMainGame->Find("MainCamera") : nullptr;
  return page ? page->GetComponent<PageMainGame>() : nullptr;
}

// The strings are the names by which these methods are called, as Start does with
// "EffectAddSkisKeys". Renaming one, even the oddly spelled "AudoHideChallenge", means changing
// its callers too.
void PageMainGame::BindMethods(engine::MethodTable& t) {
  t.Bind<&PageMainGame::ResetGame>("ResetGame");
  t.Bind<&PageMainGame::CheckTapNow>("CheckTapNow");
  t.Bind<&PageMainGame::ClickPlayGame>("ClickPlayGame");
  t.Bind<&PageMainGame::StartMainGame>("StartMainGame");
  t.Bind<&PageMainGame::HideCarPolice>("HideCarPolice");
  t.Bind<&PageMainGame::ShowRateBox>("ShowRateBox");
  t.Bind<&PageMainGame::ChangeAllLanguage>("ChangeAllLanguage");
  t.Bind<&PageMainGame::InputButtonDown>("InputButtonDown");
  t.Bind<&PageMainGame::InputButtonStay>("InputButtonStay");
  t.Bind<&PageMainGame::InputButtonUp>("InputButtonUp");
  t.Bind<&PageMainGame::ResetDoubleTap>("ResetDoubleTap");
  t.Bind<&PageMainGame::UpdateValueSensitivity>("UpdateValueSensitivity");
  t.Bind<&PageMainGame::ShowMissionsChallenge>("ShowMissionsChallenge");
  t.Bind<&PageMainGame::AudoHideChallenge>("AudoHideChallenge");
  t.Bind<&PageMainGame::CheckAvatarEnemy>("CheckAvatarEnemy");
  t.Bind<&PageMainGame::UpdateAvatarEnemy>("UpdateAvatarEnemy");
  t.Bind<&PageMainGame::EffectAddSkisKeys>("EffectAddSkisKeys");
  t.Bind<&PageMainGame::UpdateNewTotalSkis>("UpdateNewTotalSkis");
  t.Bind<&PageMainGame::UpdateNewTotalKey>("UpdateNewTotalKey");
  t.Bind<&PageMainGame::UpdateKeys>("UpdateKeys");
  t.Bind<&PageMainGame::UpdateNeedKeys>("UpdateNeedKeys");
  t.Bind<&PageMainGame::CreateButtonItemBuys>("CreateButtonItemBuys");
  t.Bind<&PageMainGame::ReCreateButtonItemBuys>("ReCreateButtonItemBuys");
  t.Bind<&PageMainGame::ButtonPauseGameClick>("ButtonPauseGameClick");
  t.Bind<&PageMainGame::ButtonSettingClick>("ButtonSettingClick");
  t.Bind<&PageMainGame::ButtonRankingClick>("ButtonRankingClick");
  t.Bind<&PageMainGame::ButtonHeroClick>("ButtonHeroClick");
  t.Bind<&PageMainGame::ButtonShopClick>("ButtonShopClick");
  t.Bind<&PageMainGame::ButtonOnlineClick>("ButtonOnlineClick");
  t.Bind<&PageMainGame::ButtonSkisMenuClick>("ButtonSkisMenuClick");
  t.Bind<&PageMainGame::ButtonKeyMenuClick>("ButtonKeyMenuClick");
  t.Bind<&PageMainGame::ButtonMissionsClick>("ButtonMissionsClick");
  t.Bind<&PageMainGame::ButtonChallengeClick>("ButtonChallengeClick");
  t.Bind<&PageMainGame::ButtonRateClick>("ButtonRateClick");
  t.Bind<&PageMainGame::ButtonShareFacebook>("ButtonShareFacebook");
  t.Bind<&PageMainGame::ButtonInviteFacebook>("ButtonInviteFacebook");
  t.Bind<&PageMainGame::ButtonRecord>("ButtonRecord");
  t.Bind<&PageMainGame::ButtonStopRecord>("ButtonStopRecord");
  t.Bind<&PageMainGame::ButtonUploadVideo>("ButtonUploadVideo");
  t.Bind<&PageMainGame::UpdateMenuButtons>("UpdateMenuButtons");
}

// The visitor sees only the references passed here, so a new reference field on the page has to be
// added to one of these calls. The split into four calls is mere grouping.
void PageMainGame::VisitRefs(engine::RefVisitor& v) {
  v(containMainGame, containHeroConstruct, containAchievement, containShopItem, containHighScore, containOpenBox,
    containUIMenu, containUIPlay, textTotalSkis, textTotalKeys, textSkis, textKey, textTotalKeySave, textNeedKeys,
    textTotalCoin, textCoinPlay, textScorePlay, textXPointPlay, textHighScore, containMesItems, containButtonBuy,
    containEffectAddPoint, parentSkis, parentKey, panelShowEatItemsLeft, panelShowEatItemsRight, panelShowBuyItems,
    panelEffectAddPoint, panelHighScoreNow, panelViewEnemy, panelGameGuide, panelMissions, panelChallenge);
  v(panelBonus, panelCrackGlass, panelFakeCity, panelBGEffectBonus, panelTextEffectBonus, panelTextEffectWinLose,
    mesSaveMeBox, mesPauseGame, mesCountTime, mesNotEnoughKey, mesSetting, getSkisBox, getKeysBox, missionsBox,
    challengeBox, listLanguageBox, rateBox, shareFBBox, inviteFBBox, networkBox, roomBox, bonusFirstBox,
    findOpponentsBox, resultOnlineBox, parentResultOnline, enemyLeft, policeCar, itemShoeLeft, itemShoeRight,
    itemMagnet, itemRocket, itemCable);
  v(parSpeedFly, parReborn, parSkisCollider, parentCam, butShareVideo, imgRecordIcon, buttonPause, buttonMissions,
    buttonChallenge, buttonTopRun, buttonHero, buttonShop, buttonOnline, buttonSetting, buttonSkis, buttonKey,
    buttonRate, buttonShare, buttonInvite, buttonRecord, buttonGetFree, touchSurface, createEnemyLeft, carPolice);
  v(textTapToPlay, textButMission, textButChallenge, textButTopRun, textButHero, textButShop, textButOnline,
    textButApply, textButCancel, textButUpVideo, textFindOpponents, textTitleBonusFirst, textContentBonusFirst,
    textButtonBonusFirst, textNoteGetFree, mainCamera);
}

void PageMainGame::Awake() {
  // The swipe distances are saved before UpdateValueSensitivity runs, so the origin fields hold
  // the values the page was set up with and not what that call makes of them.
  originSwipeDistY = minSwipeDistY;
  originSwipeDistX = minSwipeDistX;
  UpdateValueSensitivity();
  // Done in Awake so that the shared references are in place before Start calls ResetGame.
  PublishReferences();
  ChangeAllLanguage();
}

void PageMainGame::Start() {
  // First call after 2 seconds, then one every 2 seconds, found by its bound name.
  InvokeRepeating("EffectAddSkisKeys", 2, 2);
  ResetGame();
}

namespace {
// Modules holds the text's game object, not the text component; an empty reference becomes null.
engine::GameObject* ObjectOf(const engine::Ref<engine::ui::Text>& text) { return text ? &text->Owner() : nullptr; }
}  // namespace

// Fills the shared fields through which other pages find this page's objects: PageHighScore, for
// one, hands over to the containers set here. The plain assignments overwrite, so a reference left
// empty on this page also empties the shared one. Only the lines guarded by an if keep an earlier
// value.
void PageMainGame::PublishReferences() const {
  Modules::containMainGame = containMainGame;
  Modules::containHeroConstruct = containHeroConstruct;
  Modules::containAchievement = containAchievement;
  Modules::containShopItem = containShopItem;
  Modules::containHighScore = containHighScore;
  Modules::containOpenBox = containOpenBox;
  Modules::textCoinPlay = ObjectOf(textCoinPlay);
  Modules::textScorePlay = ObjectOf(textScorePlay);
  Modules::textXPointPlay = ObjectOf(textXPointPlay);
  Modules::textHighScore = ObjectOf(textHighScore);
  Modules::containMesItems = containMesItems;
  Modules::containButtonBuy = containButtonBuy;
  Modules::containEffectAddPoint = containEffectAddPoint;
  Modules::panelShowEatItemsLeft = panelShowEatItemsLeft;
  Modules::panelShowEatItemsRight = panelShowEatItemsRight;
  Modules::panelEffectAddPoint = panelEffectAddPoint;
  Modules::panelHighScoreNow = panelHighScoreNow;
  Modules::panelViewEnemy = panelViewEnemy;
  Modules::panelGameGuide = panelGameGuide;
  Modules::panelMissions = panelMissions;
  Modules::panelChallenge = panelChallenge;
  Modules::panelBonus = panelBonus;
  Modules::panelCrackGlass = panelCrackGlass;
  Modules::panelBGEffectBonus = panelBGEffectBonus;
  Modules::panelTextEffectBonus = panelTextEffectBonus;
  Modules::panelTextEffectWinLose = panelTextEffectWinLose;
  Modules::parSpeedFly = parSpeedFly;
  Modules::parReborn = parReborn;
  Modules::parSkisCollider = parSkisCollider;
  Modules::mesSaveMeBox = mesSaveMeBox;
  Modules::mesNotEnoughKey = mesNotEnoughKey;
  // The item models come from the hero content; a page without its own keeps those.
  if (itemShoeLeft) Modules::itemShoeLeft = itemShoeLeft;
  if (itemShoeRight) Modules::itemShoeRight = itemShoeRight;
  if (itemMagnet) Modules::itemMagnet = itemMagnet;
  if (itemRocket) Modules::itemRocket = itemRocket;
  if (itemCable) Modules::itemCable = itemCable;
  Modules::bonusFirstBox = bonusFirstBox;
  Modules::resultOnlineBox = resultOnlineBox;
  Modules::parentResultOnline = parentResultOnline;
  Modules::panelFakeCity = panelFakeCity;
  // This panel is kept by BoostButtons instead of Modules, and an empty reference leaves the
  // earlier one standing.
  if (panelShowBuyItems) BoostButtons::panelShowBuyItems = panelShowBuyItems;
}

// The page takes the back key only while no box opened after it is shown, and never in the frame
// it comes back (the press that brought it back belongs to the page that left).
void PageMainGame::OnEnable() { BackKeyRouter::Opened(Owner()); }

void PageMainGame::OnDisable() {
  // Pairs with Opened in OnEnable, with the same owner object; the two must stay matched.
  BackKeyRouter::Closed(Owner());
  // Whatever page comes instead is a menu.
  if (auto* input = engine::Engine::Get().GetSystem<engine::input::InputSystem>()) {
    // Update does not run while the page is disabled, so the mode is set once here. Otherwise a
    // page opened straight from a run would inherit the swiping mode with button navigation off.
    input->SetMenuNavigation(true);
    input->SetPadStartKey(engine::input::Key::Escape);
  }
}

// The pad's mode is set before the pause check on purpose: with time stopped, the pause box still
// needs button navigation and Start as the back key.
void PageMainGame::Update() {
  engine::Engine& engine = engine::Engine::Get();
  // The pad swipes only while the hero runs with no box over the track; anywhere else it walks the buttons.
  // Start plays from the bare menu (as Enter does) and is the back key everywhere else, so it pauses a run.
  if (auto* input = engine.GetSystem<engine::input::InputSystem>()) {
    const bool bare = CheckNoMessageShow();
    // A run with no box gives false, so the pad swipes; a run with the pause box open gives true,
    // and so does the menu.
    input->SetMenuNavigation(Modules::statusGame != StatusGame::play || !bare);
    // The bare menu gives Enter, while the menu with the settings box open, or a run, gives
    // Escape.
    const bool menu = Modules::statusGame == StatusGame::menu && bare;
    input->SetPadStartKey(menu ? engine::input::Key::Enter : engine::input::Key::Escape);
  }
  // Paused: the press is forgotten every frame, so a swipe begun before the pause never fires after it.
  if (engine.Time().timeScale == 0) {
    InputButtonUp();
    // Leaving here also skips the back key and the intro, so neither goes on while time stands
    // still.
    return;
  }
  HandleBackKey();
  if (mesAniStart) RunIntro(engine.Time().deltaTime);
}

// Acts only when the key went down this frame, no box is open and the router grants the press to
// this page. A missing input service is logged once, not every frame.
void PageMainGame::HandleBackKey() {
  const auto* input = engine::Engine::Get().GetSystem<engine::input::InputSystem>();
  if (!input) {
    if (!warnedNoInput_) engine::Log::Warning("the main page has no input service: no back key, no swipes");
    warnedNoInput_ = true;
    return;
  }
  // TakeBackKey stands last so that the router is not asked about a press this page would not use,
  // such as one made while a box is open.
  if (!input->BackKeyDown() || !CheckNoMessageShow() || !BackKeyRouter::TakeBackKey(Owner())) return;
  // In any state other than play or menu, the press has been taken but does nothing.
  if (Modules::statusGame == StatusGame::play)
    ButtonPauseGameClick();
  else if (Modules::statusGame == StatusGame::menu)
    ButtonSettingClick();
}

// Returns the first active box in the order of this array, or null when none is shown. A new box
// must be added here: otherwise Update would treat the page as bare and let the pad swipe behind
// it, and the back key would act on the page underneath. The array holds addresses of the members,
// so each call sees their current targets.
engine::GameObject* PageMainGame::ShownMessageBox() const {
  const ObjectRef* boxes[] = {&mesSaveMeBox,    &mesPauseGame,  &mesCountTime,     &mesNotEnoughKey, &mesSetting,
                              &getSkisBox,      &getKeysBox,    &missionsBox,      &challengeBox,    &listLanguageBox,
                              &rateBox,         &shareFBBox,    &inviteFBBox,      &networkBox,      &roomBox,
                              &bonusFirstBox,   &findOpponentsBox, &resultOnlineBox};
  for (const ObjectRef* box : boxes)
    if (*box && (*box)->ActiveSelf()) return box->Get();
  return nullptr;
}

// Update uses this to choose the pad's mode and HandleBackKey to hold back the key, so both agree
// on what counts as an open box.
bool PageMainGame::CheckNoMessageShow() const { return ShownMessageBox() == nullptr; }

}  // namespace game
