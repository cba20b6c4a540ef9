/*
 * Builds server addresses, restores the default state and derives the values a run needs from the
 * static members: power-up durations, physics step counts, coin pitch and continue cost. The item
 * model functions work as a set: one copies a template onto a hero's bone under a chosen name, and
 * the others find it again by that name to destroy or hide it. The members are shared by the whole
 * process and have no locking here, so a result depends on what was last written to them.
 */
#include "state/Modules.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "state/ItemAddHero.h"
#include "state/RunHooks.h"
#include "state/SaveLoadData.h"
#include "state/StateSettings.h"

namespace game {
namespace {

// Puts exactly one slash between base and path when the base lacks it: "host/api" and "host/api/"
// both give "host/api/GetMissions.php" for "GetMissions.php". An empty base yields the path alone,
// without a leading slash. The base is taken by value because it is edited in place.
std::string JoinBase(std::string base, std::string_view path) {
  if (!base.empty() && base.back() != '/') base.push_back('/');
  base.append(path);
  return base;
}

}  // namespace

// The setting is read on each call, so a link stored earlier keeps its old base until it is built
// again. The defaults in the field list call this too, which means it can run during static
// initialisation, before main.
std::string ScoreServerLink(std::string_view path) {
  return JoinBase(StateSettings().Get(kSettingScoreServer, kDefaultScoreServer), path);
}

// Works like ScoreServerLink but on a separate setting, so the icon and link-change addresses can
// move to another host without touching the score requests.
std::string PromotionServerLink(std::string_view path) {
  return JoinBase(StateSettings().Get(kSettingPromotionServer, kDefaultPromotionServer), path);
}

// The field list expands to one assignment per member, and each default expression is evaluated
// afresh, so the link members pick up the server settings as they are now.
void ResetModules() {
#define GAME_RESET_MODULES_FIELD(type, name, value) Modules::name = value;
  GAME_MODULES_FIELDS(GAME_RESET_MODULES_FIELD)
#undef GAME_RESET_MODULES_FIELD
  SaveLoadData::Reset();
  // The hooks are not part of the field list, so the assignments above leave them alone and they
  // need their own call.
  RunHooks::Clear();
}

// LoadDataGame::Awake calls this at start-up, replacing the links made by the field defaults. The
// paths are written out both here and in those defaults, so change them together, or a link will
// differ between a reset and a launch.
void Modules::RefreshServerLinks() {
  linkPost = ScoreServerLink("PostScoreQZ.php");
  linkGet = ScoreServerLink("GetScoreQZ.php");
  linkGetCountry = ScoreServerLink("GetScoreCountryQZ.php");
  linkGetDataMultiplayer = ScoreServerLink("GetDataMultiplayerQZ.php");
  linkGetMissions = ScoreServerLink("GetMissions.php");
  linkGetChallenge = ScoreServerLink("GetChallenge.php");
  linkIconGame = PromotionServerLink("Others/Icons/IconKorrimble.png");
  linkChange = PromotionServerLink("Others/ChangeLink.php");
}

// Picks the base range and upgrade level of the kind, then moves both ends by timeAddPerLevel
// seconds per level. With the defaults, a magnet at level 4 goes from 5 to 10 seconds to 17 to 22.
FloatRange Modules::GetTimeItemUse(TypeItems type) {
  FloatRange range = timeUseSkis;
  int level = levelUpgradeSkis;
  switch (type) {
    // The comma operator keeps both assignments under one case, so a range is never paired with
    // another item's level.
    case TypeItems::sneaker: range = timeUsePower, level = levelUpgradePower; break;
    case TypeItems::magnet: range = timeUseMagnet, level = levelUpgradeMagnet; break;
    case TypeItems::jetpack: range = timeUseRocket, level = levelUpgradeRocket; break;
    case TypeItems::xpoint: range = timeUseXPoint, level = levelUpgradeXPoint; break;
    case TypeItems::hoverbike: range = timeUseCable, level = levelUpgradeCable; break;
    default: break;  // every other kind lasts as long as the hoverboard
  }
  // The same amount goes on both ends, so upgrades lengthen the effect without widening its random
  // spread.
  float added = timeAddPerLevel * static_cast<float>(level);
  return FloatRange(range.x + added, range.y + added);
}

// Counts in whole microseconds and rounds a partial step up. At a step of 20000 us, 10 seconds
// give 500 steps; at 16667 us the division gives 599 with a remainder, so the result is 600.
int Modules::SecondsToTimePerFrame(int seconds) {
  // Whole microseconds: the float step 0.02f is 0.0199999995…, and dividing by it in double would
  // give one step too many for every whole second.
  constexpr int64_t kDefaultStepMicros = 20000;
  // This step stays in use when no engine is running, so durations can be counted without one.
  int64_t stepMicros = kDefaultStepMicros;
  if (engine::Engine* running = engine::Engine::TryGet())
    stepMicros = engine::RoundToInt64(static_cast<double>(running->Time().fixedDeltaTime) * 1e6);
  // A step that rounds to 0 us would divide by zero below, and a negative one would turn the count
  // negative, so both fall back to the default after logging.
  if (stepMicros <= 0) {
    engine::Log::Errorf("physics step of %lld us cannot count durations; using 0.02 s",
                        static_cast<long long>(stepMicros));
    stepMicros = kDefaultStepMicros;
  }
  // Widened before multiplying, because from 2148 seconds on the product no longer fits a 32-bit
  // int.
  int64_t micros = static_cast<int64_t>(seconds) * 1000000;
  int64_t steps = micros / stepMicros;
  if (micros % stepMicros > 0) ++steps;  // round up; negative durations round towards zero too
  // Very small steps can exceed an int: 3000 seconds at 1 us are 3000000000 steps, which become
  // the largest int instead of wrapping in the cast.
  return static_cast<int>(std::clamp<int64_t>(steps, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Shifts the value one decimal place per character and adds the next digit, so "207" runs through
// 2, 20 and 207. Empty text gives 0. A sign is not recognised: '-' lies 3 below '0', so "-5"
// becomes -3 * 10 + 5 = -25.
int Modules::IntParseFast(std::string_view text) {
  // Unsigned arithmetic wraps instead of overflowing, so long or odd texts give a meaningless
  // number rather than undefined behaviour.
  uint32_t value = 0;
  for (char c : text) value = value * 10u + static_cast<uint32_t>(static_cast<int>(c) - '0');
  return static_cast<int>(value);
}

// Returns null when the template, its ItemAddHero, the placement for codeHero or the named bone is
// missing. All of these are checked before the copy is made, so a failed call leaves no stray
// object in the scene. The name given here is the one RemoveModelUseItem and HideModelUseItem must
// be called with later.
engine::GameObject* Modules::SetModelUseItem(engine::Transform& hero, std::string_view codeHero,
                                             const engine::GameObject* itemTemplate, std::string name,
                                             bool useScale) {
  if (!itemTemplate) return nullptr;
  const auto* placements = itemTemplate->GetComponent<ItemAddHero>();
  const SetupItemBody* setup = placements ? placements->FindSetup(codeHero) : nullptr;
  if (!setup) return nullptr;
  engine::GameObject* bone = hero.Owner().FindDescendant(setup->nameBoneAdd);
  if (!bone) return nullptr;

  engine::GameObject* copy = engine::Engine::Get().Instantiate(*itemTemplate);
  engine::Transform& placed = copy->GetTransform();
  placed.SetPosition(bone->GetTransform().Position());
  placed.SetRotation(engine::Quaternion(1, 0, 0, 0));
  copy->SetName(std::move(name));
  placed.SetParent(&bone->GetTransform(), true);
  // Local values are relative to the parent, so the placement's point and angle have to be written
  // after the copy is attached to the bone.
  placed.SetLocalPosition(setup->localPoint);
  placed.SetLocalRotation(engine::EulerDegrees(setup->localAngle));
  // Multiplies the scale the copy has at this point rather than replacing it, so the template's
  // own size still counts.
  if (useScale) placed.SetLocalScale(placed.LocalScale() * setup->localScale);
  return copy;
}

// Destroys one matching object per call and does nothing when there is no match.
void Modules::RemoveModelUseItem(engine::Transform& hero, std::string_view name) {
  if (engine::GameObject* found = hero.Owner().FindDescendant(name)) engine::Engine::Get().Destroy(found);
}

// Keeps the object alive, unlike RemoveModelUseItem, and returns it so that the caller can show it
// again; null means no match.
engine::GameObject* Modules::HideModelUseItem(engine::Transform& hero, std::string_view name) {
  engine::GameObject* found = hero.Owner().FindDescendant(name);
  if (found) found->SetActive(false);
  return found;
}

// Sets the object first and then recurses through its children, so the whole subtree ends up on
// one layer. Without includeChildren the children keep theirs.
void Modules::SetLayer(engine::GameObject& object, std::string_view layerName, bool includeChildren) {
  int layer = engine::Engine::Get().LayerIndex(layerName);
  object.SetLayer(layer);
  if (!includeChildren) return;
  for (size_t i = 0; i < object.ChildCount(); ++i) SetLayer(*object.GetChild(i), layerName, true);
}

// Does nothing while no main page is published or it has no MainCamera. The message carries no
// value, so valueSensitivity must be set before this call.
void Modules::UpdateValueSensitivity() {
  engine::GameObject* page = containMainGame.Get();
  engine::GameObject* camera = page ? page->Find("MainCamera") : nullptr;
  if (camera) camera->SendMessage("UpdateValueSensitivity");
}

// A sensitivity of 50 is neutral, and every 5 points shift the distance by 1 the other way: the
// default 60 gives -2, 0 gives 10 and 100 gives -10. Dividing by 10.0 keeps the fraction for the
// rounding.
int Modules::SensitivitySwipeOffset() {
  return engine::RoundToInt(2.0 * (50 - valueSensitivity) / 10.0);
}

// Coins less than half a second apart climb by numChangePith up to the maximum: with the defaults
// 0.75, 0.79, 0.83, 0.87, 0.91, 0.95 and then 0.95 again. A longer gap starts over at the minimum.
// The silence check reads oldTimePlayCoin, which this method does not update, and a silent coin
// leaves the ramp and its clock unchanged.
float Modules::NextCoinPitch(double now) {
  if (now - oldTimePlayCoin < 0.1) return -1;  // chained too fast: this coin stays silent
  // An oldTime of 0 stands for no coin yet. Without that test, a first coin within the first half
  // second of engine time would carry on from pitchCoin's default, which is already the maximum.
  if (oldTime == 0 || now - oldTime >= 0.5)
    pitchCoin = minPitchCoin;
  else
    pitchCoin = std::min(pitchCoin + numChangePith, maxPitchCoin);
  oldTime = now;
  return pitchCoin;
}

// The price doubles with each continue bought in the run: 1 key at a count of 0, then 2, 4 and 8
// at a count of 3. Zero and negative counts both cost 1.
long long Modules::ContinueCost() {
  // 2^62 keys is beyond any wallet; saturating keeps the shift defined for any count.
  if (timeSaveMe <= 0) return 1;
  // The 1LL makes this a 64-bit shift; a plain int 1 could not hold the results for counts from 31
  // upwards.
  return timeSaveMe >= 62 ? (1LL << 62) : (1LL << timeSaveMe);
}

}  // namespace game
