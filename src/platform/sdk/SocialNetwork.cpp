/*
 * Shares two pieces among social networks: the one-shot resume notice and the reading of service
 * errors.
 */
#include "platform/sdk/SocialNetwork.h"

#include <nlohmann/json.hpp>

namespace engine::sdk {

SocialNetwork::~SocialNetwork() = default;

void SocialNetwork::DeliverResume() {
  if (!resumed_) return;
  // Cleared before the call, so a NotifyResumed made inside the handler survives to the next
  // delivery.
  resumed_ = false;
  if (resume_) resume_();
}

std::string SocialErrorCode(const std::string& body, const std::string& fallback, std::string* message) {
  // Bad JSON throws nothing here; it parses to a non-object and ends in the fallback.
  const nlohmann::json answer = nlohmann::json::parse(body, nullptr, false);
  if (answer.is_object()) {
    auto error = answer.find("error");
    if (error != answer.end() && error->is_object()) {
      auto code = error->find("code");
      auto text = error->find("message");
      if (message && text != error->end() && text->is_string()) *message = text->get<std::string>();
      if (code != error->end() && code->is_string() && !code->get<std::string>().empty()) return code->get<std::string>();
    }
  }
  return fallback;
}

}  // namespace engine::sdk
