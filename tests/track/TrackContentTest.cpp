// The track's content: every design can be run through, codes save safely, and the templates
// carry the colliders, layers and containers the chain and the runner rely on.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "content/track/PieceTable.h"
#include "content/track/SegmentBuilder.h"
#include "content/track/SegmentWayThrough.h"
#include "content/track/TrackContent.h"
#include "content/track/TrackContentCheck.h"
#include "content/track/TrackScenes.h"
#include "platform/core/Engine.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/SphereCollider.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/GameEngineFixture.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace plimbury_test {
namespace {

using namespace game::track;
using namespace game::track::table;

// Puts a newline after each entry, so a failed expectation prints one problem per row and an empty
// list gives an empty string.
std::string Lines(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& line : lines) all += line + "\n";
  return all;
}

// The scenes are checked as a set first, with the chain length passed in, and then each design
// goes through CheckWayThrough by itself, so a failure prints that design's own list of problems.
TEST(TrackContent, EveryDesignOfEverySceneHasAWayThroughAndKeepsTheChainsRules) {
  const auto& scenes = AllTrackScenes();
  auto problems = CheckTrackScenes(scenes, game::kTrackChainLength);
  EXPECT_TRUE(problems.empty()) << Lines(problems);

  int normal = 0;
  for (const TrackSceneDesign& scene : scenes) {
    if (!scene.bonus) {
      ++normal;
      // Only scenes without the bonus flag need eight designs; a bonus scene may have fewer.
      EXPECT_GE(scene.designs.size(), 8u) << scene.name;
    }
    for (const SegmentDesign& design : scene.designs) {
      WayThrough way = CheckWayThrough(design);
      EXPECT_TRUE(way.ok) << Lines(way.problems);
      // The saved chain joins its codes with ';', as in "S1;S2;S3;S4", so a code holding one would
      // read back as two segments.
      EXPECT_EQ(design.code.find(';'), std::string::npos);
      // The test goes byte by byte, so a letter that takes two bytes in UTF-8 passes only if both
      // bytes are in the alphabet.
      for (char c : design.code) EXPECT_NE(game::SaveLoadData::banKyTu().find(c), std::string::npos) << design.code;
    }
  }
  EXPECT_GE(normal, 3);
  // Scene 0 is where a fresh install starts and where a saved scene that the pool lacks falls back
  // to, so it has to be a normal one.
  EXPECT_FALSE(scenes[0].bonus);
}

TEST(TrackContent, AJointNeedsRoomToLeaveTheLaneAComingTrainCloses) {
  // Walls in two lanes up to the end: the hero leaves the first design in the third lane.
  const SegmentDesign walled{"J01", 50, true, 0, {}, {Train(-1, 20, 30), Train(0, 20, 30)}};
  // Both moving trains run in lane 1, the one that the walls leave open, and differ in where they
  // stand: from 10 in the first and from 40 in the second. That gap is what decides the two joins
  // below.
  const SegmentDesign trainSoon{"J02", 50, true, 0, {}, {Moving(1, 10, 20)}};
  const SegmentDesign trainLater{"J03", 50, true, 0, {}, {Moving(1, 40, 10)}};
  // Each design has to pass alone first, so that a refusal below can only come from the joint
  // between two of them.
  EXPECT_TRUE(CheckWayThrough(walled).ok && CheckWayThrough(trainSoon).ok && CheckWayThrough(trainLater).ok);
  EXPECT_FALSE(CheckJoin(walled, trainSoon).ok) << "the train meets him before the walls end";
  EXPECT_TRUE(CheckJoin(walled, trainLater).ok) << Lines(CheckJoin(walled, trainLater).problems);
  // The pair refused above passes the other way round: CheckJoin depends on which design comes
  // first.
  EXPECT_TRUE(CheckJoin(trainSoon, walled).ok) << Lines(CheckJoin(trainSoon, walled).problems);
}

TEST(TrackContent, WayThroughCheckFindsWallsWithNoWayOverUnderOrAround) {
  struct Case {
    const char* what;
    std::vector<Piece> pieces;
    bool passable;
  };
  // A train's figures are its lane (-1, 0 or 1), its start and its length, so Train(-1, 20, 20)
  // closes lane -1 from 20 to 40. The two ramp cases differ in room: the ramp at 8 begins 12
  // before its neighbours at 20, the one at 0 only 4 before them. In the closing case lane -1 is
  // open until 38, but the other two lanes stay shut until 40.
  const Case cases[] = {
      {"a row of barriers to jump and roll", {Low(-1, 20), High(0, 20), Low(1, 20)}, true},
      {"three trains side by side", {Train(-1, 20, 20), Train(0, 20, 20), Train(1, 20, 20)}, false},
      {"three trains, one with a ramp", {Train(-1, 20, 20), RampTrain(0, 8, 32), Train(1, 20, 20)}, true},
      {"a ramp too close to the start to reach from the far lane",
       {Train(-1, 4, 30), RampTrain(0, 0, 34), Train(1, 4, 30)}, false},
      {"trains in two lanes, the third open", {Train(-1, 10, 30), Train(1, 10, 30)}, true},
      {"moving trains leave no lane", {Moving(-1, 20, 20), Train(0, 10, 30), Moving(1, 30, 10)}, false},
      {"trains that close the open lane before it can be reached",
       {Train(0, 10, 30), Train(1, 10, 30), Train(-1, 38, 10)},
       false},
      {"a tunnel is overhead, not a wall", {Tunnel(5, 40)}, true},
  };
  for (const Case& c : cases) {
    // Each case becomes a design 50 long, which the furthest train in the table, from 38 to 48,
    // still fits.
    SegmentDesign design{"T01", 50, true, 0, {}, c.pieces};
    WayThrough way = CheckWayThrough(design);
    // Compares with the expected answer because some cases must be refused; the printed problems
    // explain a case that was refused wrongly.
    EXPECT_EQ(way.ok, c.passable) << c.what << "\n" << Lines(way.problems);
  }
}

TEST(TrackContent, SegmentCodesAreLettersAndDigitsOfTheSaveAlphabet) {
  for (const char* good : {"RY01", "a", "Z9"}) EXPECT_TRUE(IsSafeSegmentCode(good)) << good;
  // An empty code is refused too. The last entry is the two UTF-8 bytes of é, a letter but not an
  // ASCII one.
  for (const char* bad : {"", "A;B", "A B", "A-1", "\xc3\xa9"}) EXPECT_FALSE(IsSafeSegmentCode(bad)) << bad;
}

// GoogleTest makes a new fixture object for each test, so each one gets its own engine with
// freshly built templates.
class TrackTemplates : public ::testing::Test {
 protected:
  void SetUp() override {
    // Modules is static state that outlives a test, so it is reset before the content is built and
    // again in TearDown.
    game::ResetModules();
    game::BuildTrackContent(bare.Engine());
    holder = bare->TemplateRoot().Find(game::kTrackTemplatesName);
    // A fatal failure in SetUp keeps the test body from running, so the tests use holder without
    // checking it again.
    ASSERT_NE(holder, nullptr);
  }
  void TearDown() override { game::ResetModules(); }

  engine::GameObject* Template(const std::string& code) { return holder->Find(code); }

  GameBareEngine bare;
  // Not owned: it points into the template tree of the engine above and is valid only as long as
  // that engine.
  engine::GameObject* holder = nullptr;
};

TEST_F(TrackTemplates, OneInactiveTemplatePerDesignWithItsCodeAndLength) {
  size_t designs = 0;
  for (const TrackSceneDesign& scene : AllTrackScenes())
    for (const SegmentDesign& design : scene.designs) {
      ++designs;
      engine::GameObject* root = Template(design.code);
      ASSERT_NE(root, nullptr) << design.code;
      EXPECT_FALSE(root->ActiveSelf());
      auto* information = root->GetComponent<game::TerrainInformation>();
      ASSERT_NE(information, nullptr);
      EXPECT_EQ(information->codeTerrain, design.code);
      EXPECT_FLOAT_EQ(information->lengthTerrain, design.length);
      EXPECT_TRUE(information->coinDisplays && information->coinInsteads);
    }
  // The loop has found a template for each code; the equal count shows that the holder has no
  // others.
  EXPECT_EQ(holder->ChildCount(), designs);
  // A second build adds nothing.
  game::BuildTrackContent(bare.Engine());
  // SetUp has already built the content in this engine, so this call finds the templates in place
  // and must leave their number alone.
  EXPECT_EQ(holder->ChildCount(), designs);
}

TEST_F(TrackTemplates, ObstaclesGroundAndPickUpsCarryTheirCollidersAndLayers) {
  // Layers are looked up by name, so the checks below hold whatever index the engine gives them.
  int barrier = bare->LayerIndex("RVX-Barrier");
  int terrain = bare->LayerIndex("RVX-Terrain");
  engine::GameObject* yard = Template("RY06");  // a ramp train between two trains, roof coins, a jetpack
  ASSERT_NE(yard, nullptr);
  engine::GameObject* ground = yard->Find("Ground");
  ASSERT_NE(ground, nullptr);
  EXPECT_EQ(ground->Layer(), terrain);
  EXPECT_NE(ground->GetComponent<engine::BoxCollider>(), nullptr);
  for (const char* wall : {"SideWallLeft", "SideWallRight"}) {
    engine::GameObject* side = yard->Find(wall);
    ASSERT_NE(side, nullptr);
    EXPECT_EQ(side->Layer(), barrier);
    // The absolute value lets one check serve both sides: each wall's centre has to lie outside
    // the running width.
    EXPECT_GT(std::abs(side->GetTransform().LocalPosition().x), kHalfTrackWidth);
  }

  engine::GameObject* displays = yard->Find(kContainDisplays);
  ASSERT_NE(displays, nullptr);
  engine::GameObject* rampTrain = displays->Find("TrainRamp");
  ASSERT_NE(rampTrain, nullptr);
  // The train as a whole is on the barrier layer, while its ramp surface, checked below, is on the
  // terrain layer, so one obstacle can be both hit and run upon.
  EXPECT_EQ(rampTrain->Layer(), barrier);
  engine::GameObject* body = rampTrain->Find("Body");
  ASSERT_NE(body, nullptr);
  EXPECT_NE(body->GetComponent<engine::BoxCollider>(), nullptr);
  // The contact rules read a collider's scale and centre as the obstacle's size.
  EXPECT_FLOAT_EQ(body->GetTransform().LocalScale().y, kTrainHeight);
  // A centre at half the height puts the body's base on the ground and its top at kTrainHeight: a
  // height of 3 would mean a centre at 1.5 and a span from 0 to 3.
  EXPECT_FLOAT_EQ(body->GetTransform().LocalPosition().y, kTrainHeight * 0.5f);

  // The ramp's running surface climbs from the ground at its near end to the roof at its far end.
  engine::GameObject* surface = rampTrain->Find("Ramp/RampSurface");
  ASSERT_NE(surface, nullptr);
  EXPECT_EQ(surface->Layer(), terrain);
  const engine::Transform& t = surface->GetTransform();
  // In the surface's own space y 0.5 is its top face and z -0.5 and 0.5 are its ends. Taking those
  // points through the transform includes the tilt, which the object's position alone would not
  // show.
  engine::Vector3 nearTop = t.TransformPoint(engine::Vector3(0, 0.5f, -0.5f));
  engine::Vector3 farTop = t.TransformPoint(engine::Vector3(0, 0.5f, 0.5f));
  EXPECT_NEAR(nearTop.y, 0, 1e-3f);
  EXPECT_NEAR(farTop.y, kTrainHeight, 1e-3f);
  // The length is measured along the track, not along the slope.
  EXPECT_NEAR(farTop.z - nearTop.z, kRampLength, 1e-3f);
  // Near face of the body: its centre less half its depth. Local scale stands in for world size
  // here, which needs unscaled parents.
  float bodyNear = body->GetTransform().Position().z - body->GetTransform().LocalScale().z * 0.5f;
  EXPECT_NEAR(farTop.z, bodyNear, 1e-3f);  // and meets the train where its roof begins

  // Coins: one trigger each, what shows is the first child; the jetpack sits on a roof.
  engine::GameObject* coins = yard->Find(kCoinDisplays);
  // Fatal, because the next line reads the first child of the first child: coins sit in groups,
  // one level below the container.
  ASSERT_GT(coins->ChildCount(), 0u);
  engine::GameObject* coin = coins->GetChild(0)->GetChild(0);
  auto* trigger = coin->GetComponent<engine::SphereCollider>();
  ASSERT_NE(trigger, nullptr);
  EXPECT_TRUE(trigger->IsTrigger());
  EXPECT_EQ(coin->GetChild(0)->Name(), "Mesh");
  engine::GameObject* jetpack = displays->Find("ItemJetpack");
  ASSERT_NE(jetpack, nullptr);
  EXPECT_FLOAT_EQ(jetpack->GetTransform().LocalPosition().y, kTrainHeight);
  EXPECT_NE(jetpack->Find("Model"), nullptr);
  // Its substitute starts hidden.
  engine::GameObject* insteads = yard->Find(kCoinInsteads);
  ASSERT_EQ(insteads->ChildCount(), 1u);
  // The substitute sits one level down as well, so it is the grandchild that has to be inactive.
  EXPECT_FALSE(insteads->GetChild(0)->GetChild(0)->ActiveSelf());

  // A tunnel's roof is running ground overhead, and its markers span every lane.
  engine::GameObject* tunnelSegment = Template("RY05");
  EXPECT_EQ(tunnelSegment->Find("Tunnel/TunnelRoof")->Layer(), terrain);
  // The std::string on the left is what lets + join the container's name and the literal into one
  // path.
  engine::GameObject* marker = tunnelSegment->Find(std::string(kContainDisplays) + "/ItemStartTunnel");
  ASSERT_NE(marker, nullptr);
  // Twice the half width is the whole running width, so the hero meets the marker whichever lane
  // he is in.
  EXPECT_GE(marker->GetComponent<engine::BoxCollider>()->Size().x, kHalfTrackWidth * 2);

  // The bonus road is tiles, each its own piece of ground, re-placed whenever the segment is laid.
  engine::GameObject* road = Template("BN01");
  auto* information = road->GetComponent<game::TerrainInformation>();
  // Fatal, because the lines below index entry 0.
  ASSERT_EQ(information->listObjectChilds.size(), 1u);
  EXPECT_EQ(information->listObjectChilds[0]->Name(), kRoadPieces);
  EXPECT_EQ(information->listObjectChilds[0]->GetChild(0)->Layer(), terrain);
}

TEST(TrackContent, ThePieceDecoratorSeesEveryPieceWithItsSubstitute) {
  int pieces = 0, withSubstitute = 0;
  // Has to be set before the build, since it is called while the pieces are made. A piece without
  // a substitute passes a null pointer.
  game::SetTrackPieceDecorator([&](engine::GameObject&, const Piece& piece, engine::GameObject* substitute) {
    ++pieces;
    if (substitute) {
      ++withSubstitute;
      EXPECT_EQ(piece.kind, PieceKind::Item);
    }
  });
  GameBareEngine bare;
  game::BuildTrackContent(bare.Engine());
  // The decorator is kept outside this test and its lambda refers to the counters here, so it must
  // be cleared before they go out of scope, or a later build would call it with dangling
  // references.
  game::SetTrackPieceDecorator(nullptr);
  // Lower bounds rather than exact counts, so adding a design does not break the test.
  EXPECT_GT(pieces, 500);
  EXPECT_GT(withSubstitute, 10);
}

TEST_F(TrackTemplates, TheMainSceneChainBuildsThePoolWhenTheLoadingScreenDidNot) {
  engine::GameObject* camera = bare->CreateObject("MainCamera");
  EXPECT_EQ(game::BuildTrackInScene(bare.Engine(), camera), camera);
  auto* chain = camera->GetComponent<game::TerrainController>();
  ASSERT_NE(chain, nullptr);
  // Nothing in this test sets poolTerrains itself; the pool has to come from the BuildTrackInScene
  // call.
  ASSERT_TRUE(game::Modules::poolTerrains);
  auto* pool = game::Modules::poolTerrains->GetComponent<game::CreatePoolTerrains>();
  ASSERT_NE(pool, nullptr);
  // No frame is stepped in between, so the pool must be complete as soon as the call returns.
  EXPECT_TRUE(pool->IsDone());
  EXPECT_EQ(pool->listUseTerrain.size(), AllTrackScenes().size());
  chain->ResetTerrain();
  ASSERT_EQ(chain->listShowTerrain.size(), 4u);
  // With no saved position the chain starts at slot 0 of scene 0.
  EXPECT_EQ(chain->listShowTerrain[0]->codeTerrain, "RY01");
}

}  // namespace
}  // namespace plimbury_test
