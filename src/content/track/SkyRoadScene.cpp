// The bonus road: a glowing road of tiles high above the clouds, rich in coins, ending in reward
// boxes across every lane. Long enough (9 slots) for the rewind, the turn and the run to the boxes.
#include "content/track/Palette.h"
#include "content/track/PieceTable.h"
#include "content/track/TrackScenes.h"

namespace game::track {

using namespace table;

TrackSceneDesign SkyRoadScene() {
  TrackSceneDesign scene;
  scene.name = "SkyRoad";
  scene.bonus = true;
  scene.style = SceneryStyle::SkyRoad;
  scene.look = SceneLook{
      .ground = Hex(0x6c5ce7),
      .groundStripe = Hex(0xffeaa7),
      .rail = Hex(0xa29bfe),
      .wall = Hex(0xdfe6e9),
      .wallTop = Hex(0xfd79a8),
      .barrier = Hex(0xffffff),
      .barrierStripe = Hex(0xfd79a8),
      .train = Hex(0x0984e3),
      .trainStripe = Hex(0xffffff),
      .trainRoof = Hex(0x74b9ff),
      .window = Hex(0xffffff),
      .tunnel = Hex(0x81ecec),
      .buildings = {Hex(0xffffff), Hex(0xf5f6fa), Hex(0xdfe6e9)},
      .sceneryAccent = Hex(0xfdcb6e),
  };
  scene.designs = {
      {"BN01", 50, true, 0, {}, {Coins(-1, 4, 44), Coins(0, 4, 44), Coins(1, 4, 44)}},
      {"BN02", 50, true, 0, {},
       {Arc(-1, 6, 18, 5), Coins(0, 4, 44), Arc(1, 26, 18, 5), Coins(-1, 28, 18), Coins(1, 4, 18)}},
      {"BN03", 50, true, 0, {},
       {Coins(0, 4, 10), Coins(1, 16, 10), Coins(0, 28, 8), Coins(-1, 38, 10), Coins(-1, 4, 8), Arc(1, 30, 16, 5)}},
      {"BN04", 50, true, 0, {},
       {Coins(-1, 4, 20), Arc(0, 4, 20, 5), Coins(1, 4, 20), Arc(-1, 28, 18, 5), Coins(0, 28, 18),
        Arc(1, 28, 18, 5)}},
      {"BN05", 50, true, 0, {},
       {Coins(-1, 4, 20), Coins(0, 4, 20), Coins(1, 4, 20), BonusBox(-1, 32), BonusBox(0, 32), BonusBox(1, 32)}},
  };
  scene.slots = {"BN01", "BN02", "BN03", "BN02", "BN04", "BN03", "BN01", "BN04", "BN05"};
  return scene;
}

}  // namespace game::track
