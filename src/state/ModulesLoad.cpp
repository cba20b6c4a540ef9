// The load at start-up: every saved value, read once per launch.
#include <algorithm>
#include <string>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Clock.h"
#include "platform/device/Device.h"
#include "platform/store/PreferencesStore.h"
#include "state/DeviceKey.h"
#include "state/LanguageChoice.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "state/SaveText.h"
#include "state/StateSettings.h"

namespace game {
namespace {

// The verified value of the key, or the fallback when it is missing or does not verify.
std::string ReadOr(const char* key, std::string_view fallback) {
  std::string value = SaveLoadData::LoadData(key, true);
  return value.empty() ? std::string(fallback) : value;
}

// A verified text that is not plain digits was not written by the game as a number: it reads as
// missing, like a value that does not verify, rather than as whatever its characters add up to.
int ReadIntOr(const char* key, std::string_view fallback) {
  std::string text = ReadOr(key, fallback);
  if (std::optional<int> number = ParseSavedNumber(text)) return *number;
  engine::Log::Warningf("saved value %s is not a number; using its default %.*s", key, static_cast<int>(fallback.size()),
                        fallback.data());
  return Modules::IntParseFast(fallback);
}

// A part of a saved list read as a number; a part that is not digits counts as missing.
std::optional<int> Piece(const std::vector<std::string>& pieces, size_t i) {
  return i < pieces.size() ? ParseSavedNumber(pieces[i]) : std::nullopt;
}

// The guard at start-up sets the key quietly; the load sets it again and says what it chose.
void UseDeviceKey(engine::Device& device, bool quiet = false) {
  std::string identifier = device.UniqueIdentifier();
  if (identifier.size() < kDeviceKeyLength) {
    // Too short to key the scrambler the same way on every launch: the kept fallback identifier is.
    if (!quiet)
      engine::Log::Warningf("device identifier has %zu characters (fewer than %zu); using the fallback identifier",
                            identifier.size(), kDeviceKeyLength);
    identifier = device.FallbackIdentifier();
  }
  if (identifier.empty()) {
    if (!quiet) engine::Log::Error("no usable device identifier; saved values stay under the built-in key");
    return;
  }
  SaveLoadData::SetKhoaBiMat(identifier.substr(0, kDeviceKeyLength));
}

// Fewer saved values than this failing together are single bad rows, treated one by one.
constexpr int kFewestForeignValues = 2;

// The verified values in the store that have both entries and a text (an empty text never verifies,
// under any key); stops at the first that verifies, so true means that none did.
bool NoSavedValueVerifies(engine::PreferencesStore& store, int& saved) {
  const std::vector<std::string> keys = store.Keys();
  saved = 0;
  for (const std::string& key : keys) {
    if (key.ends_with(SaveLoadData::kVerifySuffix)) continue;
    if (!std::binary_search(keys.begin(), keys.end(), key + std::string(SaveLoadData::kVerifySuffix))) continue;
    if (store.GetString(key).empty()) continue;
    ++saved;
    if (!SaveLoadData::LoadData(key, true).empty()) return false;
  }
  return true;
}

// The start-up language choice; true when the device language chose one (the choice and the
// settings must then be saved, once the settings are loaded).
bool ChooseLanguage(engine::Device& device) {
  StartLanguageInput input;
  input.deviceLanguage = device.Language();
  input.autoCheckLang = ReadIntOr("SaveCheckLanguage", "1");
  input.savedSetLanguage = SaveLoadData::LoadData("SaveSetLanguage", true);
  input.indexLanguage = Modules::indexLanguage;
  input.forcedCode = StateSettings().Get(kSettingLanguage);
  StartLanguage chosen = ChooseStartLanguage(input);
  Modules::indexLanguage = chosen.indexLanguage;
  Modules::autoCheckLang = chosen.autoCheckLang;
  if (chosen.saveChoice) Modules::SaveCheckLanguage();
  Modules::fbName = PlayerNameAfterLanguage(Modules::fbName, Modules::indexLanguage);
  return chosen.saveChoice;
}

void LoadDataVersion(engine::PreferencesStore& store) {
  if (store.GetInt("SaveVersionCode", 0) == Modules::versionCode) return;
  store.SetInt("SaveVersionCode", Modules::versionCode);
  store.Save();
  // A track position saved by another version is discarded; the hero's ground height is kept.
  SaveLoadData::DeleteVar("SaveIndexTypeTerrain");
  SaveLoadData::DeleteVar("SaveIndexRunTerrain");
  SaveLoadData::DeleteVar("SavePointRunTerrain");
  SaveLoadData::DeleteVar("SaveCodeRunTerrain");
}

void LoadNewDay(const engine::LocalDateTime& today) {
  std::vector<std::string> pieces = SplitSaveList(ReadOr("SaveOldDay", "1;1;2000"));
  bool sameDay = false;
  if (pieces.size() >= 3) {
    sameDay = Piece(pieces, 0) == today.day && Piece(pieces, 1) == today.month && Piece(pieces, 2) == today.year;
  } else {
    engine::Log::Warningf("saved day has %zu parts instead of 3; counting today as a new day", pieces.size());
  }
  if (sameDay) {
    Modules::newMissions = false;
    Modules::newChallenge = false;
    return;
  }
  Modules::newMissions = true;
  Modules::newChallenge = true;
  SaveLoadData::SaveData("SaveOldDay",
                         std::to_string(today.day) + ";" + std::to_string(today.month) + ";" + std::to_string(today.year),
                         true);
  Modules::coinMaxInvite = 5000;
  Modules::SaveCheckInviteFB();
}

// The saved name with every space removed, or prefix and a number 0 to 999.
std::string OnlineName(const char* key, const char* prefix, engine::Random& random) {
  std::string name = SaveLoadData::LoadData(key, true);
  name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
  if (name.empty()) name = prefix + std::to_string(random.Range(0, 1000));
  return name;
}

void LoadBonusWinFirst() {
  std::vector<std::string> pieces = SplitSaveList(ReadOr("SaveBonusWinFirst", "0;0;0"));
  if (pieces.size() < 3)
    engine::Log::Warningf("saved gift and race counters have %zu parts instead of 3; the missing ones are 0",
                          pieces.size());
  Modules::bonusFirst = Piece(pieces, 0).value_or(0);
  Modules::bonusWin = Piece(pieces, 1).value_or(0);
  Modules::totalWin = Piece(pieces, 2).value_or(0);
}

}  // namespace

void Modules::GuardSavedProgress() {
  engine::Engine* running = engine::Engine::TryGet();
  if (!running) return;
  engine::PreferencesStore& store = running->Store();
  // A lost device-id file was derived again; the saves may still be keyed by the earlier derivation.
  KeepEarlierIdentifierOfSaves(running->GetDevice(), store);
  UseDeviceKey(running->GetDevice(), true);
  if (store.IsInMemory()) return;
  int saved = 0;
  if (!NoSavedValueVerifies(store, saved) || saved < kFewestForeignValues) return;
  // Loading the defaults and saving them would write over every value of the player's progress.
  engine::Log::Errorf("none of the %d saved values in %s matches this device's key (the device-id file or the "
                      "save.alphabet setting changed): they are left as they are and progress of this session will "
                      "not be kept",
                      saved, store.FilePath().c_str());
  store.KeepInMemory();
}

void Modules::LoadDataSave() {
  engine::Engine* running = engine::Engine::TryGet();
  if (!running) {
    engine::Log::Error("saved values loaded with no engine running; the defaults stay");
    return;
  }
  engine::Device& device = running->GetDevice();

  UseDeviceKey(device);

  totalScore = static_cast<float>(ReadIntOr("SaveScore", std::to_string(engine::RoundToInt64(totalScore))));

  totalCoin = ReadIntOr("SaveCoin", "0");
  totalKey = ReadIntOr("SaveKey", "0");
  totalSkis = ReadIntOr("SaveSkis", "5");
  totalHeadStart = ReadIntOr("SaveHeadStart", "3");
  totalScoreBooster = ReadIntOr("SaveScoreBooster", "0");

  codeHeroUse = ReadOr("SaveBodyHero", "001");
  codeSkisUse = ReadOr("SaveSkisHero", "001");

  levelUpgradeRocket = ReadIntOr("SaveLevelRocket", "0");
  levelUpgradePower = ReadIntOr("SaveLevelPower", "0");
  levelUpgradeMagnet = ReadIntOr("SaveLevelMagnet", "0");
  levelUpgradeXPoint = ReadIntOr("SaveLevelXPoint", "0");
  levelUpgradeCable = ReadIntOr("SaveLevelCable", "0");
  levelUpgradeSkis = ReadIntOr("SaveLevelSkis", "0");

  listHeroUnlock = SplitSaveList(ReadOr("SaveHeroUnlock", "001"));
  listSkisUnlock = SplitSaveList(ReadOr("SaveSkisUnlock", "001"));

  bonusFacebook = ReadOr("SaveBonusFacebook", "No");

  bool saveSettings = ChooseLanguage(device);

  volumeBackground = ReadIntOr("SaveSetVolumeBG", "1");
  volumeAction = ReadIntOr("SaveSetVolumeAT", "1");
  reducedEffect = ReadIntOr("SaveReducedEffect", "0");
  valueSensitivity = ReadIntOr("SaveSensitivity", "60");
  countryEnemy = ReadIntOr("SaveCountryEnemy", "1");
  curvedWorld = ReadIntOr("SaveCurvedWorld", "1");
  allowReminders = ReadIntOr("SaveAllowReminders", "1") == 0 ? 0 : 1;
  allowLocation = ReadIntOr("SaveAllowLocation", "0") == 1 ? 1 : 0;
  reducedMotion = ReadIntOr("SaveReducedMotion", "0") == 1 ? 1 : 0;
  colorSafe = ReadIntOr("SaveColorSafe", "0") == 1 ? 1 : 0;
  device.SetLocationEnabledByUser(allowLocation == 1);
  clickRate = ReadIntOr("SaveRateGame", "0");
  coinMaxInvite = ReadIntOr("SaveCheckInviteFB", "5000");
  // The language chosen from the device is saved with the settings only now that they are loaded;
  // saving earlier would write the class defaults over the player's settings.
  if (saveSettings) SaveSettingValue();

  LoadDataVersion(running->Store());

  indexTypeTerrain = ReadIntOr("SaveIndexTypeTerrain", "0");
  indexRunTerrain = ReadIntOr("SaveIndexRunTerrain", "0");
  pointRunTerrain = ParseThousandths(ReadOr("SavePointRunTerrain", "0"));
  pointHeroTerrain = ParseThousandths(ReadOr("SavePointHeroTerrain", "0"));
  listCodeTerrain = SaveLoadData::LoadData("SaveCodeRunTerrain", true);

  gameGuide = ReadOr("SaveGameGuide", "YES");

  LoadNewDay(running->GetClock().Now());

  dataMissionsUse = SaveLoadData::LoadData("SaveDataMissions", true);
  dataChallengeUse = SaveLoadData::LoadData("SaveDataChallenge", true);
  dataMissionsOld = SaveLoadData::LoadData("SaveDataMissionsOld", true);
  dataChallengeOld = SaveLoadData::LoadData("SaveDataChallengeOld", true);

  namePlayOnline = OnlineName("NetworkNamePlay", "Play", running->Rand());
  nameRoomOnline = OnlineName("NetworkNameRoom", "Room", running->Rand());

  LoadBonusWinFirst();
}

}  // namespace game
