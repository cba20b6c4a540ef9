// The save operations of Modules: one per persisted member, each durable at once.
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/store/PreferencesStore.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "state/SaveText.h"

namespace game {
namespace {

// The load reads these keys back with the same flag set to true, so both sides have to agree on it
// for a value to verify.
void SaveVerified(const char* key, const std::string& text) { SaveLoadData::SaveData(key, text, true); }
void SaveVerified(const char* key, int value) { SaveVerified(key, std::to_string(value)); }

}  // namespace

// The score is a float, but the load accepts only plain digits. Rounding first turns 1234.6 into
// "1235"; the float's own text would carry a decimal point and read as missing.
void Modules::SaveScore() { SaveVerified("SaveScore", std::to_string(engine::RoundToInt64(totalScore))); }
// Writes the total as it stands, so callers change totalCoin first, as HandleGameOver does when it
// adds the run's coins.
void Modules::SaveCoin() { SaveVerified("SaveCoin", totalCoin); }
void Modules::SaveKey() { SaveVerified("SaveKey", totalKey); }
void Modules::SaveSkis() { SaveVerified("SaveSkis", totalSkis); }
void Modules::SaveHeadStart() { SaveVerified("SaveHeadStart", totalHeadStart); }
void Modules::SaveScoreBooster() { SaveVerified("SaveScoreBooster", totalScoreBooster); }
// Hero and ski codes are kept as text because their leading zeros matter: "001" saved as a number
// would come back as "1".
void Modules::SaveBodyHero() { SaveVerified("SaveBodyHero", codeHeroUse); }
void Modules::SaveSkisHero() { SaveVerified("SaveSkisHero", codeSkisUse); }
void Modules::SaveLevelPower() { SaveVerified("SaveLevelPower", levelUpgradePower); }
void Modules::SaveLevelMagnet() { SaveVerified("SaveLevelMagnet", levelUpgradeMagnet); }
void Modules::SaveLevelRocket() { SaveVerified("SaveLevelRocket", levelUpgradeRocket); }
void Modules::SaveLevelXPoint() { SaveVerified("SaveLevelXPoint", levelUpgradeXPoint); }
void Modules::SaveLevelCable() { SaveVerified("SaveLevelCable", levelUpgradeCable); }
void Modules::SaveLevelSkis() { SaveVerified("SaveLevelSkis", levelUpgradeSkis); }
// The whole list is rewritten on each call, joined into the one text that SplitSaveList takes
// apart at load.
void Modules::SaveListHeroUnlock() { SaveVerified("SaveHeroUnlock", JoinSaveList(listHeroUnlock)); }
void Modules::SaveListSkisUnlock() { SaveVerified("SaveSkisUnlock", JoinSaveList(listSkisUnlock)); }

void Modules::SaveSettingValue() {
  // The index is checked before it reaches the table. When it is out of range, the code saved
  // earlier stays and the remaining settings are still written.
  if (indexLanguage >= 0 && indexLanguage < kLanguageCount)
    SaveVerified("SaveSetLanguage", AllLanguages::listLangShort[indexLanguage]);
  else
    engine::Log::Warningf("language index %d is outside the table; its code is not saved", indexLanguage);
  SaveVerified("SaveSetVolumeBG", volumeBackground);
  SaveVerified("SaveSetVolumeAT", volumeAction);
  SaveVerified("SaveReducedEffect", reducedEffect);
  SaveVerified("SaveSkyEffect", skyEffect);
  SaveVerified("SaveSensitivity", valueSensitivity);
  SaveVerified("SaveCountryEnemy", countryEnemy);
  SaveVerified("SaveCurvedWorld", curvedWorld);
  // The load reads any number except 0 as 1 here, while the location, motion and colour switches
  // below count as on only when exactly 1.
  SaveVerified("SaveAllowReminders", allowReminders);
  SaveVerified("SaveAllowLocation", allowLocation);
  SaveVerified("SaveReducedMotion", reducedMotion);
  SaveVerified("SaveColorSafe", colorSafe);
}

// Kept apart from SaveSettingValue because ChooseLanguage needs to save this flag while the other
// settings are still unread.
void Modules::SaveCheckLanguage() { SaveVerified("SaveCheckLanguage", autoCheckLang); }
void Modules::SaveRateGame() { SaveVerified("SaveRateGame", clickRate); }
void Modules::SaveCheckInviteFB() { SaveVerified("SaveCheckInviteFB", coinMaxInvite); }
void Modules::SaveBonusFacebook() { SaveVerified("SaveBonusFacebook", bonusFacebook); }

// Three counters share one entry and are told apart by position alone, so the order must match
// LoadBonusWinFirst: 1, 0 and 4 become "1;0;4".
void Modules::SaveBonusWinFirst() {
  SaveVerified("SaveBonusWinFirst",
               std::to_string(bonusFirst) + ";" + std::to_string(bonusWin) + ";" + std::to_string(totalWin));
}

void Modules::SaveGameGuide() { SaveVerified("SaveGameGuide", gameGuide); }
// The load strips spaces from this name and makes up a numbered one if nothing is left, without
// saving it; a made-up name lasts past the launch only once this runs.
void Modules::SaveNetworkNamePlay() { SaveVerified("NetworkNamePlay", namePlayOnline); }
void Modules::SaveNetworkNameRoom() { SaveVerified("NetworkNameRoom", nameRoomOnline); }
void Modules::SaveDataMissions() { SaveVerified("SaveDataMissions", dataMissionsUse); }
void Modules::SaveDataChallenge() { SaveVerified("SaveDataChallenge", dataChallengeUse); }
void Modules::SaveDataMissionsOld() { SaveVerified("SaveDataMissionsOld", dataMissionsOld); }
void Modules::SaveDataChallengeOld() { SaveVerified("SaveDataChallengeOld", dataChallengeOld); }
// This and the next four saves describe one track position. SaveRunTerrainPoint sets all five
// members before writing any, so they belong to the same point.
void Modules::SaveIndexTypeTerrain() { SaveVerified("SaveIndexTypeTerrain", indexTypeTerrain); }
void Modules::SaveIndexRunTerrain() { SaveVerified("SaveIndexRunTerrain", indexRunTerrain); }
void Modules::SavePointRunTerrain() { SaveVerified("SavePointRunTerrain", ThousandthsText(pointRunTerrain)); }
void Modules::SavePointHeroTerrain() { SaveVerified("SavePointHeroTerrain", ThousandthsText(pointHeroTerrain)); }
void Modules::SaveCodeRunTerrain() { SaveVerified("SaveCodeRunTerrain", listCodeTerrain); }

// Stores the current time as six plain integers, so a prefix "Gift" gives "GiftYear" to
// "GiftSecond". They bypass SaveVerified, and LoadOldDateTime must use the same words.
void Modules::SaveNewDateTime(std::string_view prefix) {
  engine::Engine* running = engine::Engine::TryGet();
  if (!running) {
    engine::Log::Error("reward clock saved with no engine running; nothing is written");
    return;
  }
  engine::LocalDateTime now = running->GetClock().Now();
  engine::PreferencesStore& store = running->Store();
  std::string key(prefix);
  const size_t base = key.size();
  const std::pair<const char*, int> parts[] = {{"Year", now.year},     {"Month", now.month},
                                               {"Day", now.day},       {"Hour", now.hour},
                                               {"Minute", now.minute}, {"Second", now.second}};
  for (const auto& [word, value] : parts) {
    // Cuts the key back to the prefix; otherwise the second part would land under "GiftYearMonth".
    key.resize(base);
    key += word;
    store.SetInt(key, value);
  }
  store.Save();
}

// Parts never saved are taken from the current time, so an unused prefix yields about now. With no
// engine running, the result is a default-constructed date.
engine::LocalDateTime Modules::LoadOldDateTime(std::string_view prefix) {
  engine::Engine* running = engine::Engine::TryGet();
  if (!running) {
    engine::Log::Error("reward clock read with no engine running");
    return {};
  }
  engine::LocalDateTime now = running->GetClock().Now();
  engine::PreferencesStore& store = running->Store();
  engine::LocalDateTime saved;
  std::string key(prefix);
  const size_t base = key.size();
  const std::pair<const char*, int*> parts[] = {{"Year", &saved.year},     {"Month", &saved.month},
                                                {"Day", &saved.day},       {"Hour", &saved.hour},
                                                {"Minute", &saved.minute}, {"Second", &saved.second}};
  // Matched to parts by index, so both arrays must keep the same order.
  const int fallbacks[] = {now.year, now.month, now.day, now.hour, now.minute, now.second};
  // Asking whether the key exists keeps a saved 0, such as the hour at midnight, from being
  // mistaken for a missing part.
  for (size_t i = 0; i < std::size(parts); ++i) {
    key.resize(base);
    key += parts[i].first;
    *parts[i].second = store.HasKey(key) ? store.GetInt(key) : fallbacks[i];
  }
  // Parts taken from today can meet saved ones in an impossible date (31 February); fold it.
  return saved.Normalized();
}

}  // namespace game
