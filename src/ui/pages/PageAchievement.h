#pragma once
// The results and leaderboards page: the run's score and coins counting up, the wallet, the chosen
// hero on a small stage, the double-coins offer and the boards (friends, country, world and
// multiplayer), each in its own tab. From here the player plays again, goes home or opens the shop.
// It sits on the results page root's "MainCamera" object, which also carries the stage camera.
//
// The score is posted first; the boards are asked for only once the post was acknowledged.
//
// Where its methods live:
//   PageAchievement.cpp        Opening the results page, its labels, the double-coins offer, the …
//   PageAchievementBoards.cpp  The results page's exchanges with the score server and the boards …
//   PageAchievementHero.cpp    The chosen hero on the results page's stage
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/Modules.h"

namespace game {

struct BoardAnswer;
class SocialScoreSource;

// The tabs, in the order their buttons stand.
enum class AchievementTab { friends, country, world, multiplayer };

class PageAchievement final : public engine::Component {
  ENGINE_COMPONENT(PageAchievement)
 public:
  using TextRef = engine::Ref<engine::ui::Text>;

  // ---- wallet, run values and the player's own line ----
  TextRef textKey, textCoin, textHighScore, textHighCoin;
  engine::Ref<engine::ui::Image> fbAvatar;
  TextRef fbName, fbScore, fbIndex;

  // ---- the hero on the stage (local to this object, which is the stage camera) ----
  engine::Vector3 pointShowHero{-0.95f, 0.45f, 5.2f};
  engine::Vector3 scaleShowHero{1, 1, 1};
  ObjectRef mainCharacter;

  // ---- double coins ----
  engine::Ref<engine::ui::Button> doubleCoin;
  TextRef textDoubleCoin;
  engine::Ref<engine::GameObject> buttonWatchReplay;  // shown while the run just played is kept
  TextRef textWatchReplay;
  engine::Color colorBlinkCoinA{1, 1, 1, 1}, colorBlinkCoinB{0, 1, 0, 1};
  engine::Color colorBlinkTextA{0, 0, 0, 1}, colorBlinkTextB{1, 1, 1, 1};

  // ---- boards: templates, tab pages, where a panel goes, the panels last built ----
  ObjectRef listTempFriend, listTempCountry, listTempWorld, listTempMultiplayer;
  ObjectRef parentListFriend, parentListCountry, parentListWorld, parentListMultiplayer;
  engine::Vector2 pointListFriend{0, 0}, pointListCountry{0, 0}, pointListWorld{0, 0}, pointListMultiplayer{0, 0};
  ObjectRef panelTopCountry, panelTopWorld, panelTopMultiplayer;
  ObjectRef panelFBLogin;
  // Loading texts of the friends, world, country and multiplayer tabs.
  ObjectRef panelLoadingA, panelLoadingB, panelLoadingC, panelLoadingD;
  SpriteList listAvatarCountry, listAvatarWorld, listAvatarMultiPlayer;
  // The tab buttons; a tab whose board cannot be had keeps its button hidden.
  ObjectRef buttonTopFriend, buttonTopCountry, buttonTopWorld, buttonTopMultiplayer;
  // Both dark enough for the white tab labels to read.
  engine::Color colorTabOn{0.67f, 0.37f, 0.08f, 1}, colorTabOff{0.22f, 0.33f, 0.55f, 1};
  engine::Color colorOwnRow{1, 0.93f, 0.6f, 1};  // the player's own row on a board
  SpriteHandle avatarDefault;                    // a row without a downloaded picture

  // ---- leaving ----
  ObjectRef buttonShop;

  // The score post was acknowledged.
  bool statusPost = false;

  // ---- labels ----
  TextRef textPlay, textScore, textNoName, textLoginFB, textNoteBonus, textLoadingA, textLoadingB, textLoadingC,
      textLoadingD, textTopFriendA, textTopFriendB, textTopFriendC, textTopCountryA, textTopCountryB, textTopCountryC,
      textTopWorldA, textTopWorldB, textTopWorldC, textTopMultiplayerA, textTopMultiplayerB, textTopMultiplayerC,
      textHome, textShop;
  // The friends tab's button to the friends box (built with the social boxes).
  TextRef textFriendsBox;

  // What the friends board needs beyond the score source the social network controller registers
  // (SocialScoreSource): its login, the panel it built and the player's own picture and name. Wired
  // by that controller; until then the friends tab and the login button stay hidden and no friends
  // step runs.
  struct FriendsLink {
    std::function<void()> logIn;              // read permissions "user_friends", "public_profile", "email"
    std::function<ObjectRef()> panelGetInfo;  // the friends board panel last built, or none
    std::function<void()> destroyPanel;       // drops that panel
    std::function<SpriteHandle()> myPicture;
    std::function<std::string()> myFirstName;
  } fbLink;
  // The registered score source of the social network, when the friends board can be had.
  SocialScoreSource* FriendsSource() const;

  // Asks the adverts service for a rewarded video (autoShow) and reports whether it was watched to
  // the end. Unset, the double-coins button stays visible but cannot be pressed.
  std::function<void(bool autoShow, std::function<void(bool)> done)> requestRewardBasedVideo;

  static void BindMethods(engine::MethodTable& table);
  void VisitRefs(engine::RefVisitor& visitor) override;
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;

  void CallStart();
  void ChangeAllLanguage();
  void DoubleCoins();
  void WatchReplayClick();
  void CallReward(bool obj);

  // ---- scheduled steps ----
  void BlinkDoubleCoin();
  void PostScoreFacebook();
  void GetScoreFacebook();
  void GetBoardScoreFacebook();
  void PostScoreWorld();

  // ---- buttons ----
  void ButtonTopFacebookClick();
  void ButtonTopCountryClick();
  void ButtonTopWorldClick();
  void ButtonTopMultiplayerClick();
  void ButtonLoginFacebook();
  void ButtonPlayClick();
  void ButtonGoHomeClick();
  void ButtonShopClick();

  // ---- exchanges ----
  void PostScore();
  void GetScoreCountry();
  void GetScoreWorld();
  void GetDataMultiplayer();

  // Builds a tab's board from the rows of an answer; no rows shows its loading text again.
  void FillBoard(AchievementTab tab, const BoardAnswer& answer);
  // Shows a tab's loading text with its dots, or hides it.
  void ShowLoading(AchievementTab tab, bool shown);
  bool IsShowing() const;
  AchievementTab CurrentTab() const { return currentTab_; }

 private:
  struct TabParts {
    ObjectRef* panel;
    const ObjectRef* templ;
    const ObjectRef* parent;
    const engine::Vector2* point;
    SpriteList* avatars;
    const ObjectRef* loading;
  };
  TabParts Parts(AchievementTab tab);
  void ShowHero(bool afterRun);
  void SetDoubleCoinLook(bool colorsB);
  void SetDoubleCoinUsable(bool usable);
  int offerCoins_ = 0;      // the coins of the run the double-coins offer was made for
  bool offerOpen_ = false;  // the offer may still be paid
  void ShowTab(AchievementTab tab);
  void ShowFriendsSide();
  void LeavePage(const ObjectRef& to);

  AchievementTab currentTab_ = AchievementTab::country;
  // Bumped at each fill of a tab, so a picture arriving for an older board is dropped.
  unsigned boardGeneration_[4] = {};
};

}  // namespace game
