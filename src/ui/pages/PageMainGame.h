#pragma once
// The main page: the menu, the switch to the other full-screen pages, the swipe and double-tap
// recogniser that drives the hero, the start of a run (the intro of hero and chaser), the run
// display and the openers of the message boxes. It sits on the main page root's "MainCamera"
// object and publishes its widgets into Modules at creation.
//
// Where its methods live:
//   PageMainGame.cpp          The main page's creation, its frame step (pause, back key, intro) …
//   PageMainGameChaser.cpp    The chaser on the main page
//   PageMainGameHud.cpp       The run display the page drives itself
//   PageMainGameLanguage.cpp  Relabels the main page in the chosen language
//   PageMainGameMenu.cpp      The menu's buttons
//   PageMainGameReset.cpp     Back to the menu
//   PageMainGameStart.cpp     The start of a run
//   PageMainGameSwipe.cpp     The touch recogniser of the main page
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerListener.h"
#include "platform/ui/Text.h"
#include "state/Modules.h"
#include "state/replay/ReplayFile.h"

namespace engine::render {
class Texture;
}

namespace game {

enum class SwipeKind : int;

class PageMainGame final : public engine::Component {
  ENGINE_COMPONENT(PageMainGame)
 public:
  using TextRef = engine::Ref<engine::ui::Text>;

  // ---- page containers (exactly one is shown) ----
  ObjectRef containMainGame, containHeroConstruct, containAchievement, containShopItem, containHighScore,
      containOpenBox;
  // ---- main-page layers ----
  ObjectRef containUIMenu, containUIPlay;
  // ---- counters ----
  TextRef textTotalSkis, textTotalKeys, textSkis, textKey, textTotalKeySave, textNeedKeys;
  TextRef textTotalCoin;  // the wallet on the menu
  // ---- run display ----
  TextRef textCoinPlay, textScorePlay, textXPointPlay, textHighScore;
  ObjectRef containMesItems, containButtonBuy, containEffectAddPoint, parentSkis, parentKey;
  ObjectRef panelShowEatItemsLeft, panelShowEatItemsRight, panelShowBuyItems, panelEffectAddPoint;
  ObjectRef panelHighScoreNow, panelViewEnemy, panelGameGuide, panelMissions, panelChallenge, panelBonus,
      panelCrackGlass, panelFakeCity, panelBGEffectBonus, panelTextEffectBonus, panelTextEffectWinLose;
  // ---- message boxes (the eighteen CheckNoMessageShow looks at) ----
  ObjectRef mesSaveMeBox, mesPauseGame, mesCountTime, mesNotEnoughKey, mesSetting, getSkisBox, getKeysBox,
      missionsBox, challengeBox, listLanguageBox, rateBox, shareFBBox, inviteFBBox, networkBox, roomBox,
      bonusFirstBox, findOpponentsBox, resultOnlineBox;
  ObjectRef parentResultOnline;
  // ---- characters, item models, particles ----
  ObjectRef enemyLeft, policeCar, itemShoeLeft, itemShoeRight, itemMagnet, itemRocket, itemCable;
  ObjectRef parSpeedFly, parReborn, parSkisCollider;
  engine::Vector3 pointStartEnemyLeft{0, 0, 0}, pointStartEnemyRight{0, 0, 0}, pointPoliceCar{0, 0, 0};
  ObjectRef parentCam;
  // ---- recording ----
  ObjectRef butShareVideo;
  engine::Ref<engine::ui::Image> imgRecordIcon;
  engine::Color colorRecordStop{1, 1, 1, 1};
  engine::Color colorRecordStart{1, 0.25f, 0.25f, 1};
  int statusRecord = 0;  // 0 stopped, 1 recording, 2 paused
  ObjectRef buttonPause;
  // ---- menu buttons, hidden while what they open does not exist ----
  ObjectRef buttonMissions, buttonChallenge, buttonTopRun, buttonHero, buttonShop, buttonOnline, buttonSetting,
      buttonSkis, buttonKey, buttonRate, buttonShare, buttonInvite, buttonRecord, buttonGetFree;

  // ---- swipe state (distances in reference pixels of a 480 x 800 screen) ----
  engine::Vector2 startPos{0, 0};
  engine::Vector2 oldTap{-1000, -1000};
  float minSwipeDistY = 50, minSwipeDistX = 50;
  float originSwipeDistY = 50, originSwipeDistX = 50;
  bool firstSwipe = false;
  std::string oldSwipe;
  // The play surface whose presses feed the recogniser (its down, held and up events).
  engine::Ref<engine::ui::PointerListener> touchSurface;

  // ---- menu counters, friend wait, intro ----
  int oldValueSkis = 0, oldValueKeys = 0;
  int maxTime = 5, Runtime = 0;
  bool mesAniStart = false;
  float timeAniStart = 1, runTimeAniStart = 0;
  engine::Vector3 pointHeroTarget{0, 0, 0}, pointEnemyLeftTarget{0, 0, 0};
  ObjectRef createEnemyLeft, carPolice;
  // ---- localised widgets ----
  TextRef textTapToPlay, textButMission, textButChallenge, textButTopRun, textButHero, textButShop, textButOnline,
      textButApply, textButCancel, textButUpVideo, textFindOpponents, textTitleBonusFirst, textContentBonusFirst,
      textButtonBonusFirst, textNoteGetFree;

  // The world's camera object: the track chain, the camera controller and the fog live there.
  ObjectRef mainCamera;
  // Fetches a picture by address and hands it to `done` (null on failure); the web layer wires it.
  // Unset, the score-to-beat panel keeps its placeholder picture.
  using PictureFetch = std::function<engine::Routine(
      std::string address, std::function<void(std::shared_ptr<const engine::render::Texture>)> done)>;
  PictureFetch fetchPicture;
  // The gameplay recorder, wired by the service that owns it; each call says whether it succeeded.
  // Its buttons show only while it is wired and the device can record (`enabled`).
  struct Recorder {
    std::function<bool()> start, pause, resume, stop, hasVideo, shareVideo, enabled;
    bool Available() const { return start && pause && resume && stop; }
    bool Usable() const { return Available() && enabled && enabled(); }
  } recorder;
  // A recording ended without the stop button (a full disk): the record button starts again.
  void RecordingEnded();

  static void BindMethods(engine::MethodTable& table);
  void VisitRefs(engine::RefVisitor& visitor) override;
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  // ---- menu and run ----
  void ResetGame();
  // A race's start: both racers' menus lay the track again from the same start with the same draws
  // (their saved resume points differ), so the two tracks match from the first metre.
  void LayRaceTrack(uint64_t seed);
  void CheckTapNow();
  void ClickPlayGame(bool playAudio);
  void StartMainGame();
  void CreateCharacters();
  void HideCarPolice();
  bool CheckNoMessageShow() const;
  // The first shown of the boxes CheckNoMessageShow looks at, or nothing.
  engine::GameObject* ShownMessageBox() const;
  void ShowRateBox();
  void ChangeAllLanguage();
  // Shows each menu button only while the page or box it opens exists.
  void UpdateMenuButtons();

  // ---- touch ----
  void InputButtonDown();
  void InputButtonStay();
  void InputButtonUp();
  void ResetDoubleTap();
  // The press handlers with the pointer given (screen pixels, origin bottom-left).
  void PointerDown(engine::Vector2 pointer);
  void PointerHeld(engine::Vector2 pointer);
  // An action delivered to the run as the recogniser would once it let it through (a replay plays
  // its recorded actions this way).
  void PlaySwipe(SwipeKind kind, bool checkMoreMove);
  void PlayDoubleTap();
  static replay::RunAction RunActionOf(SwipeKind kind);
  // Applies the swipe sensitivity of the settings to both distances.
  void UpdateValueSensitivity();

  // ---- run display ----
  void ShowMissionsChallenge();
  void AudoHideChallenge();
  void CheckAvatarEnemy();
  void UpdateAvatarEnemy();
  void EffectAddSkisKeys();
  void UpdateNewTotalSkis();
  void UpdateNewTotalKey();
  void UpdateKeys();
  void UpdateNeedKeys(int total);
  void CreateButtonItemBuys();
  void ReCreateButtonItemBuys();

  // ---- menu buttons ----
  void ButtonPauseGameClick();
  void ButtonSettingClick();
  void ButtonRankingClick();
  void ButtonHeroClick();
  void ButtonShopClick();
  void ButtonOnlineClick();
  void ButtonSkisMenuClick();
  void ButtonKeyMenuClick();
  void ButtonMissionsClick();
  void ButtonChallengeClick();
  void ButtonRateClick();
  void ButtonShareFacebook();
  void ButtonInviteFacebook();
  void ButtonRecord();
  void ButtonStopRecord();
  void ButtonUploadVideo();

  // Moves from the main page to a page root: activates it, hides the others, starts its controller.
  void OpenPage(engine::GameObject* root);
  // True when the page root's "MainCamera" carries a controller that answers "CallStart".
  static bool PageExists(const engine::GameObject* root);

 private:
  void PublishReferences() const;
  void ReadTouchSurface(engine::Vector2& pointer) const;
  engine::Vector2 ScreenSize() const;
  void FireSwipe(const char* direction, SwipeKind kind);
  void UseSkisOnHero();
  void RunIntro(float dt);
  void EndIntro();
  void SetupCharacterStart();
  void SetupCharacterPlay();
  // The chaser's part of the menu, the intro and the start of play.
  void CreateChaser();
  void StartChaserIntro();
  void RestartChaser();
  void OpenBox(engine::GameObject* box, const char* prepareMethod = nullptr);
  void SetMenuButton(const ObjectRef& button, bool available);
  void ShowAvatarPicture(const std::shared_ptr<const engine::render::Texture>& texture);
  void HandleBackKey();

  int pressTouchId_ = -1;      // the touch of the last press: only its movement makes a swipe
  bool runUnderWay_ = false;   // a run started since the last return to the menu
  bool warnedNoInput_ = false;
};

// The page on the main page root's "MainCamera", or null.
PageMainGame* FindPageMainGame();

}  // namespace game
