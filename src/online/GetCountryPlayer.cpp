/*
 * Settles the stored country in two stages. Awake first makes sure a value is stored, taken from
 * the device language if need be, and then tries to locate the player. The routine waits for a
 * position, asks the geocoding service and overwrites the stored code if the answer holds a fit
 * one; a failure on the way leaves it alone. The flag locating_ spans the whole run and admits one
 * at a time.
 */
#include "online/GetCountryPlayer.h"

#include "online/GeocodeExchange.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/net/WaitRequest.h"
#include "platform/net/WebSystem.h"
#include "state/CountryCode.h"
#include "state/SaveLoadData.h"

namespace game {
namespace {

constexpr int kLocationWaits = 20;  // one-second waits for a first fix
constexpr const char* kNoCountry = "Null";

}  // namespace

void GetCountryPlayer::BindMethods(engine::MethodTable& table) {
  table.Bind<&GetCountryPlayer::StartLocating>("StartLocating");
}

// The game:: qualifier is needed: the bare name would find this member again and recurse without
// end.
const char* GetCountryPlayer::ToCountryCode(engine::SystemLanguage language) { return game::ToCountryCode(language); }

void GetCountryPlayer::Awake() {
  // The fallback goes first, so a value is stored even when locating is refused or fails.
  KeepLanguageFallback();
  StartLocating();
}

void GetCountryPlayer::OnDestroy() {
  // A component destroyed in the middle of a run may never reach the routine's own StopLocation,
  // so the device is told here.
  if (!locating_) return;
  locating_ = false;
  // The engine itself may be gone at this point, so its absence is allowed for.
  if (engine::Engine* engine = engine::Engine::TryGet()) engine->GetDevice().StopLocation();
}

void GetCountryPlayer::KeepLanguageFallback() {
  const std::string stored = SaveLoadData::LoadData(nameVarCodeCountry, true);
  // "Null" counts as nothing stored, so after an unknown language the fallback is tried again at
  // the next Awake.
  if (!stored.empty() && stored != kNoCountry) return;
  SaveLoadData::SaveData(nameVarCodeCountry, ToCountryCode(engine::Engine::Get().GetDevice().Language()), true);
}

void GetCountryPlayer::StartLocating() {
  // The method can also be called by name, and a call during a run is ignored.
  if (locating_) return;
  engine::Engine& engine = engine::Engine::Get();
  if (!engine.GetDevice().LocationEnabledByUser()) return;
  // Tested before location is switched on, as a position would be of no use without a service to
  // ask.
  if (engine.GetSettings().Get(kSettingGeocodeServer).empty()) {
    engine::Log::Info("country: no geocoding service is set (geocode.server); the country stays as it is");
    return;
  }
  // Set before the start: if the routine ran to its end at once, the other order would leave the
  // flag true for good.
  locating_ = true;
  StartRoutine(LocationRoutine());
}

engine::Routine GetCountryPlayer::LocationRoutine() {
  engine::Engine& engine = engine::Engine::Get();
  engine::Device& device = engine.GetDevice();
  device.StartLocation();
  // A budget of 0 counts as a time-out whatever the status is by then, so the position has to come
  // within the first 19 waits.
  int budget = kLocationWaits;
  // The wait also ends early when the status changes or the player withdraws location.
  while (device.GetLocationStatus() == engine::LocationStatus::Initializing && budget >= 1 &&
         device.LocationEnabledByUser()) {
    // Real seconds keep a paused or slowed game from stretching the wait.
    co_await engine::WaitRealSeconds{1};
    --budget;
  }
  const engine::LocationStatus status = device.GetLocationStatus();
  // The player may have switched location off again while the service was looking.
  if (budget < 1 || status != engine::LocationStatus::Running || !device.LocationEnabledByUser()) {
    device.StopLocation();
    engine::Log::Infof("country: %s; the country stays as it is",
                       !device.LocationEnabledByUser() ? "location is no longer allowed"
                       : budget < 1                    ? "the location service found no position in time"
                                                       : "no location from the device");
    // Each way out of the routine clears the flag, or StartLocating would ignore later calls.
    locating_ = false;
    co_return;
  }
  const engine::LocationFix fix = device.LastLocationFix();
  // The fix has been copied, so the service can stop before the web request, which no longer needs
  // it.
  device.StopLocation();

  const engine::Settings& settings = engine.GetSettings();
  const std::string base = settings.Get(kSettingGeocodeServer);
  engine::Log::Infof("country: asking %s", GeocodeAddressForLog(base, fix).c_str());
  // The transport's time-out ends a stalled service; the cap refuses an oversized answer unread.
  engine::net::WebRequestHandle request = engine::net::Get(GeocodeAddress(base, fix, settings.Get(kSettingGeocodeKey)),
                                                           {.timeoutSeconds = 0, .maxBodyBytes = kGeocodeAnswerCap});
  co_await engine::net::WaitRequest{request};
  if (request->Failed())
    engine::Log::Warningf("country: no answer from the geocoding service (%s); the country stays as it is",
                          request->Error().c_str());
  else
    StoreFoundCode(request->Body());
  locating_ = false;
}

void GetCountryPlayer::StoreFoundCode(const std::string& body) {
  const GeocodeCountry country = CountryFromGeocodeAnswer(body);
  if (country.code.empty()) {
    engine::Log::Warningf("country: %s; the country stays as it is", country.problem.c_str());
    return;
  }
  // The code comes from outside and may even be another component's short name, so it must pass
  // this test before it replaces the stored one.
  if (!IsStorableCountryCode(country.code)) {
    engine::Log::Warning("country: the answer's code is not a country code; the country stays as it is");
    return;
  }
  // Goes under the same name as the language fallback; KeepLanguageFallback finds it at later
  // starts and leaves it alone.
  SaveLoadData::SaveData(nameVarCodeCountry, country.code, true);
  engine::Log::Infof("country: %s, from the device's location", country.code.c_str());
}

}  // namespace game
