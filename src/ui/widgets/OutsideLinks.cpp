/*
 * Builds the outside addresses from the settings, tells the boxes whether each can be offered, and
 * opens one through the device. The store address is composed from a base and the encoded
 * application id, while the privacy address is used as set.
 */
#include "ui/widgets/OutsideLinks.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/device/Device.h"
#include "state/StateSettings.h"

namespace game {

std::string PrivacyPolicyAddress(const engine::Settings& settings) { return settings.Get(kSettingPrivacyLink); }

bool PrivacyPolicyOffered() { return engine::Device::IsWebAddress(PrivacyPolicyAddress(StateSettings())); }

bool StorePageOffered() { return engine::Device::IsWebAddress(StoreDetailsAddress(StateSettings())); }

std::string StoreDetailsAddress(const engine::Settings& settings) {
  std::string address = settings.Get(kSettingStoreLink);
  // An unset address stays empty instead of turning into a bare "?id=..." that would look like a
  // set one.
  if (address.empty()) return address;
  std::string id = settings.Get(kSettingApplicationId, kDefaultApplicationId);
  // A base ending in "?lang=en" continues with "&id=", one without a query with "?id=".
  address += address.find('?') == std::string::npos ? '?' : '&';
  address += "id=";
  address += EncodeQueryValue(id);
  return address;
}

std::string EncodeQueryValue(std::string_view value) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(value.size());
  for (char c : value) {
    // char may be signed; without the cast, bytes above 127 could give negative indexes into kHex.
    const auto byte = static_cast<unsigned char>(c);
    const bool unreserved = (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') ||
                            (byte >= '0' && byte <= '9') || byte == '-' || byte == '.' || byte == '_' || byte == '~';
    if (unreserved) {
      out += c;
    } else {
      out += '%';
      // High half first, then low: '/' is 0x2F and becomes "%2F". A multi-byte UTF-8 letter is
      // escaped byte by byte.
      out += kHex[byte >> 4];
      out += kHex[byte & 0xF];
    }
  }
  return out;
}

bool OpenOutsideAddress(const std::string& address, const char* what, const char* settingName) {
  if (address.empty()) {
    engine::Log::Warningf("no %s address is set (setting \"%s\"); nothing is opened", what, settingName);
    return false;
  }
  engine::Engine* engine = engine::Engine::TryGet();
  // With no engine running this fails without a log line, unlike the other two failures.
  if (!engine) return false;
  // The device refuses anything but http and https and runs no shell.
  if (!engine->GetDevice().OpenUrl(address)) {
    engine::Log::Warningf("the %s address is not an http or https address; nothing is opened", what);
    return false;
  }
  return true;
}

}  // namespace game
