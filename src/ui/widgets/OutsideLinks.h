#pragma once
// The outside pages the settings and rating boxes open: the privacy policy and the application
// store's details page of this game. Both addresses are settings with no built-in value; an unset
// one opens nothing.
#include <string>
#include <string_view>

#include "platform/core/Settings.h"

namespace game {

inline constexpr const char* kSettingPrivacyLink = "links.privacy";
inline constexpr const char* kSettingStoreLink = "links.store";
inline constexpr const char* kSettingApplicationId = "app.id";
inline constexpr const char* kDefaultApplicationId = "org.plimbury.game";

// The privacy-policy address, or empty when none is set.
std::string PrivacyPolicyAddress(const engine::Settings& settings);
// The store's details address followed by the application's identifier as the query value "id"
// (percent-encoded, joined with '&' when the address already has a query), or empty when no store
// address is set.
std::string StoreDetailsAddress(const engine::Settings& settings);
// Whether the install names a page of that kind that can be opened (an http or https address):
// the boxes offer no button that would open nothing.
bool PrivacyPolicyOffered();
bool StorePageOffered();
// Percent-encodes everything but the unreserved characters of an address.
std::string EncodeQueryValue(std::string_view value);

// Opens the address through the device (http and https only); logs and does nothing when empty.
// `what` names the page in the log line.
bool OpenOutsideAddress(const std::string& address, const char* what, const char* settingName);

}  // namespace game
