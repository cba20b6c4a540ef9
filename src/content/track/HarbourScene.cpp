// The harbour: concrete quays, container stacks, quay cranes and freight trains along the water.
#include "content/track/Palette.h"
#include "content/track/PieceTable.h"
#include "content/track/TrackScenes.h"

namespace game::track {

using namespace table;
using T = TypeItems;

// Fills a scene description from fixed tables and hands it back by value. Unlike the colours and
// designs, which stand alone, the slots depend on the codes given in the designs, so those two
// lists have to be edited together.
TrackSceneDesign HarbourScene() {
  TrackSceneDesign scene;
  scene.name = "Harbour";
  scene.style = SceneryStyle::Harbour;
  // groundStripe and wallTop hold the same value, 0xe3b23c, written out twice; change both to keep
  // them matching.
  scene.look = SceneLook{
      .ground = Hex(0x9c9a93),
      .groundStripe = Hex(0xe3b23c),
      .rail = Hex(0x8c939b),
      .wall = Hex(0xd0ccc2),
      .wallTop = Hex(0xe3b23c),
      .barrier = Hex(0xf2f2ee),
      .barrierStripe = Hex(0x1f7a8c),
      .train = Hex(0xc0392b),
      .trainStripe = Hex(0xecf0f1),
      .trainRoof = Hex(0x7f8c8d),
      .window = Hex(0x2c3e50),
      .tunnel = Hex(0x506070),
      .buildings = {Hex(0x2e86c1), Hex(0xd35400), Hex(0x27ae60), Hex(0xf1c40f), Hex(0x8e44ad)},
      .sceneryAccent = Hex(0x1b4f72),
  };
  // Pieces marked kRoof lie within the span of a train in their own lane: in HB03, Train(0, 22,
  // 20) covers 22 to 42 and carries the magnet at 32. An Instead comes right after the Pick it
  // belongs to, in the same lane and starting one or two earlier, and needs kRoof too when the
  // Pick has it. HB05 has 56 where the others have 50: its tunnel ends at 6 + 44 = 50, leaving 6
  // beyond the exit mark.
  scene.designs = {
      {"HB01", 50, true, 0, {},
       {Coins(0, 6, 26), Arc(1, 9, 15), Low(1, 16), Coins(-1, 24, 20), Pick(1, 34, T::missions), Pick(0, 40, T::key),
        Instead(Coins(0, 38, 5))}},
      {"HB02", 50, true, 0, {},
       {Train(0, 10, 30), Coins(-1, 6, 36), Coins(1, 6, 14), High(1, 26), Coins(1, 30, 12), Pick(1, 46, T::missions),
        Pick(-1, 46, T::sneaker), Instead(Coins(-1, 45, 3))}},
      {"HB03", 50, true, 0, {},
       {RampTrain(-1, 10, 38), Train(0, 22, 20), Coins(-1, 23, 24, kRoof), Pick(0, 32, T::magnet, kRoof),
        Instead(Coins(0, 31, 3, kRoof)), Coins(1, 6, 26), Arc(1, 33, 15), Low(1, 40)}},
      {"HB04", 50, true, 0, {},
       {Moving(1, 24, 22), Moving(-1, 30, 16), Pick(-1, 10, T::challenge), Coins(0, 4, 18), High(0, 24), Coins(0, 28, 16),
        Pick(0, 47, T::xpoint), Instead(Coins(0, 46, 2))}},
      {"HB05", 56, false, 0, {},
       {Tunnel(6, 44), Pick(0, 6, T::startTunner), Pick(0, 50, T::endTunner), Train(-1, 14, 24),
        Train(1, 24, 24), Coins(0, 8, 22), Arc(0, 31, 15), Low(0, 38), Pick(-1, 44, T::mysteryBox),
        Instead(Coins(-1, 43, 3))}},
      {"HB06", 50, true, 0, {},
       {Arc(-1, 3, 15), Low(-1, 10), High(0, 10), Arc(1, 3, 15), Low(1, 10), High(-1, 30), Arc(0, 23, 15),
        Low(0, 30), High(1, 30), Pick(1, 44, T::missions), Pick(-1, 44, T::challenge)}},
      {"HB07", 50, true, 0, {},
       {RampTrain(1, 10, 38), Train(0, 22, 26), Moving(-1, 30, 14), Coins(1, 23, 24, kRoof),
        Coins(0, 23, 14, kRoof), Pick(0, 40, T::jetpack, kRoof), Instead(Coins(0, 39, 3, kRoof))}},
      {"HB08", 50, true, 0, {},
       {Coins(-1, 4, 44), Coins(1, 4, 44), Arc(0, 7, 15), Low(0, 14), Pick(0, 25, T::missions), High(0, 30),
        Pick(0, 38, T::roadBonus),
        Instead(Coins(0, 37, 3)), Pick(0, 46, T::hoverboard)}},
      // Mixed rows: a parked train beside barriers, a ramp between trains, a coming train beside a row.
      {"HB09", 50, true, 0, {},
       {Train(-1, 16, 20), Arc(1, 13, 15), Low(1, 20), High(0, 20), Coins(0, 24, 12), Low(0, 40), High(1, 40),
        Coins(-1, 38, 10), Pick(1, 30, T::challenge)}},
      {"HB10", 50, true, 0, {},
       {Low(0, 8), RampTrain(1, 10, 36), Train(-1, 12, 26), Coins(1, 23, 20, kRoof), High(0, 30), Low(0, 42),
        Pick(0, 20, T::missions)}},
      {"HB11", 50, true, 0, {},
       {High(-1, 12), Low(0, 12), High(1, 12), Coins(0, 16, 10), Moving(-1, 28, 18), Low(1, 32),
        Coins(1, 36, 8), Pick(0, 40, T::challenge)}},
  };
  // Thirteen slots draw on eleven designs: HB03 fills the third and ninth, HB06 the sixth and
  // eleventh, so an edit to either shows up twice. Positions here therefore do not match positions
  // in the design table; the tenth slot, for example, is HB09.
  scene.slots = {"HB01", "HB02", "HB03", "HB04", "HB05", "HB06", "HB07", "HB08", "HB03", "HB09", "HB06", "HB10", "HB11"};
  return scene;
}

}  // namespace game::track
