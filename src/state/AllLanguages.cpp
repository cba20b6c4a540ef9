// The language list, the fonts of each language, the invite note and the list of every key.
#include "state/AllLanguages.h"

#include <string>

#include "state/Modules.h"

namespace game {

// The position is the language number: Arabic is 6 here and in the other tables of this file, so a
// language must be added or moved in all of them together. constinit fixes the texts at compile
// time, so they can be read even while statics elsewhere are being built.
constinit const LangText AllLanguages::listLanguage{
    "English", "Русский", "Français", "Deutsche", "Español", "Português", "عربى", "日本語", "한국어", "中文",
    "Tiếng Việt",
};

// Not the codes of listLangTag: Japanese is JP here and ja there, Chinese CN and zh-CN. The two
// lists cannot replace each other.
constinit const LangText AllLanguages::listLangShort{
    "EN", "RU", "FR", "DE", "ES", "PT", "SA", "JP", "KR", "CN", "VN",
};

// Noto Sans carries Latin, Cyrillic and Vietnamese; the Arabic faces have no Latin letters, so the
// game's Latin names inside Arabic texts fall to Noto Sans. Each CJK language takes its own regional
// face (Chinese is written in simplified characters here).
constinit const LangText AllLanguages::listFontLangA{
    "Noto Sans", "Noto Sans", "Noto Sans", "Noto Sans", "Noto Sans", "Noto Sans", "Noto Sans Arabic,Noto Sans",
    "Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC", "Noto Sans",
};

// Differs from listFontLangA only for Arabic, where the Naskh face takes the place of the sans
// one; Noto Sans still follows for the Latin letters.
constinit const LangText AllLanguages::listFontLangB{
    "Noto Sans", "Noto Sans", "Noto Sans", "Noto Sans", "Noto Sans", "Noto Sans", "Noto Naskh Arabic,Noto Sans",
    "Noto Sans CJK JP", "Noto Sans CJK KR", "Noto Sans CJK SC", "Noto Sans",
};

// Chinese carries a region because zh alone does not settle simplified or traditional characters;
// zh-CN agrees with the SC face in the font lists.
constinit const LangText AllLanguages::listLangTag{
    "en", "ru", "fr", "de", "es", "pt", "ar", "ja", "ko", "zh-CN", "vi",
};

namespace {

// First half of the invite note, up to the coin figure. The color tag and the bracket opened here
// are closed at the same position in kInviteNoteSuffix, so both halves of a language must be
// edited together; Chinese uses the full-width bracket in both.
constexpr LangText kInviteNotePrefix{
    "Send out invitations to your friends <color=green>(",
    "Отправь приглашения друзьям <color=green>(",
    "Envoie des invitations à tes amis <color=green>(",
    "Lade deine Freunde ein <color=green>(",
    "Envía invitaciones a tus amigos <color=green>(",
    "Envie convites para seus amigos <color=green>(",
    "أرسل دعوات إلى أصدقائك <color=green>(",
    "友だちに招待を送ろう <color=green>(ひとりにつき",
    "친구들에게 초대장을 보내세요 <color=green>(친구당 ",
    "向好友发送邀请<color=green>（每位好友",
    "Gửi lời mời đến bạn bè <color=green>(",
};

// Each text follows the figure directly and so brings its own blank where the language wants one:
// the English text starts with a blank, the Japanese, Korean and Chinese ones do not.
constexpr LangText kInviteNoteSuffix{
    " coins/ friend)</color>. The more friends you invite, the more coins you will get.",
    " монет за друга)</color>. Чем больше друзей пригласишь, тем больше монет получишь.",
    " pièces par ami)</color>. Plus tu invites d'amis, plus tu gagnes de pièces.",
    " Münzen pro Freund)</color>. Je mehr Freunde du einlädst, desto mehr Münzen bekommst du.",
    " monedas por amigo)</color>. Cuantos más amigos invites, más monedas conseguirás.",
    " moedas por amigo)</color>. Quanto mais amigos você convidar, mais moedas vai ganhar.",
    " عملة لكل صديق)</color>. كلما دعوت أصدقاء أكثر، حصلت على عملات أكثر.",
    "コイン)</color>。招待する友だちが多いほど、もらえるコインも増えます！",
    "코인)</color>. 초대하는 친구가 많을수록 더 많은 코인을 받을 수 있어요.",
    "金币）</color>。邀请的好友越多，获得的金币就越多。",
    " xu/ bạn)</color>. Mời càng nhiều bạn, bạn càng nhận được nhiều xu.",
};

}  // namespace

const char* InviteNoteText::operator[](int language) const {
  // All the notes are joined together at the first read, in whichever language, so they share one
  // figure. The static keeps the strings, and with them the returned pointers, valid until the
  // program ends.
  static const std::array<std::string, kLanguageCount> notes = [] {
    std::array<std::string, kLanguageCount> built;
    const std::string figure = std::to_string(Modules::coinBonusInvite);
    // With a bonus of 500 the English note has "(500 coins/ friend)" in green, the figure standing
    // between the two halves.
    for (int i = 0; i < kLanguageCount; ++i) built[i] = kInviteNotePrefix[i] + figure + kInviteNoteSuffix[i];
    return built;
  }();
  // A number outside the table, such as -1 or 11, gives the English note instead of reading past
  // the array.
  const int index = language >= 0 && language < kLanguageCount ? language : kLangEnglish;
  return notes[index].c_str();
}

constinit const InviteNoteText AllLanguages::menuNoteInvite{};

// The keys are listed by hand: one added to AllLanguages stays out of the checks until it gets a
// row here. The rows hold pointers to the texts, not copies of them.
std::vector<LangRow> AllLanguages::AllRows() {
  std::vector<LangRow> rows;
  auto add = [&rows](std::string key, const LangText& text) { rows.push_back({std::move(key), text.Texts()}); };
  // Gives one row per entry, numbered from 0: the seven entries of heroInfoHero become
  // heroInfoHero[0] to heroInfoHero[6]. The parameter is auto because lists of different lengths
  // are different types.
  auto addList = [&add](const std::string& key, const auto& list) {
    for (size_t i = 0; i < list.size(); ++i) add(key + "[" + std::to_string(i) + "]", list[i]);
  };
// The name serves both as the key's text and as the member, so the two cannot drift apart, and
// renaming a member renames its key.
#define PLIMBURY_ROW(name) add(#name, name)
  PLIMBURY_ROW(menuWaitMoment);
  PLIMBURY_ROW(menuTapToPlay);
  PLIMBURY_ROW(menuGetFree);
  PLIMBURY_ROW(menuOn);
  PLIMBURY_ROW(menuOff);
  PLIMBURY_ROW(menuLow);
  PLIMBURY_ROW(menuMedium);
  PLIMBURY_ROW(menuHigh);
  PLIMBURY_ROW(menuFriend);
  PLIMBURY_ROW(menuCountry);
  PLIMBURY_ROW(menuApply);
  PLIMBURY_ROW(menuCancel);
  PLIMBURY_ROW(menuUpVideo);
  PLIMBURY_ROW(menuMissions);
  PLIMBURY_ROW(menuChallenge);
  PLIMBURY_ROW(menuTitleMissions);
  PLIMBURY_ROW(menuTitleChallenge);
  PLIMBURY_ROW(menuNoMissions);
  PLIMBURY_ROW(menuNoChallenge);
  PLIMBURY_ROW(menuNoteMissions);
  PLIMBURY_ROW(menuNoteChallenge);
  PLIMBURY_ROW(menuTopRun);
  PLIMBURY_ROW(menuHero);
  PLIMBURY_ROW(menuShop);
  PLIMBURY_ROW(menuOnline);
  PLIMBURY_ROW(menuPlay);
  PLIMBURY_ROW(menuGetHoverboard);
  PLIMBURY_ROW(menuGetKeys);
  PLIMBURY_ROW(menuShare);
  PLIMBURY_ROW(menuButtonShare);
  PLIMBURY_ROW(menuNoteShare);
  PLIMBURY_ROW(menuInvite);
  PLIMBURY_ROW(menuButtonInvite);
  {
    // The invite note is an InviteNoteText, not a LangText, so add() cannot take it and its texts
    // are fetched one by one. This read also fixes the coin figure if nothing has read the note
    // before.
    LangRow invite{"menuNoteInvite", {}};
    for (int i = 0; i < kLanguageCount; ++i) invite.texts[i] = menuNoteInvite[i];
    rows.push_back(std::move(invite));
  }
  PLIMBURY_ROW(menuFindOpponents);
  PLIMBURY_ROW(replayTitle);
  PLIMBURY_ROW(replayFinished);
  PLIMBURY_ROW(replayClose);
  PLIMBURY_ROW(replayMenu);
  PLIMBURY_ROW(replayWatch);
  PLIMBURY_ROW(socialTitle);
  PLIMBURY_ROW(socialName);
  PLIMBURY_ROW(socialPassword);
  PLIMBURY_ROW(socialLogIn);
  PLIMBURY_ROW(socialCreate);
  PLIMBURY_ROW(socialLogOut);
  PLIMBURY_ROW(socialLoggedInAs);
  PLIMBURY_ROW(socialWrongLogin);
  PLIMBURY_ROW(socialNameTaken);
  PLIMBURY_ROW(socialBadName);
  PLIMBURY_ROW(socialBadPassword);
  PLIMBURY_ROW(socialNoConnection);
  PLIMBURY_ROW(socialSlowDown);
  PLIMBURY_ROW(socialFailed);
  PLIMBURY_ROW(socialFriends);
  PLIMBURY_ROW(socialAdd);
  PLIMBURY_ROW(socialAccept);
  PLIMBURY_ROW(socialRequested);
  PLIMBURY_ROW(socialNowFriends);
  PLIMBURY_ROW(socialNotFound);
  PLIMBURY_ROW(socialSelf);
  PLIMBURY_ROW(socialIncoming);
  PLIMBURY_ROW(socialInviteNames);
  PLIMBURY_ROW(socialCoinsReceived);
  PLIMBURY_ROW(socialNoOneInvited);
  PLIMBURY_ROW(socialLogInFirst);
  PLIMBURY_ROW(socialWait);
  PLIMBURY_ROW(onlineTitle);
  PLIMBURY_ROW(onlineRooms);
  PLIMBURY_ROW(onlineRanking);
  PLIMBURY_ROW(onlinePlayerName);
  PLIMBURY_ROW(onlineRoomName);
  PLIMBURY_ROW(onlineCreate);
  PLIMBURY_ROW(onlineJoin);
  PLIMBURY_ROW(onlineJoinAny);
  PLIMBURY_ROW(onlineCompetitor);
  PLIMBURY_ROW(onlineKick);
  PLIMBURY_ROW(onlineStart);
  PLIMBURY_ROW(onlineClose);
  PLIMBURY_ROW(onlineRoomExists);
  PLIMBURY_ROW(onlineNoRoom);
  PLIMBURY_ROW(onlineRaceStarted);
  PLIMBURY_ROW(onlineNoAnswer);
  PLIMBURY_ROW(menuRate);
  PLIMBURY_ROW(menuButtonRate);
  PLIMBURY_ROW(menuNoteRate);
  PLIMBURY_ROW(menuNoteHoverboard);
  PLIMBURY_ROW(menuNoteKeys);
  PLIMBURY_ROW(menuPleaseWait);
  PLIMBURY_ROW(menuClickView);
  PLIMBURY_ROW(menuSetting);
  PLIMBURY_ROW(menuLanguage);
  PLIMBURY_ROW(menuBGMusic);
  PLIMBURY_ROW(menuActionSound);
  PLIMBURY_ROW(menuLevelEffect);
  PLIMBURY_ROW(menuSkyEffect);
  PLIMBURY_ROW(menuSensitivity);
  PLIMBURY_ROW(menuCompititor);
  PLIMBURY_ROW(menuLocation);
  PLIMBURY_ROW(menuReminders);
  PLIMBURY_ROW(menuVideoSaved);
  PLIMBURY_ROW(menuOpenFolder);
  PLIMBURY_ROW(menuRecordingStopped);
  PLIMBURY_ROW(menuCurvedWorld);
  PLIMBURY_ROW(menuPrivacyPolicy);
  PLIMBURY_ROW(menuQuitGame);
  PLIMBURY_ROW(menuInforDetail);
  PLIMBURY_ROW(menuInforStart);
  PLIMBURY_ROW(menuInforEnd);
  PLIMBURY_ROW(menuMessageInvite);
  PLIMBURY_ROW(menuTitleInvite);

  PLIMBURY_ROW(playBonus);
  PLIMBURY_ROW(playRoad);
  PLIMBURY_ROW(playYouWin);
  PLIMBURY_ROW(playYouLose);
  PLIMBURY_ROW(playCoins);
  PLIMBURY_ROW(playWinXTimes);
  PLIMBURY_ROW(playBonusTitle);
  PLIMBURY_ROW(playBonusButton);
  PLIMBURY_ROW(playBonusContent);
  PLIMBURY_ROW(playHighScore);
  PLIMBURY_ROW(playSwipeLeft);
  PLIMBURY_ROW(playSwipeRight);
  PLIMBURY_ROW(playSwipeUp);
  PLIMBURY_ROW(playSwipeDown);
  PLIMBURY_ROW(playUseHoverboard);
  PLIMBURY_ROW(playUseHoverbike);
  PLIMBURY_ROW(playBeginMove);
  PLIMBURY_ROW(playSaveMe);
  PLIMBURY_ROW(playSetting);
  PLIMBURY_ROW(playGoHome);
  PLIMBURY_ROW(playStartIn);
  PLIMBURY_ROW(playKeyNeed);

  // The pad hints are keys of their own beside playSwipeLeft and the others, so each wording gets
  // its own row.
  PLIMBURY_ROW(padSwipeLeft);
  PLIMBURY_ROW(padSwipeRight);
  PLIMBURY_ROW(padSwipeUp);
  PLIMBURY_ROW(padSwipeDown);
  PLIMBURY_ROW(padUseHoverboard);
  PLIMBURY_ROW(menuControls);
  PLIMBURY_ROW(controlsOpen);
  PLIMBURY_ROW(controlsTitle);
  PLIMBURY_ROW(controlsLeft);
  PLIMBURY_ROW(controlsRight);
  PLIMBURY_ROW(controlsJump);
  PLIMBURY_ROW(controlsRoll);
  PLIMBURY_ROW(controlsHoverboard);
  PLIMBURY_ROW(controlsPlay);
  PLIMBURY_ROW(controlsBack);
  PLIMBURY_ROW(controlsKeys);
  PLIMBURY_ROW(controlsPad);
  PLIMBURY_ROW(controlsPress);
  PLIMBURY_ROW(controlsTaken);
  PLIMBURY_ROW(controlsReserved);
  PLIMBURY_ROW(controlsReset);
  PLIMBURY_ROW(controlsNote);
  PLIMBURY_ROW(menuReducedMotion);
  PLIMBURY_ROW(menuColorSafe);

  PLIMBURY_ROW(heroCharacters);
  PLIMBURY_ROW(heroHoverboard);
  PLIMBURY_ROW(heroNotEnough);
  PLIMBURY_ROW(heroSelected);
  PLIMBURY_ROW(heroUnlocked);
  // Lists go through addList with their name as a string, because the macro would hand the whole
  // array to add(), which takes a single LangText.
  addList("heroInfoHero", heroInfoHero);
  addList("heroInfoHoverboard", heroInfoHoverboard);

  PLIMBURY_ROW(topScore);
  PLIMBURY_ROW(topNoName);
  PLIMBURY_ROW(topDoubleCoin);
  PLIMBURY_ROW(topLoading);
  PLIMBURY_ROW(topTopFriend);
  PLIMBURY_ROW(topTopCountry);
  PLIMBURY_ROW(topTopWorld);
  PLIMBURY_ROW(topTopMultiplayer);
  PLIMBURY_ROW(topLoginFacebook);
  PLIMBURY_ROW(topNoteGetStart);
  PLIMBURY_ROW(topNoteGetEnd);

  PLIMBURY_ROW(shopButtonBuy);
  PLIMBURY_ROW(shopBuyItem);
  PLIMBURY_ROW(shopUpgrades);
  PLIMBURY_ROW(shopSingleUse);
  PLIMBURY_ROW(shopTotal);
  PLIMBURY_ROW(shopUseRight);
  PLIMBURY_ROW(shopNotEnough);
  PLIMBURY_ROW(shopMaxLevel);
  PLIMBURY_ROW(shopMaxNumber);
  PLIMBURY_ROW(shopHoverboard);
  PLIMBURY_ROW(shopChestBox);
  PLIMBURY_ROW(shopHeadStart);
  PLIMBURY_ROW(shopScoreBooster);
  PLIMBURY_ROW(shopJetpack);
  PLIMBURY_ROW(shopSneaker);
  PLIMBURY_ROW(shopCoinMagnet);
  PLIMBURY_ROW(shop2xMultiplier);
  PLIMBURY_ROW(shopHoverbike);
  PLIMBURY_ROW(shopDetailUpgrades);
  PLIMBURY_ROW(shopDetailHoverboard);
  PLIMBURY_ROW(shopDetailChestbox);
  PLIMBURY_ROW(shopDetailHeadstart);
  PLIMBURY_ROW(shopDetailScoreBooster);

  PLIMBURY_ROW(otherNewHighScore);
  PLIMBURY_ROW(otherTapContinue);
  PLIMBURY_ROW(otherTapOpen);
  // Both lists have five entries, so their keys run from [0] to [4].
  addList("otherNameItemBonus", otherNameItemBonus);
  addList("otherInfoItemBonus", otherInfoItemBonus);

  // Recorder::SetSharedMetadata also sends notifiTitle, as the name of a recording, so a new
  // wording shows up there too.
  PLIMBURY_ROW(notifiTitle);
  PLIMBURY_ROW(notifiContent);
#undef PLIMBURY_ROW
  return rows;
}

}  // namespace game
