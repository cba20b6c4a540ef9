// Opening the results page, its labels, the double-coins offer, the tabs and the ways out.
#include "ui/pages/PageAchievement.h"

#include <string>

#include "online/SocialScoreSource.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/RectTransform.h"
#include "ui/widgets/EffectUpScore.h"
#include "state/AllLanguages.h"
#include "state/RunStats.h"
#include "state/TextLoading.h"
#include "state/replay/WatchReplay.h"
#include "ui/boxes/BackKeyRouter.h"
#include "ui/language/LanguageAssets.h"
#include "ui/boxes/MessageBoxCalls.h"
#include "ui/pages/PageMainGame.h"
#include "ui/pages/PageParts.h"

namespace game {
namespace {

// A label with an EffectUpScore component hands the value to that effect; one without it shows the
// rounded number at once.
void CountUp(const engine::Ref<engine::ui::Text>& label, float value) {
  if (!label) return;
  if (auto* effect = label->Owner().GetComponent<EffectUpScore>())
    effect->StartEffect(value);
  else
    label->SetText(std::to_string(engine::RoundToInt(value)));
}

// Exact comparison is enough here, because BlinkDoubleCoin compares the button's colour with the
// very field it was set from.
bool SameColor(const engine::Color& a, const engine::Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

}  // namespace

void PageAchievement::WatchReplayClick() {
  // The button sound plays only when the request to watch is accepted.
  if (replay::AskToWatch(replay::WatchWhich::LastRun)) Modules::PlayAudioClipFree(Modules::audioButton, false);
}

// Invoke and CancelInvoke in this class name their steps by these same strings, so a renamed step
// has to change in both places.
void PageAchievement::BindMethods(engine::MethodTable& t) {
  t.Bind<&PageAchievement::WatchReplayClick>("WatchReplayClick");
  t.Bind<&PageAchievement::CallStart>("CallStart");
  t.Bind<&PageAchievement::ChangeAllLanguage>("ChangeAllLanguage");
  t.Bind<&PageAchievement::DoubleCoins>("DoubleCoins");
  t.Bind<&PageAchievement::CallReward>("CallReward");
  t.Bind<&PageAchievement::BlinkDoubleCoin>("BlinkDoubleCoin");
  t.Bind<&PageAchievement::PostScoreFacebook>("PostScoreFacebook");
  t.Bind<&PageAchievement::GetScoreFacebook>("GetScoreFacebook");
  t.Bind<&PageAchievement::GetBoardScoreFacebook>("GetBoardScoreFacebook");
  t.Bind<&PageAchievement::PostScoreWorld>("PostScoreWorld");
  t.Bind<&PageAchievement::ButtonTopFacebookClick>("ButtonTopFacebookClick");
  t.Bind<&PageAchievement::ButtonTopCountryClick>("ButtonTopCountryClick");
  t.Bind<&PageAchievement::ButtonTopWorldClick>("ButtonTopWorldClick");
  t.Bind<&PageAchievement::ButtonTopMultiplayerClick>("ButtonTopMultiplayerClick");
  t.Bind<&PageAchievement::ButtonLoginFacebook>("ButtonLoginFacebook");
  t.Bind<&PageAchievement::ButtonPlayClick>("ButtonPlayClick");
  t.Bind<&PageAchievement::ButtonGoHomeClick>("ButtonGoHomeClick");
  t.Bind<&PageAchievement::ButtonShopClick>("ButtonShopClick");
}

void PageAchievement::VisitRefs(engine::RefVisitor& v) {
  v(buttonWatchReplay, textWatchReplay);
  v(textKey, textCoin, textHighScore, textHighCoin, fbAvatar, fbName, fbScore, fbIndex, mainCharacter, doubleCoin,
    textDoubleCoin);
  v(listTempFriend, listTempCountry, listTempWorld, listTempMultiplayer, parentListFriend, parentListCountry,
    parentListWorld, parentListMultiplayer, panelTopCountry, panelTopWorld, panelTopMultiplayer, panelFBLogin);
  v(panelLoadingA, panelLoadingB, panelLoadingC, panelLoadingD, buttonTopFriend, buttonTopCountry, buttonTopWorld,
    buttonTopMultiplayer, buttonShop);
  v(textPlay, textScore, textNoName, textLoginFB, textNoteBonus, textLoadingA, textLoadingB, textLoadingC, textLoadingD,
    textTopFriendA, textTopFriendB, textTopFriendC, textTopCountryA, textTopCountryB, textTopCountryC);
  v(textTopWorldA, textTopWorldB, textTopWorldC, textTopMultiplayerA, textTopMultiplayerB, textTopMultiplayerC,
    textHome, textShop, textFriendsBox);
}

// Being active in the hierarchy also takes the parents into account, which matters because
// LeavePage hides the surrounding container and not this object itself.
bool PageAchievement::IsShowing() const { return Owner().ActiveInHierarchy(); }

// ---------------------------------------------------------------- opening

void PageAchievement::CallStart() {
  // Labels; a blink left from the last opening stops, and so do its waits (an opening while the
  // page is already shown starts them afresh rather than twice).
  ChangeAllLanguage();
  if (buttonWatchReplay) buttonWatchReplay->SetActive(replay::Watch().lastRun);
  for (const char* step :
       {"BlinkDoubleCoin", "PostScoreWorld", "PostScoreFacebook", "GetScoreFacebook", "GetBoardScoreFacebook"})
    CancelInvoke(step);

  // Best score and wallet from a menu; this run's values after a run.
  const bool afterRun = Modules::showScorePlay;
  const float shownScore = afterRun ? Modules::scorePlayer : Modules::totalScore;
  const float shownCoins = static_cast<float>(afterRun ? Modules::coinPlayer : Modules::totalCoin);
  // The look goes back to colours A before any blinking, so an opening without a live offer rests
  // on them and the first blink of a live one has a known start.
  SetDoubleCoinLook(false);
  // Without a rewarded video to watch, the offer shows but is not live: no reward is ever faked.
  const bool offerLive = afterRun && requestRewardBasedVideo;
  // An opening from a menu leaves offerCoins_ and offerOpen_ alone, so a video still unanswered at
  // that moment can pay the run it was started for.
  if (afterRun) {
    offerCoins_ = Modules::coinPlayer;
    offerOpen_ = offerLive;
  }
  SetDoubleCoinUsable(offerLive);
  // This first call flips the look from A to B at once and then keeps itself going by Invoke.
  if (offerLive) BlinkDoubleCoin();

  // Counters.
  if (textKey) textKey->SetText(std::to_string(Modules::totalKey));
  if (textCoin) textCoin->SetText(std::to_string(Modules::totalCoin));
  CountUp(textHighScore, shownScore);
  CountUp(textHighCoin, shownCoins);
  // Unlike the counter above, the friends row shows the stored total score after a run as well.
  if (fbScore) fbScore->SetText(std::to_string(engine::RoundToInt(Modules::totalScore)));

  // The shop button shows once the shop page is built.
  SetShown(buttonShop, PageMainGame::PageExists(Modules::containShopItem.Get()));

  // The hero on the stage.
  ShowHero(afterRun);

  // The run's values are shown; the next opening is from a menu unless another run ends.
  Modules::showScorePlay = false;

  // A tab that has no board yet shows its loading text.
  for (AchievementTab tab : {AchievementTab::country, AchievementTab::world, AchievementTab::multiplayer})
    ShowLoading(tab, !*Parts(tab).panel);
  // The page reopens on the tab chosen last; ShowFriendsSide below may still move it from friends
  // to country.
  ShowTab(currentTab_);

  // The friends side.
  ShowFriendsSide();

  // Post the score, then wait for its acknowledgement before asking for the boards.
  if (IsShowing()) PostScore();
  Invoke("PostScoreWorld", 0);
}

// A source is returned only when both the login and the panel hooks are set, so callers may use
// fbLink.logIn and fbLink.panelGetInfo after a non-null result. The other hooks are optional and
// are checked where they are used.
SocialScoreSource* PageAchievement::FriendsSource() const {
  SocialScoreSource* source = SocialScoreSource::Current();
  return source && fbLink.logIn && fbLink.panelGetInfo ? source : nullptr;
}

void PageAchievement::ShowFriendsSide() {
  SocialScoreSource* source = FriendsSource();
  SetShown(buttonTopFriend, source != nullptr);
  if (!source) {
    // No social network here: the friends tab stays out of the way and nothing waits for a login.
    SetShown(panelFBLogin, false);
    SetShown(panelLoadingA, false);
    if (currentTab_ == AchievementTab::friends) ShowTab(AchievementTab::country);
    return;
  }
  // The flags are cleared before the steps below are scheduled, because those steps poll them: an
  // isPostDone left from an earlier opening would let the scores be fetched before this opening's
  // post is acknowledged.
  source->isPostDone = false;
  source->isGetDone = false;
  source->getEnemy = false;
  if (fbLink.destroyPanel) fbLink.destroyPanel();
  const bool loggedIn = source->IsLoggedIn();
  // Either the login panel or the loading text shows, never both; GetBoardScoreFacebook hides the
  // two once the board is in place.
  SetShown(panelFBLogin, !loggedIn);
  SetShown(panelLoadingA, loggedIn);
  if (loggedIn)
    if (engine::GameObject* loading = panelLoadingA.Get())
      if (auto* dots = loading->GetComponent<TextLoading>()) dots->CallStart();
  // The three steps start together but work in sequence. The post waits for the login, the fetch
  // waits for isPostDone, and the board waits for isGetDone. The first two reschedule themselves
  // while they wait; the third simply repeats each second.
  Invoke("PostScoreFacebook", 0);
  Invoke("GetScoreFacebook", 0);
  InvokeRepeating("GetBoardScoreFacebook", 0, 1);
}

void PageAchievement::ChangeAllLanguage() {
  SetLangText(textPlay, AllLanguages::menuPlay);
  SetLangText(textScore, AllLanguages::topScore);
  SetLangText(textDoubleCoin, AllLanguages::topDoubleCoin);
  SetLangText(textWatchReplay, AllLanguages::replayWatch);
  SetLangText(textNoName, AllLanguages::topNoName);
  SetLangText(textHome, AllLanguages::playGoHome);
  SetLangText(textShop, AllLanguages::menuShop);
  for (const TextRef* label : {&textTopFriendA, &textTopFriendB, &textTopFriendC})
    SetLangText(*label, AllLanguages::topTopFriend);
  for (const TextRef* label : {&textTopCountryA, &textTopCountryB, &textTopCountryC})
    SetLangText(*label, AllLanguages::topTopCountry);
  for (const TextRef* label : {&textTopWorldA, &textTopWorldB, &textTopWorldC})
    SetLangText(*label, AllLanguages::topTopWorld);
  for (const TextRef* label : {&textTopMultiplayerA, &textTopMultiplayerB, &textTopMultiplayerC})
    SetLangText(*label, AllLanguages::topTopMultiplayer);
  for (const TextRef* label : {&textLoadingA, &textLoadingB, &textLoadingC, &textLoadingD})
    SetLangText(*label, AllLanguages::topLoading);
  SetLangText(textLoginFB, AllLanguages::topLoginFacebook);
  SetLangText(textFriendsBox, AllLanguages::socialFriends);
  if (textNoteBonus) {
    const int language = Modules::indexLanguage;
    // This note is joined from two table texts round a number, so its font and text are set here
    // by hand where the other labels pass a single table entry to SetLangText.
    textNoteBonus->SetFont(LanguageAssets::FontA(language));
    textNoteBonus->SetText(std::string(AllLanguages::topNoteGetStart[language]) + " 10000 " +
                           AllLanguages::topNoteGetEnd[language]);
  }
}

// ---------------------------------------------------------------- double coins

void PageAchievement::SetDoubleCoinLook(bool colorsB) {
  // The button's face and its text change together, each with its own pair of colours, and a
  // missing part is skipped.
  if (engine::ui::Button* button = doubleCoin.Get())
    if (engine::ui::Graphic* face = button->TargetGraphic()) face->SetColor(colorsB ? colorBlinkCoinB : colorBlinkCoinA);
  if (textDoubleCoin) textDoubleCoin->SetColor(colorsB ? colorBlinkTextB : colorBlinkTextA);
}

void PageAchievement::SetDoubleCoinUsable(bool usable) {
  if (engine::ui::Button* button = doubleCoin.Get()) button->SetInteractable(usable);
}

// The current colour serves as the blink's state, so no flag is kept: a face showing A turns to B,
// and one showing anything else turns to A. Without a face the comparison is false and the text
// stays on its A colour.
void PageAchievement::BlinkDoubleCoin() {
  engine::ui::Button* button = doubleCoin.Get();
  engine::ui::Graphic* face = button ? button->TargetGraphic() : nullptr;
  SetDoubleCoinLook(face && SameColor(face->GetColor(), colorBlinkCoinA));
  // Each blink schedules the next one half a second later. The chain ends only by a cancel, which
  // CallStart, CallReward and OnDisable do.
  Invoke("BlinkDoubleCoin", 0.5f);
}

void PageAchievement::DoubleCoins() {
  PlayButtonSound();
  if (!requestRewardBasedVideo) {
    engine::Log::Info("no rewarded video can be shown here; the coins are not doubled");
    return;
  }
  // The offer is closed once it has been paid, so a click that arrives after that starts no video.
  if (!offerOpen_) return;
  // Taken once: the button stays off until the video has answered, so a second tap starts nothing.
  SetDoubleCoinUsable(false);
  Modules::itemBonusViewAds = "DoubleCoins";
  // The video may answer after this page is gone, so the callback holds a Ref and tests it instead
  // of keeping a plain this pointer.
  engine::Ref<PageAchievement> self(this);
  requestRewardBasedVideo(true, [self](bool watched) {
    if (PageAchievement* page = self.Get()) page->CallReward(watched);
  });
}

void PageAchievement::CallReward(bool obj) {
  // A repeated answer finds the offer closed and pays nothing more.
  if (!offerOpen_) return;
  if (!obj) {
    // Loaded, failed or not yet watched: the offer stays for another try.
    if (IsShowing()) SetDoubleCoinUsable(true);
    return;
  }
  // Paid once, to the run the offer was made for, even when the page was left meanwhile.
  offerOpen_ = false;
  // With 1200 in the wallet and offerCoins_ at 300, the wallet becomes 1500 and the run's counter
  // goes to 600.
  Modules::totalCoin = engine::AddClamped(Modules::totalCoin, offerCoins_);
  Modules::SaveCoin();
  ++Stats().rewardsPaid["DoubleCoins"];
  // Payment and saving come before this test, so leaving the page costs no coins; only the labels
  // and the blink below need the page on screen.
  if (!IsShowing()) return;
  if (textCoin) textCoin->SetText(std::to_string(Modules::totalCoin));
  // The 2LL makes the product a long long, so doubling a large coin count cannot overflow an int.
  CountUp(textHighCoin, static_cast<float>(2LL * offerCoins_));
  CancelInvoke("BlinkDoubleCoin");
  SetDoubleCoinLook(false);
  SetDoubleCoinUsable(false);
}

// ---------------------------------------------------------------- tabs

void PageAchievement::ShowTab(AchievementTab tab) {
  // The choice is remembered for the next CallStart, and ShowFriendsSide reads it to see whether
  // the tab must change.
  currentTab_ = tab;
  // One board page at a time, the world one too: a page left shown would cover the chosen one.
  SetShown(parentListFriend, tab == AchievementTab::friends);
  SetShown(parentListCountry, tab == AchievementTab::country);
  SetShown(parentListWorld, tab == AchievementTab::world);
  SetShown(parentListMultiplayer, tab == AchievementTab::multiplayer);
  const std::pair<const ObjectRef*, AchievementTab> buttons[] = {{&buttonTopFriend, AchievementTab::friends},
                                                                 {&buttonTopCountry, AchievementTab::country},
                                                                 {&buttonTopWorld, AchievementTab::world},
                                                                 {&buttonTopMultiplayer, AchievementTab::multiplayer}};
  // The button of the chosen tab gets colorTabOn and the others colorTabOff; a button that is
  // unset or has no Image is passed over.
  for (const auto& [button, which] : buttons)
    if (*button)
      if (auto* face = (*button)->GetComponent<engine::ui::Image>()) face->SetColor(which == tab ? colorTabOn : colorTabOff);
}

void PageAchievement::ButtonTopFacebookClick() {
  PlayButtonSound();
  ShowTab(AchievementTab::friends);
}

void PageAchievement::ButtonTopCountryClick() {
  PlayButtonSound();
  ShowTab(AchievementTab::country);
}

void PageAchievement::ButtonTopWorldClick() {
  PlayButtonSound();
  ShowTab(AchievementTab::world);
}

void PageAchievement::ButtonTopMultiplayerClick() {
  PlayButtonSound();
  ShowTab(AchievementTab::multiplayer);
}

void PageAchievement::ButtonLoginFacebook() {
  PlayButtonSound();
  // FriendsSource has already checked that logIn is set, so testing its result is enough to make
  // this call valid.
  if (FriendsSource()) fbLink.logIn();
}

// ---------------------------------------------------------------- friends steps

void PageAchievement::PostScoreFacebook() {
  SocialScoreSource* source = FriendsSource();
  if (!source) return;
  // While nobody is logged in, the step tries again each second, so a login made on this page is
  // picked up without another opening.
  if (!source->IsLoggedIn()) {
    Invoke("PostScoreFacebook", 1);
    return;
  }
  if (fbAvatar && fbLink.myPicture)
    if (SpriteHandle picture = fbLink.myPicture()) fbAvatar->SetSprite(picture);
  if (fbName && fbLink.myFirstName) {
    // Rich text is switched off so that markup characters in a player's name are shown as typed.
    fbName->SetRichText(false);
    fbName->SetText(fbLink.myFirstName());
  }
  if (fbScore) fbScore->SetText(std::to_string(engine::RoundToInt(Modules::totalScore)));
  if (fbIndex) fbIndex->SetText("1");
  source->PostScore(true);
}

void PageAchievement::GetScoreFacebook() {
  SocialScoreSource* source = FriendsSource();
  if (!source) return;
  // The wait is a retry each second until the source reports the post as done.
  if (!source->isPostDone) {
    Invoke("GetScoreFacebook", 1);
    return;
  }
  source->GetScores();
  // The acknowledgement is used up here, so one post leads to one fetch.
  source->isPostDone = false;
}

void PageAchievement::GetBoardScoreFacebook() {
  SocialScoreSource* source = FriendsSource();
  if (!source) return;
  engine::GameObject* panel = fbLink.panelGetInfo().Get();
  // Returning is the whole wait here, as InvokeRepeating calls again a second later; both the
  // panel and the finished fetch are needed.
  if (!panel || !source->isGetDone) return;
  if (parentListFriend) panel->SetParentObject(parentListFriend.Get(), false);
  // The anchored position is relative to the parent's rectangle, so it is set after the panel has
  // moved under the friends list.
  if (auto* rect = panel->GetComponent<engine::ui::RectTransform>()) rect->SetAnchoredPosition(pointListFriend);
  SetShown(panelFBLogin, false);
  SetShown(panelLoadingA, false);
  // With the flag cleared, later repeats do nothing until another fetch finishes.
  source->isGetDone = false;
}

// ---------------------------------------------------------------- leaving

void PageAchievement::OnEnable() { BackKeyRouter::Opened(Owner()); }

void PageAchievement::Update() {
  // The device's back key is the home button here, unless a box shown above the page takes it.
  if (BackKeyRouter::TakeBackKey(Owner())) ButtonGoHomeClick();
}

void PageAchievement::OnDisable() {
  // The waits cancelled below are not started again by OnEnable, so each opening needs its own
  // CallStart.
  BackKeyRouter::Closed(Owner());
  // Nothing of this page runs while another page is shown.
  CancelInvoke();
}

// The target is activated before this page's container is hidden. An empty target still hides the
// container, and the page's own parent stands in when containAchievement is unset.
void PageAchievement::LeavePage(const ObjectRef& to) {
  if (to) to->SetActive(true);
  engine::GameObject* root = Modules::containAchievement ? Modules::containAchievement.Get() : Owner().Parent();
  if (root) root->SetActive(false);
}

void PageAchievement::ButtonPlayClick() {
  Modules::PlayAudioClipFree(Modules::audioTapPlay, false);
  // The flag is set before ResetGame is called; ButtonGoHomeClick makes the same call without
  // setting it, and that is the difference between playing again and going home.
  Modules::autoTapPlay = true;
  PageMainGame* main = FindPageMainGame();
  LeavePage(Modules::containMainGame);
  // The pages have already been switched by now, so a missing main page means only that no run is
  // started.
  if (!main) {
    engine::Log::Warning("the results page found no main page to start a run on");
    return;
  }
  // After a run the world still holds the crash: the reset clears it and then starts the run.
  if (Modules::statusGame == StatusGame::over)
    main->ResetGame();
  else
    main->CheckTapNow();
}

void PageAchievement::ButtonGoHomeClick() {
  PlayButtonSound();
  PageMainGame* main = FindPageMainGame();
  LeavePage(Modules::containMainGame);
  if (main)
    main->ResetGame();
  else
    engine::Log::Warning("the results page found no main page to go home to");
}

void PageAchievement::ButtonShopClick() {
  PlayButtonSound();
  const engine::GameObject* shop = Modules::containShopItem.Get();
  // The test comes before LeavePage, so the results page is not hidden when there is no shop to
  // show in its place.
  if (!PageMainGame::PageExists(shop)) {
    engine::Log::Warning("the shop is not built; the results page stays");
    return;
  }
  LeavePage(Modules::containShopItem);
  // The shop gets its opening message only after LeavePage has activated it.
  Modules::containShopItem->Find("MainCamera")->SendMessage("CallStart");
}

}  // namespace game
