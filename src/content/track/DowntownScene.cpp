// Downtown: an asphalt avenue with tram lines, road works and overhead signs between tall blocks.
#include "content/track/Palette.h"
#include "content/track/PieceTable.h"
#include "content/track/TrackScenes.h"

namespace game::track {

using namespace table;
using T = TypeItems;

// Builds a fresh scene on each call and returns it by value. The colours come first, then the
// segment designs, then the slots, which refer to the designs by code. The layout is all in these
// tables, so changing the track means editing entries rather than logic.
TrackSceneDesign DowntownScene() {
  TrackSceneDesign scene;
  scene.name = "Downtown";
  scene.style = SceneryStyle::Downtown;
  // Designated initialisers must keep the order in which SceneLook declares its fields: a swapped
  // pair does not compile, while an omitted field quietly takes its default.
  scene.look = SceneLook{
      .ground = Hex(0x4a4d55),
      .groundStripe = Hex(0xe9e4d0),
      .rail = Hex(0xa8adb5),
      .wall = Hex(0xc4c0b8),
      .wallTop = Hex(0x7c8089),
      .barrier = Hex(0xf4a62a),
      .barrierStripe = Hex(0x2b2b2b),
      .train = Hex(0xd8473d),
      .trainStripe = Hex(0xf5f1e6),
      .trainRoof = Hex(0x8e9199),
      .window = Hex(0xa9d6ea),
      .tunnel = Hex(0x5d6069),
      .buildings = {Hex(0x6f86a6), Hex(0xd9c6a5), Hex(0x9b6f8e), Hex(0x7aa39a), Hex(0xc7845a)},
      .sceneryAccent = Hex(0x3f8f4f),
  };
  // A piece's first number is its lane, -1, 0 or 1, and the second its place along the segment;
  // Tunnel has no lane. In DT04, Tunnel(8, 36) runs to 8 + 36 = 44, so its start and end picks sit
  // at 8 and 44 and have to move with it. Each Arc starts 7 before the Low in its lane, as with 23
  // and 30 in DT01, so shift the two together.
  scene.designs = {
      {"DT01", 50, true, 0, {},
       {Coins(0, 6, 30), Low(-1, 20), Arc(1, 23, 15), Low(1, 30), Pick(-1, 40, T::key), Instead(Coins(-1, 38, 5)),
        Pick(1, 44, T::missions)}},
      {"DT02", 50, true, 0, {},
       {Train(-1, 10, 32), Train(1, 10, 32), Coins(0, 4, 24), Pick(0, 30, T::magnet), Instead(Coins(0, 29, 3)),
        Coins(0, 34, 12)}},
      {"DT03", 50, true, 0, {},
       {High(0, 14), High(1, 14), Arc(-1, 7, 15), Low(-1, 14), Pick(-1, 28, T::challenge), Coins(0, 18, 14),
        High(-1, 36), Low(0, 36),
        Coins(1, 24, 10), Pick(1, 46, T::sneaker), Instead(Coins(1, 45, 3))}},
      {"DT04", 50, false, 0, {},
       {Tunnel(8, 36), Pick(0, 8, T::startTunner), Pick(0, 44, T::endTunner), Moving(-1, 20, 20),
        Coins(0, 10, 30), Arc(1, 23, 15), Low(1, 30), Pick(1, 46, T::challenge)}},
      {"DT05", 50, true, 0, {},
       {RampTrain(1, 10, 38), Train(0, 22, 26), Train(-1, 22, 26), Coins(1, 23, 24, kRoof),
        Coins(0, 24, 14, kRoof), Coins(-1, 4, 14), Pick(0, 40, T::xpoint, kRoof), Instead(Coins(0, 39, 3, kRoof))}},
      {"DT06", 50, true, 0, {},
       {Arc(0, 1, 15), Low(0, 8), High(-1, 16), Low(1, 16), High(0, 26), Low(-1, 34), High(1, 34), Low(0, 44),
        Coins(1, 20, 10), Coins(-1, 20, 10), Pick(0, 36, T::mysteryBox), Instead(Coins(0, 35, 3))}},
      {"DT07", 50, true, 0, {},
       {Moving(-1, 18, 22), Moving(0, 34, 14), Pick(0, 10, T::missions), Coins(1, 4, 12), Arc(1, 17, 15), Low(1, 24), Coins(1, 34, 10),
        Pick(1, 46, T::magnet), Instead(Coins(1, 45, 3))}},
      {"DT08", 50, true, 0, {},
       {Arc(-1, 13, 15), Low(-1, 20), Arc(0, 13, 15), Low(0, 20), High(1, 20), Coins(1, 24, 14),
        Pick(0, 40, T::missions), Pick(-1, 40, T::challenge), Pick(1, 44, T::trampoline)}},
      {"DT09", 50, true, 0, {},
       {RampTrain(0, 10, 34), Coins(0, 23, 18, kRoof), Pick(0, 40, T::key, kRoof), Low(-1, 30), High(1, 30),
        Coins(-1, 4, 20), Coins(1, 4, 20), Pick(1, 40, T::challenge), Pick(-1, 44, T::balloon), Instead(Coins(-1, 43, 3))}},
      // Mixed rows: a parked train beside barriers, a coming train beside barriers, rows to weave.
      {"DT10", 50, true, 0, {},
       {Train(0, 10, 22), RampTrain(-1, 10, 36), Coins(-1, 23, 20, kRoof), Coins(1, 6, 20), High(1, 40),
        Arc(0, 33, 15), Low(0, 40), Pick(1, 30, T::missions)}},
      {"DT11", 50, true, 0, {},
       {Arc(-1, 5, 15), Low(-1, 12), Moving(1, 31, 12), High(0, 20), Coins(0, 24, 14), Low(-1, 36),
        Coins(-1, 40, 6), Pick(0, 44, T::challenge)}},
      {"DT12", 50, true, 0, {},
       {High(-1, 10), Low(0, 10), Train(1, 8, 20), Coins(0, 14, 12), Low(-1, 30), High(0, 30), Low(1, 38),
        Coins(1, 30, 6), Pick(0, 42, T::missions)}},
  };
  // The twelve designs appear once each, in table order. These are plain strings, so a misspelt
  // code still compiles; renaming or removing a design means changing both lists.
  scene.slots = {"DT01", "DT02", "DT03", "DT04", "DT05", "DT06", "DT07", "DT08", "DT09", "DT10", "DT11", "DT12"};
  return scene;
}

}  // namespace game::track
