#pragma once
// The player's country, kept under "CodeCountry" for the score posts and the country board.
// At creation it stores the device language's code when no country is kept yet; then, when the
// player has allowed location in the settings, it asks the device where it is and the geocoding
// service which country that is, and keeps the answer's code.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/device/Device.h"
#include "state/CountryCode.h"

namespace game {

class GetCountryPlayer final : public engine::Component {
  ENGINE_COMPONENT(GetCountryPlayer)
 public:
  static void BindMethods(engine::MethodTable& table);

  // The save key of the code.
  std::string nameVarCodeCountry = "CodeCountry";

  // The language table's code for a device language; "Null" for one the table does not hold.
  static const char* ToCountryCode(engine::SystemLanguage language);

  void Awake() override;
  // A routine cut short (the scene is left) still stops the location service.
  void OnDestroy() override;
  // Runs the location routine unless one runs already or location is not allowed (the settings
  // box calls it when the player allows location).
  void StartLocating();
  bool Locating() const { return locating_; }

 private:
  void KeepLanguageFallback();
  engine::Routine LocationRoutine();
  void StoreFoundCode(const std::string& body);

  bool locating_ = false;
};

}  // namespace game
