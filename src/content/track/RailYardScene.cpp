// The rail yard: gravel, three tracks, freight trains and signal gantries. Scene 0: its first four
// slots are what a fresh install's menu shows and what the tutorial loops over, so they hold no tunnel.
#include "content/track/Palette.h"
#include "content/track/PieceTable.h"
#include "content/track/TrackScenes.h"

namespace game::track {

using namespace table;
using T = TypeItems;

// Fills a TrackSceneDesign with the rail yard's name, style, colours and twelve segment tables,
// and returns it by value. No objects are made here: the segment builder reads each table from
// first row to last, so the order of the rows matters as much as their numbers. Distances run from
// the segment's near end, and every piece here ends before the length given after the code. The
// slots then refer to the designs by code.
TrackSceneDesign RailYardScene() {
  TrackSceneDesign scene;
  scene.name = "RailYard";
  // The style decides more than looks: with RailYard the builder lays one solid ground with side
  // walls instead of loose tiles, and the fence lamps stand 3.74 up.
  scene.style = SceneryStyle::RailYard;
  scene.look = SceneLook{
      .ground = Hex(0x8a7f70),
      .groundStripe = Hex(0x6e6356),
      .rail = Hex(0x9aa3ad),
      .wall = Hex(0xb7b1a6),
      .wallTop = Hex(0x8f887c),
      .barrier = Hex(0xe8e4da),
      .barrierStripe = Hex(0xd9412b),
      .train = Hex(0x2f6f9f),
      .trainStripe = Hex(0xf2c14e),
      .trainRoof = Hex(0x56606b),
      .window = Hex(0xcfe8f5),
      .tunnel = Hex(0x6b5a4a),
      .buildings = {Hex(0xa45a3c), Hex(0x7d8f69), Hex(0xc9a66b), Hex(0x8c6d5a)},
      .sceneryAccent = Hex(0x3b3b3b),
  };
  // Arcs start 7 before their barrier: Arc(-1, 31, 15) peaks at 31 + 7.5 = 38.5, the middle of
  // Low(-1, 38). Roof coins start beyond the ramp: RampTrain(-1, 10, 38) climbs from 10 to 22 and
  // its roof runs from 22 to 48, so its coins lie from 23 to 45. An Instead row goes straight
  // after its pick-up, since a plain coin row between them would break the link.
  scene.designs = {
      {"RY01", 50, true, 0, {},
       {Coins(0, 8, 20), Pick(-1, 16, T::challenge), Arc(-1, 31, 15), Low(-1, 38), Coins(1, 26, 20), Pick(0, 44, T::key),
        Instead(Coins(0, 42, 5))}},
      {"RY02", 50, true, 0, {},
       {Arc(0, 5, 15), Low(0, 12), High(1, 12), Coins(1, 15, 10), Coins(-1, 4, 25), High(-1, 34), Low(1, 34),
        Coins(0, 27, 16), Pick(0, 46, T::magnet), Instead(Coins(0, 45, 3)), Pick(-1, 44, T::key),
        Instead(Coins(-1, 43, 3))}},
      {"RY03", 50, true, 0, {},
       {RampTrain(-1, 10, 38), Coins(-1, 23, 22, kRoof), Train(1, 14, 30), Coins(0, 6, 20),
        Pick(0, 30, T::sneaker), Instead(Coins(0, 29, 3)), Coins(0, 34, 12)}},
      {"RY04", 50, true, 0, {},
       {Moving(1, 22, 24), Arc(0, 13, 15), Low(0, 20), Pick(0, 36, T::challenge), Coins(-1, 6, 34), Pick(-1, 45, T::mysteryBox),
        Instead(Coins(-1, 44, 3))}},
      {"RY05", 60, false, 0, {},
       {Tunnel(10, 40), Pick(0, 10, T::startTunner), Pick(0, 50, T::endTunner), Train(0, 16, 26),
        Coins(-1, 8, 40), Arc(1, 19, 15), Low(1, 26), Coins(1, 38, 14), Pick(-1, 53, T::challenge)}},
      {"RY06", 50, true, 0, {},
       {RampTrain(0, 10, 38), Train(-1, 22, 26), Train(1, 22, 26), Coins(0, 23, 24, kRoof), Coins(-1, 4, 14),
        Coins(1, 4, 14), Pick(-1, 34, T::jetpack, kRoof), Instead(Coins(-1, 33, 4, kRoof))}},
      {"RY07", 50, true, 0, {},
       {Low(-1, 6), High(0, 14), Low(1, 22), High(-1, 30), Low(0, 38), High(1, 44), Coins(0, 3, 8),
        Coins(1, 9, 10), Coins(0, 24, 10), Coins(-1, 36, 10), Pick(1, 32, T::xpoint), Instead(Coins(1, 31, 3)),
        Pick(-1, 20, T::key), Instead(Coins(-1, 19, 3))}},
      {"RY08", 50, true, 0, {},
       {Moving(-1, 24, 20), Moving(1, 34, 14), Pick(1, 10, T::missions), Coins(0, 4, 13), High(0, 20), Coins(0, 24, 18),
        Pick(0, 46, T::balloon), Instead(Coins(0, 45, 3))}},
      {"RY09", 50, true, 0, {},
       {High(-1, 18), High(0, 18), Low(1, 18), Arc(1, 11, 15), Coins(-1, 4, 12), Coins(0, 22, 16),
        Pick(0, 42, T::trampoline), Pick(-1, 44, T::missions), Pick(1, 44, T::challenge)}},
      {"RY10", 50, true, 0, {},
       {Train(0, 10, 22), RampTrain(1, 10, 36), Coins(1, 23, 20, kRoof), Coins(-1, 6, 20),
        Pick(-1, 32, T::roadBonus), Instead(Coins(-1, 31, 4)), Pick(-1, 42, T::challenge), Arc(0, 33, 15),
        Low(0, 40)}},
      // Mixed rows: a barrier between parked trains, a coming train between barrier rows.
      {"RY11", 50, true, 0, {},
       {Train(-1, 14, 22), Train(1, 14, 22), Coins(0, 4, 14), Arc(0, 17, 15), Low(0, 24), Coins(0, 32, 8),
        Pick(0, 46, T::missions)}},
      {"RY12", 50, true, 0, {},
       {Low(-1, 16), High(0, 16), Moving(1, 30, 16), Coins(-1, 20, 10), Coins(0, 20, 10), High(-1, 36),
        Low(0, 36), Pick(0, 46, T::challenge)}},
  };
  // These codes must match those in the designs above. RY05, the one with the tunnel, stays out of
  // the first four.
  scene.slots = {"RY01", "RY02", "RY03", "RY04", "RY05", "RY06", "RY07", "RY08", "RY09", "RY10", "RY11", "RY12"};
  return scene;
}

}  // namespace game::track
