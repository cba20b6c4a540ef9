#pragma once
// The localisation table: every text the game shows, in its eleven languages, plus the language
// list itself and the two fonts of each language. Screens read a key at Modules::indexLanguage:
//   label.SetText(AllLanguages::menuPlay[Modules::indexLanguage]);
// Everything is constant and built at compile time, except the invite note, whose coin figure is
// taken once, at its first read.
#include <array>
#include <string>
#include <vector>

#include "state/LangText.h"

namespace game {

// The invite note: a prefix, the coins paid per invited friend, a suffix. The figure is the value
// of Modules::coinBonusInvite at the first read; a later change does not rewrite the text.
class InviteNoteText {
 public:
  const char* operator[](int language) const;
};

// One key of the table with its eleven texts, for checks over the whole table.
struct LangRow {
  std::string key;
  std::array<const char*, kLanguageCount> texts;
};

class AllLanguages {
 public:
  AllLanguages() = delete;

  static constexpr const char* gameName = "Plimbury";

  // ---- the languages ----
  static const LangText listLanguage;   // native names, shown in the language list
  static const LangText listLangShort;  // saved codes (country codes: "SA" is Arabic, "JP" Japanese ...)
  static constexpr std::array<bool, kLanguageCount> listSupport{true, true, true, true, true, true,
                                                               true, true, true, true, true};
  // Fonts as fontconfig family lists, preferred face first; a later face draws what the first lacks
  // (the Latin names inside Arabic texts). Font A: titles, labels, buttons, values, short lines.
  // Font B: notes and descriptions.
  static const LangText listFontLangA;
  static const LangText listFontLangB;
  // BCP 47 tags for the text layer's shaping and its choice of fallback faces ("ja", "zh-CN" ...).
  static const LangText listLangTag;

  // ---- menus ----
  static const LangText menuWaitMoment, menuTapToPlay, menuGetFree, menuOn, menuOff, menuLow, menuMedium,
      menuHigh, menuFriend, menuCountry, menuApply, menuCancel, menuUpVideo, menuMissions, menuChallenge,
      menuTitleMissions, menuTitleChallenge, menuNoMissions, menuNoChallenge, menuNoteMissions,
      menuNoteChallenge, menuTopRun, menuHero, menuShop, menuOnline, menuPlay, menuGetHoverboard,
      menuGetKeys, menuShare, menuButtonShare, menuNoteShare, menuInvite, menuButtonInvite,
      menuFindOpponents, menuRate, menuButtonRate, menuNoteRate, menuNoteHoverboard, menuNoteKeys,
      menuPleaseWait, menuClickView, menuSetting, menuLanguage, menuBGMusic, menuActionSound,
      menuLevelEffect, menuSkyEffect, menuSensitivity, menuCompititor, menuLocation, menuReminders, menuVideoSaved, menuOpenFolder, menuRecordingStopped, menuCurvedWorld, menuPrivacyPolicy,
      menuQuitGame, menuInforDetail, menuInforStart, menuInforEnd, menuMessageInvite, menuTitleInvite;
  static const InviteNoteText menuNoteInvite;

  // ---- the online dialog and the room box ----
  static const LangText onlineTitle, onlineRooms, onlineRanking, onlinePlayerName, onlineRoomName, onlineCreate,
      onlineJoin, onlineJoinAny, onlineCompetitor, onlineKick, onlineStart, onlineClose, onlineRoomExists,
      onlineNoRoom, onlineRaceStarted, onlineNoAnswer;

  // ---- the account, friends and invitations ----
  static const LangText socialTitle, socialName, socialPassword, socialLogIn, socialCreate, socialLogOut, socialLoggedInAs, socialWrongLogin, socialNameTaken, socialBadName, socialBadPassword, socialNoConnection, socialSlowDown, socialFailed, socialFriends, socialAdd, socialAccept, socialRequested, socialNowFriends, socialNotFound, socialSelf, socialIncoming, socialInviteNames, socialCoinsReceived, socialNoOneInvited, socialLogInFirst, socialWait;

  // ---- the run ----
  static const LangText playBonus, playRoad, playYouWin, playYouLose, playCoins, playWinXTimes,
      playBonusTitle, playBonusButton, playBonusContent, playHighScore, playSwipeLeft, playSwipeRight,
      playSwipeUp, playSwipeDown, playUseHoverboard, playUseHoverbike, playBeginMove, playSaveMe,
      playSetting, playGoHome, playStartIn, playKeyNeed;

  // ---- the pad's tutorial hints ----
  static const LangText padSwipeLeft, padSwipeRight, padSwipeUp, padSwipeDown, padUseHoverboard;

  // ---- the controls page ----
  static const LangText menuControls, controlsOpen, controlsTitle, controlsLeft, controlsRight, controlsJump,
      controlsRoll, controlsHoverboard, controlsPlay, controlsBack, controlsKeys, controlsPad, controlsPress,
      controlsTaken, controlsReserved, controlsReset, controlsNote, menuReducedMotion, menuColorSafe;

  // ---- watching a replay ----
  static const LangText replayTitle, replayFinished, replayClose, replayMenu, replayWatch;

  // ---- characters and boards ----
  static const LangText heroCharacters, heroHoverboard, heroNotEnough, heroSelected, heroUnlocked;
  static const std::array<LangText, 7> heroInfoHero;         // [description][language]
  static const std::array<LangText, 10> heroInfoHoverboard;  // [description][language]

  // ---- results and leaderboards ----
  static const LangText topScore, topNoName, topDoubleCoin, topLoading, topTopFriend, topTopCountry,
      topTopWorld, topTopMultiplayer, topLoginFacebook, topNoteGetStart, topNoteGetEnd;

  // ---- shop ----
  static const LangText shopButtonBuy, shopBuyItem, shopUpgrades, shopSingleUse, shopTotal, shopUseRight,
      shopNotEnough, shopMaxLevel, shopMaxNumber, shopHoverboard, shopChestBox, shopHeadStart,
      shopScoreBooster, shopJetpack, shopSneaker, shopCoinMagnet, shop2xMultiplier, shopHoverbike,
      shopDetailUpgrades, shopDetailHoverboard, shopDetailChestbox, shopDetailHeadstart,
      shopDetailScoreBooster;

  // ---- other pages ----
  static const LangText otherNewHighScore, otherTapContinue, otherTapOpen;
  static const std::array<LangText, 5> otherNameItemBonus;  // mystery-box prizes [prize][language]
  static const std::array<LangText, 5> otherInfoItemBonus;

  // ---- notifications ----
  static const LangText notifiTitle, notifiContent;

  // Every text key with its eleven texts (the lists as "heroInfoHero[4]" and so on), in table order.
  static std::vector<LangRow> AllRows();
};

}  // namespace game
