// A segment laid again finds its obstacles, coins and road pieces armed and where they were authored,
// however the last lay moved them; the track's real segments come out of the content fully armed.
#include "ItemsFixture.h"
#include "content/items/ItemContent.h"
#include "content/track/TrackContent.h"
#include "platform/render/MeshRenderer.h"
#include "runner/obstacles/BarrierController.h"
#include "runner/obstacles/BarrierInformation.h"
#include "runner/obstacles/BonusRoadDown.h"
#include "runner/items/MagnetController.h"
#include "runner/items/MoveToMagnet.h"
#include "track/TerrainInformation.h"

namespace plimbury_test {
namespace {

using engine::Vector3;
using game::Modules;

class SegmentRelayTest : public ItemsTest {
 protected:
  // Builds one segment by hand with the three kinds of content a lay can disturb: a moving train,
  // a coin in a row and a falling road piece. Each gets a local position away from zero, so a
  // reset to the origin would not pass for a restore.
  SegmentRelayTest() {
    engine::Engine& e = Engine();
    // Created inactive, so nothing in it runs until a test lays it.
    segment = e.CreateObject("Segment", nullptr, false);
    segment->GetTransform().SetPosition({0, 0, 20});
    auto* info = segment->AddComponent<game::TerrainInformation>();
    engine::GameObject* displays = e.CreateObject("ContainDisplays", segment);
    engine::GameObject* coinDisplays = e.CreateObject("CoinDisplays", segment);
    info->containDisplays = displays;
    info->coinDisplays = coinDisplays;
    info->coinInsteads = e.CreateObject("CoinInsteads", segment);

    train = e.CreateObject("TrainMoving", displays);
    train->GetTransform().SetLocalPosition({5, 0, 10});
    auto* controller = train->AddComponent<game::BarrierController>();
    controller->lengthBarrier = 10;
    controller->speedMove = -0.5f;

    engine::GameObject* row = e.CreateObject("CoinLine", coinDisplays);
    coin = Coin({0, 1, 0}, row);
    coin->GetTransform().SetLocalPosition({0, 1, -5});

    engine::GameObject* road = e.CreateObject("RoadPieces", segment);
    piece = e.CreateObject("RoadPiece", road);
    piece->GetTransform().SetLocalPosition({-5, 0, 0});
    piece->AddComponent<game::BonusRoadDown>()->parentTran = piece;
    info->listObjectChilds.emplace_back(road);

    // Called once the whole tree is in place, because the segment takes stock of its children
    // here.
    info->GetStart();
    terrain = info;
  }

  // Activation comes first, then the re-arm. With handleSafe false everything is armed on return;
  // with true the work is spread over the following frames.
  void Lay(bool handleSafe) {
    segment->SetActive(true);
    terrain->Restart(handleSafe);
  }

  engine::GameObject* segment = nullptr;
  engine::GameObject* train = nullptr;
  engine::GameObject* coin = nullptr;
  engine::GameObject* piece = nullptr;
  game::TerrainInformation* terrain = nullptr;
};

// Runs a full cycle: lay, disturb, take out, lay again. Every check after the second lay compares
// with the authored values set in the constructor.
TEST_F(SegmentRelayTest, MovedTrainsPulledCoinsAndFallenRoadComeBackInPlaceAndArmed) {
  Lay(false);
  ASSERT_TRUE(train->GetComponent<game::BarrierController>()->startNow);

  // One lay: the train comes on, a magnet pulls the coin in and the road piece falls away.
  engine::GameObject* magnet = Engine().CreateObject("Magnet");
  magnet->GetTransform().SetPosition({0, 1, 10});
  magnet->AddComponent<game::MagnetController>();
  // Magnets pull only coins whose mesh is shown.
  coin->GetChild(0)->SetActive(true);
  piece->GetComponent<game::BonusRoadDown>()->StartTrap();
  // The coin sits at z 15, 5 units from the magnet, so it needs about 50 steps at 0.1 each. The
  // road piece passes -50 after about 0.7 s at 70 units/s. Both fit into these 1.6 s.
  Step(80);
  EXPECT_LT(train->GetTransform().LocalPosition().z, 0);
  EXPECT_EQ(Modules::coinPlayer, 1);
  EXPECT_LT(piece->GetTransform().LocalPosition().y, -50);
  // The magnet has to go before the second lay, or it would pull the restored coin again.
  Engine().Destroy(magnet);

  // Taken out, then laid again a little at a time.
  segment->SetActive(false);
  Step();
  // Only the activation has happened when the next two checks run; Restart has not been called
  // yet. The road piece must therefore recover on its own, or it would be missing until its turn
  // came.
  segment->SetActive(true);
  EXPECT_FLOAT_EQ(piece->GetTransform().LocalPosition().y, 0) << "back up before the re-arm reaches it";
  EXPECT_FALSE(piece->GetComponent<game::BonusRoadDown>()->GetStatusTrap());
  terrain->Restart(true);
  Step();  // the re-arm runs in the frame's per-frame work, after that frame's physics steps
  // The comparison is exact, so the position has to be set from the authored one; moving the train
  // back by its speed could leave a rounding error.
  EXPECT_EQ(train->GetTransform().LocalPosition(), Vector3(5, 0, 10));
  EXPECT_TRUE(train->GetComponent<game::BarrierController>()->startNow);
  EXPECT_TRUE(coin->ActiveSelf());
  EXPECT_EQ(coin->GetTransform().LocalPosition(), Vector3(0, 1, -5));
  EXPECT_EQ(coin->GetTransform().LocalRotation(), engine::Quaternion(1, 0, 0, 0)) << "turned while pulled";
  EXPECT_TRUE(coin->GetComponent<game::ItemInformation>()->startNow);
  EXPECT_FALSE(game::IsPulledByMagnet(*coin));
}

// Uses a bare engine without the fixture, because the fixture would build a pool of its own and
// BuildItemContent has to provide the one checked here.
TEST(ItemContentTest, EveryTrackPieceIsArmedAndTheSharedPoolIsBuilt) {
  game::ResetModules();
  GameBareEngine bare;
  engine::Engine& e = bare.Engine();
  e.AddSystem(std::make_unique<engine::PhysicsSystem>());
  // The decorators must be installed before the track is built, since they arm its pieces as these
  // are made.
  game::InstallItemDecorators();
  game::BuildTrackContent(e);
  game::BuildItemContent(e);
  // The decorator is global, so it is taken out again and later tests build their track without
  // it.
  game::SetTrackPieceDecorator(nullptr);

  engine::GameObject* templates = e.TemplateRoot().Find(game::kTrackTemplatesName);
  ASSERT_NE(templates, nullptr);
  int roadPieces = 0;
  for (size_t i = 0; i < templates->ChildCount(); ++i) {
    // Works on a copy, so that GetStart leaves the template itself untouched.
    engine::GameObject* copy = e.Instantiate(*templates->GetChild(i));
    auto* info = copy->GetComponent<game::TerrainInformation>();
    info->GetStart();
    SCOPED_TRACE(info->codeTerrain);
    // Each display must be a road piece, a barrier or an item. Road pieces are told apart by name
    // and barriers get a further check of their parts.
    for (const game::ObjectRef& display : info->listDisplays) {
      if (display->Name() == "RoadPiece") {
        ++roadPieces;
        EXPECT_NE(display->GetComponent<game::BonusRoadDown>(), nullptr);
        continue;
      }
      auto* barrier = display->GetComponent<game::BarrierController>();
      auto* item = display->GetComponent<game::ItemInformation>();
      EXPECT_TRUE(barrier || item) << display->Path();
      if (!barrier) continue;
      std::vector<game::BarrierInformation*> parts;
      display->GetComponentsInChildren(parts, true);
      EXPECT_FALSE(parts.empty()) << display->Path();
      // Each part must point at the barrier of this copy; a link still leading into the template
      // would fail here.
      for (auto* part : parts) EXPECT_EQ(part->parentBarrier.Get(), display.Get());
    }
    e.DestroyImmediate(copy);
  }
  // Without this count the road piece check would pass unnoticed if the content held none.
  EXPECT_GT(roadPieces, 0);

  auto* pool = game::HighItemsController::Find();
  ASSERT_NE(pool, nullptr);
  EXPECT_TRUE(pool->Owner().IsPersistent());
  EXPECT_FALSE(pool->listCoins.empty());
  EXPECT_FALSE(pool->listItems.empty());
  ASSERT_EQ(Modules::listIconItem.size(), 6u);
  for (const game::SpriteHandle& icon : Modules::listIconItem) EXPECT_NE(icon, nullptr);
  for (const game::ObjectRef& model : {Modules::itemMagnet, Modules::itemShoeLeft, Modules::itemShoeRight})
    EXPECT_NE(model->GetComponent<game::MagnetController>(), nullptr);
  // Reset while the engine still exists, so Modules keeps no references to objects about to be
  // destroyed.
  game::ResetModules();
}

}  // namespace
}  // namespace plimbury_test
