#pragma once
// The adverts of the scene: the controller over our house adverts, and the two pages those
// adverts are drawn on (the full-screen advert and the rewarded showcase), over every other page.
#include <functional>

namespace engine {
class Engine;
}

namespace game {

class ADSController;

inline constexpr const char* kAdvertsName = "Adverts";

ADSController* BuildAdverts(engine::Engine& engine);
// What the reward buttons call: the rewarded video of the adverts controller, when there is one.
void RequestRewardedVideo(bool autoShow, std::function<void(bool)> done);

}  // namespace game
