/*
 * Supplies the game's shared state as a macro that hands each member's type, name and default to a
 * macro chosen by the includer, so one list can produce both declarations and assignments. It is
 * not self-contained: Modules.h includes it only after declaring the aliases such as ObjectRef and
 * FloatRange and the two link functions, and the expansion needs those names. Clip members come
 * from a second list, which passes each clip name through GAME_MODULES_CLIP_FIELD to give it the
 * handle type and an empty default.
 */
#pragma once
#include "state/SoundClipNames.h"
// Every member of Modules with its type and fresh default, in one list. Modules declares its static
// members from this list and ResetModules() restores them from it, so a member added here is
// reset too. X(type, name, default); a default with a comma is wrapped in parentheses.
//
// Saved members are loaded at start-up (LoadDataSave); their load defaults can differ from these
// (a fresh install loads 0 keys although the member starts at 10).
//
// The mission and challenge records are published by the goals as those arrive; they are not
// members yet. The sound clips are listed in SoundClipNames.h. Text fields are the objects that
// carry the text widgets.

#define GAME_MODULES_CLIP_FIELD(X, name) X(engine::AudioClipHandle, name, engine::AudioClipHandle())

// Each line but the last must end in a backslash, and notes inside must be block comments, since a
// line comment would swallow the rest of the joined list. Braces do not shield commas from the
// preprocessor, hence the parentheses; a type containing a comma needs an alias. Defaults are
// evaluated inside the class and again in ResetModules, so one naming another member must qualify
// it with Modules::. Some defaults work together: timeShowInterstitial 2 with a count of 0 lets
// the first end of run pass and asks for an advert at the second.
#define GAME_MODULES_FIELDS(X)                                                                   \
  /* ---- wallet, records and unlocks ---- */                                                   \
  X(int, versionCode, 2)              /* version of the saved track position */                 \
  X(int, totalKey, 10)                /* keys owned; saved */                                   \
  X(int, totalCoin, 0)                /* coins owned; saved */                                  \
  X(float, totalScore, 100)           /* best score; saved as a whole number */                 \
  X(int, totalSkis, 5)                /* hoverboards owned; saved */                            \
  X(int, totalScoreBooster, 0)        /* score boosters owned; saved */                         \
  X(int, totalHeadStart, 0)           /* head starts owned; saved */                            \
  X(std::string, codeHeroUse, "001")  /* selected hero; saved */                                \
  X(std::string, codeSkisUse, "001")  /* selected board; saved */                               \
  X(StringList, listHeroUnlock, (StringList{"001"}))                                            \
  X(StringList, listSkisUnlock, (StringList{"001"}))                                            \
  X(int, levelUpgradePower, 0)                                                                  \
  X(int, levelUpgradeMagnet, 0)                                                                 \
  X(int, levelUpgradeRocket, 0)                                                                 \
  X(int, levelUpgradeXPoint, 0)                                                                 \
  X(int, levelUpgradeCable, 0)                                                                  \
  X(int, levelUpgradeSkis, 0)                                                                   \
  X(int, bonusFirst, 0)               /* 1 once the first-crash gift was given */               \
  X(int, bonusWin, 0)                 /* highest race-win milestone rewarded */                 \
  X(int, totalWin, 0)                 /* races won */                                           \
  X(std::string, bonusFacebook, "No")                                                           \
  X(int, clickRate, 0)                                                                          \
  X(int, totalUseGame, 0)             /* launches, capped at 1000 */                            \
  X(int, coinBonusInvite, 300)                                                                  \
  X(int, coinMaxInvite, 5000)                                                                   \
  X(std::string, gameGuide, "YES")    /* "YES" while the tutorial run is pending */             \
  X(int, stepGuide, 0)                                                                          \
  /* ---- settings ---- */                                                                      \
  X(int, indexLanguage, 0)                                                                      \
  X(int, autoCheckLang, 1)                                                                      \
  X(int, volumeBackground, 1)                                                                   \
  X(int, volumeAction, 1)                                                                       \
  X(int, reducedEffect, 0)                                                                      \
  X(int, skyEffect, 0)                                                                          \
  X(int, valueSensitivity, 60)                                                                  \
  X(int, countryEnemy, 1)                                                                       \
  X(int, curvedWorld, 1)                                                                        \
  X(int, allowReminders, 1) /* 1: the game may leave a come-back reminder on the desktop */     \
  X(int, allowLocation, 0) /* 1: the player lets the game ask where the device is */          \
  X(int, reducedMotion, 0) /* 1: no camera shake, no bending drift, softer flashes */          \
  X(int, colorSafe, 0)     /* 1: win/lose and timer colours a colour-blind player tells apart */ \
  /* ---- the run in progress ---- */                                                           \
  X(StatusGame, statusGame, StatusGame::menu)                                                   \
  X(bool, startBonusRoad, false)                                                                \
  X(float, speedGame, 0.78f)                                                                    \
  X(float, speedAddMoreUse, 1)                                                                  \
  X(int, coinPlayer, 0)                                                                         \
  X(float, scorePlayer, 0)                                                                      \
  X(int, xPointPlayer, 1)                                                                       \
  X(int, numberXpoint, 1)                                                                       \
  X(int, timeSaveMe, 0)               /* continues bought in this run */                        \
  X(bool, showScorePlay, false)                                                                 \
  X(bool, autoTapPlay, false)                                                                   \
  X(int, totalMysteryBox, 0)                                                                    \
  X(float, totalScoreNow, 0)                                                                    \
  X(int, distanceEnemy, 1)                                                                      \
  X(bool, allowUseHoverbike, true)                                                              \
  X(bool, runAffterDownBonus, false)                                                            \
  X(bool, runGameOverEffect, false)                                                             \
  X(bool, getPointFirst, false)                                                                 \
  X(bool, startViewOnline, false)                                                               \
  X(std::string, nextPageOpenBox, "ShowAchievement")                                            \
  X(int, oldTypeMessage, 2)                                                                     \
  /* ---- saved track position ---- */                                                          \
  X(int, indexTypeTerrain, 0)                                                                   \
  X(int, indexRunTerrain, 0)                                                                    \
  X(float, pointRunTerrain, 0)                                                                  \
  X(float, pointHeroTerrain, 0)                                                                 \
  X(std::string, listCodeTerrain, "")                                                           \
  /* ---- power-up flags and durations (ranges: x minimum, y maximum, seconds) ---- */          \
  X(bool, useSkis, false)                                                                       \
  X(bool, usePower, false)                                                                      \
  X(bool, useMagnet, false)                                                                     \
  X(bool, useRocket, false)                                                                     \
  X(bool, useJumper, false)                                                                     \
  X(bool, useXPoint, false)                                                                     \
  X(bool, useCable, false)                                                                      \
  X(bool, useBonus, false)                                                                      \
  X(FloatRange, timeUseSkis, (FloatRange(10, 12)))                                              \
  X(FloatRange, timeUsePower, (FloatRange(5, 10)))                                              \
  X(FloatRange, timeUseMagnet, (FloatRange(5, 10)))                                             \
  X(FloatRange, timeUseRocket, (FloatRange(5, 10)))                                             \
  X(FloatRange, timeUseXPoint, (FloatRange(5, 10)))                                             \
  X(FloatRange, timeUseCable, (FloatRange(5, 10)))                                              \
  X(float, timeAddPerLevel, 3)                                                                  \
  X(int, maxLevelItem, 10)                                                                      \
  /* ---- limits ---- */                                                                        \
  X(int, maxHoverboard, 9999)                                                                   \
  X(int, maxHeadstart, 10)                                                                      \
  X(int, maxScorebooster, 7)                                                                    \
  /* ---- speeds, distances and times ---- */                                                   \
  X(float, maxSpeedGame, 1.5f)                                                                  \
  X(float, moreSpeedAni, 0)                                                                     \
  X(float, maxSpeedAni, 1.75f)                                                                  \
  X(float, speedSlowCollider, 0)                                                                \
  X(float, speedAddUseRocket, 2)                                                                \
  X(int, timeFarEnemy, 5)                                                                       \
  X(float, rangeReborn, 100)                                                                    \
  X(float, rangeRunObj, 100)                                                                    \
  X(float, rangeShowCoin, 50)                                                                   \
  X(float, rangeTakeOff, 30)                                                                    \
  X(float, rangeHireBack, 10)                                                                   \
  X(float, timeShowChest, 1.5f)                                                                 \
  X(engine::Vector2, KTCScenes, (engine::Vector2(480, 800)))                                    \
  X(engine::Color, colorListLine, (engine::Color{235.f / 255, 235.f / 255, 235.f / 255, 1}))    \
  /* ---- coin sound pitch ramp (times are engine time) ---- */                                 \
  X(float, maxPitchCoin, 0.95f)                                                                 \
  X(float, minPitchCoin, 0.75f)                                                                 \
  X(float, pitchCoin, 0.95f)                                                                    \
  X(float, numChangePith, 0.04f)                                                                \
  X(double, oldTime, 0)                                                                         \
  X(double, oldTimePlayCoin, 0)                                                                 \
  /* ---- social network, opponents and online race ---- */                                     \
  X(std::string, fbID, "Null")                                                                  \
  X(std::string, fbName, "Null")                                                                \
  X(std::string, fbLinkAvatar, "Null")                                                          \
  X(StringList, fbAvatarEnemy, StringList())                                                    \
  X(StringList, fbNameEnemy, StringList())                                                      \
  X(FloatList, fbHighScore, FloatList())                                                        \
  X(std::string, namePlayOnline, "")                                                            \
  X(std::string, nameRoomOnline, "")                                                            \
  X(StringList, listNamePlayer, StringList())                                                   \
  X(int, winNow, 0)                                                                             \
  X(int, loseNow, 0)                                                                            \
  X(int, failNow, 0)                                                                            \
  /* ---- server links (base addresses are settings) and request timing ---- */                 \
  X(std::string, linkPost, ScoreServerLink("PostScoreQZ.php"))                                  \
  X(std::string, linkGet, ScoreServerLink("GetScoreQZ.php"))                                    \
  X(std::string, linkGetCountry, ScoreServerLink("GetScoreCountryQZ.php"))                      \
  X(std::string, linkGetDataMultiplayer, ScoreServerLink("GetDataMultiplayerQZ.php"))           \
  X(std::string, linkGetMissions, ScoreServerLink("GetMissions.php"))                           \
  X(std::string, linkGetChallenge, ScoreServerLink("GetChallenge.php"))                         \
  X(float, requestTime, 0.1f)                                                                   \
  X(float, maxTime, 10)                                                                         \
  X(std::string, linkStoreGame, "?index=0")                                                     \
  X(std::string, linkIconGame, PromotionServerLink("Others/Icons/IconKorrimble.png"))           \
  X(std::string, linkChange, PromotionServerLink("Others/ChangeLink.php"))                      \
  /* ---- rewards and advertising ---- */                                                       \
  X(std::string, itemBonusViewAds, "Skis")                                                      \
  X(FloatRange, numberSkisBonus, (FloatRange(1, 3)))                                            \
  X(FloatRange, numberKeyBonus, (FloatRange(1, 2)))                                             \
  X(int, timeShowInterstitial, 2)                                                               \
  X(int, runTimeShowInterstitial, 0)                                                            \
  X(std::string, codeSkisReward, "002")                                                         \
  X(std::string, codeHeroReward, "002")                                                         \
  /* ---- missions and challenges ---- */                                                       \
  X(bool, newMissions, false)                                                                   \
  X(bool, newChallenge, false)                                                                  \
  X(std::string, dataMissionsUse, "")                                                           \
  X(std::string, dataChallengeUse, "")                                                          \
  X(std::string, dataMissionsNew, "")                                                           \
  X(std::string, dataChallengeNew, "")                                                          \
  X(std::string, dataMissionsOld, "")                                                           \
  X(std::string, dataChallengeOld, "")                                                          \
  X(int, indexItemMissions, 0)                                                                  \
  X(int, totalItemMissions, 0)                                                                  \
  X(int, runItemMissions, 0)                                                                    \
  X(int, indexBonusMissions, 0)                                                                 \
  X(int, totalBonusMissions, 0)                                                                 \
  X(StringList, listTextRequire, StringList())                                                  \
  X(StringList, listTextColect, StringList())                                                   \
  X(int, indexBonusChallenge, 0)                                                                \
  X(int, totalBonusChallenge, 0)                                                                \
  X(bool, autoGetMissions, true)                                                                \
  X(bool, autoGetChallenge, true)                                                               \
  /* ---- pictures ---- */                                                                      \
  X(SpriteList, listIconItem, SpriteList())    /* power-up and boost icons, as the runner uses them */ \
  X(SpriteList, listIconBonus, SpriteList())   /* mission and challenge reward icons */           \
  X(SpriteHandle, iconHeadStart, SpriteHandle())                                                \
  X(SpriteHandle, iconScoreBooster, SpriteHandle())                                             \
  X(SpriteHandle, iconAvatarNull, SpriteHandle())  /* an opponent without a picture */          \
  X(SpriteHandle, fbMyAvatar, SpriteHandle())                                                   \
  X(SpriteHandle, fbEnemyAvatar, SpriteHandle())                                                \
  /* ---- sounds: the pool of sources for one-shot sounds, and every clip ---- */               \
  X(engine::AudioSourcePool, audioSource, engine::AudioSourcePool())                            \
  GAME_SOUND_CLIPS(GAME_MODULES_CLIP_FIELD, X)                                                  \
  /* ---- scene references, published by their owners at creation ---- */                      \
  X(ObjectRef, listResources, ObjectRef())                                                      \
  X(ObjectRef, poolTerrains, ObjectRef())                                                       \
  X(ObjectRef, poolOthers, ObjectRef())                                                         \
  X(ObjectRefList, listHeroUse, ObjectRefList())                                                \
  X(ObjectRefList, listSkisUse, ObjectRefList())                                                \
  X(ObjectRef, mainCharacter, ObjectRef())                                                      \
  X(ObjectRef, itemShoeLeft, ObjectRef())                                                       \
  X(ObjectRef, itemShoeRight, ObjectRef())                                                      \
  X(ObjectRef, itemMagnet, ObjectRef())                                                         \
  X(ObjectRef, itemRocket, ObjectRef())                                                         \
  X(ObjectRef, itemCable, ObjectRef())                                                          \
  X(ObjectRef, textCoinPlay, ObjectRef())                                                       \
  X(ObjectRef, textScorePlay, ObjectRef())                                                      \
  X(ObjectRef, textXPointPlay, ObjectRef())                                                     \
  X(ObjectRef, textHighScore, ObjectRef())                                                      \
  X(ObjectRef, panelShowEatItemsLeft, ObjectRef())                                              \
  X(ObjectRef, panelShowEatItemsRight, ObjectRef())                                             \
  X(ObjectRef, panelEffectAddPoint, ObjectRef())                                                \
  X(ObjectRef, panelHighScoreNow, ObjectRef())                                                  \
  X(ObjectRef, panelViewEnemy, ObjectRef())                                                     \
  X(ObjectRef, panelGameGuide, ObjectRef())                                                     \
  X(ObjectRef, panelMissions, ObjectRef())                                                      \
  X(ObjectRef, panelChallenge, ObjectRef())                                                     \
  X(ObjectRef, panelBonus, ObjectRef())                                                         \
  X(ObjectRef, panelCrackGlass, ObjectRef())                                                    \
  X(ObjectRef, panelBGEffectBonus, ObjectRef())                                                 \
  X(ObjectRef, panelTextEffectBonus, ObjectRef())                                               \
  X(ObjectRef, panelTextEffectWinLose, ObjectRef())                                             \
  X(ObjectRef, panelFakeCity, ObjectRef())                                                      \
  X(ObjectRef, containMesItems, ObjectRef())                                                    \
  X(ObjectRef, containButtonBuy, ObjectRef())                                                   \
  X(ObjectRef, containEffectAddPoint, ObjectRef())                                              \
  X(ObjectRef, parentResultOnline, ObjectRef())                                                 \
  X(ObjectRef, mesSaveMeBox, ObjectRef())                                                       \
  X(ObjectRef, mesNotEnoughKey, ObjectRef())                                                    \
  X(ObjectRef, bonusFirstBox, ObjectRef())                                                      \
  X(ObjectRef, resultOnlineBox, ObjectRef())                                                    \
  X(ObjectRef, containMainGame, ObjectRef())                                                    \
  X(ObjectRef, containHeroConstruct, ObjectRef())                                               \
  X(ObjectRef, containAchievement, ObjectRef())                                                 \
  X(ObjectRef, containShopItem, ObjectRef())                                                    \
  X(ObjectRef, containHighScore, ObjectRef())                                                   \
  X(ObjectRef, containOpenBox, ObjectRef())                                                     \
  X(ObjectRef, parReborn, ObjectRef())                                                          \
  X(ObjectRef, parSkisCollider, ObjectRef())                                                    \
  X(ObjectRef, parSpeedFly, ObjectRef())                                                        \
  X(ObjectRef, facebookController, ObjectRef())                                                 \
  X(ObjectRef, networkManager, ObjectRef())
