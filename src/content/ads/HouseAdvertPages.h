#pragma once
// The adverts of the scene: the controller over our house adverts, and the two pages those
// adverts are drawn on (the full-screen advert and the rewarded showcase), over every other page.
namespace engine {
class Engine;
}

namespace game {

class ADSController;

inline constexpr const char* kAdvertsName = "Adverts";

ADSController* BuildAdverts(engine::Engine& engine);

}  // namespace game
