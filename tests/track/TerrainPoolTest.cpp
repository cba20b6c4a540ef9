// The segment pool and a segment's re-arm of its obstacles, pick-ups and coins.
#include <gtest/gtest.h>

#include <set>

#include "platform/core/Engine.h"
#include "state/Modules.h"
#include "support/GameEngineFixture.h"
#include "track/CreatePoolTerrains.h"
#include "track/TerrainInformation.h"
#include "support/LogCapture.h"

namespace plimbury_test {
namespace {

// Stands for the runner's pick-up component: the segment knows it only by its class name and
// its "CallStart".
class ItemInformation final : public engine::Component {
  ENGINE_COMPONENT(ItemInformation)
 public:
  // Counts the calls, so a test can tell one start per re-arm from none or several.
  int starts = 0;
  // Binding the method under its name is what lets a call made by string reach it.
  static void BindMethods(engine::MethodTable& table) { table.Bind<&ItemInformation::CallStart>("CallStart"); }
  void CallStart() { ++starts; }
};

// Makes an inactive segment whose codeTerrain is the key that the scene lists refer to.
engine::GameObject* Segment(engine::Engine& e, const std::string& code, engine::GameObject* parent) {
  engine::GameObject* root = e.CreateObject(code, parent, false);
  root->AddComponent<game::TerrainInformation>()->codeTerrain = code;
  return root;
}

TEST(TerrainPool, BuildsOneHiddenInstancePerSlotOnePerPhysicsStep) {
  plimbury_test::ExpectErrors expected{"no segment template has the code \"Missing\""};
  GameBareEngine bare;
  engine::Engine& e = bare.Engine();
  engine::GameObject* templates = e.CreateObject("Templates", &e.TemplateRoot());
  game::ObjectRefList list;
  for (const char* code : {"A", "B", "C"}) list.emplace_back(Segment(e, code, templates));
  engine::GameObject* poolObject = e.CreateObject("Pool");
  auto* pool = poolObject->AddComponent<game::CreatePoolTerrains>();
  pool->listTypeTerrain = list;
  // Five slots in all: "A" fills two of them, and "Missing" matches no template.
  pool->listSceneTerrain = {game::ListCodeTerrain({"A", "B", "A"}), game::ListCodeTerrain({"C", "Missing"})};
  EXPECT_TRUE(poolObject->IsPersistent());
  EXPECT_FLOAT_EQ(pool->GetPercent(), 0);

  pool->CallStart();
  EXPECT_EQ(pool->totalObject, 5);
  std::vector<float> progress;
  for (int frame = 0; frame < 8; ++frame) {
    bare.Step(0.02f);
    progress.push_back(pool->GetPercent());
  }
  // Every slot takes one step of 1/5, including the one without a template; otherwise progress
  // would stop at 0.8 and a loading screen waiting for 1 would never finish. After the fifth step
  // the value stays at 1.
  EXPECT_EQ(progress, (std::vector<float>{0.2f, 0.4f, 0.6f, 0.8f, 1, 1, 1, 1}));
  ASSERT_EQ(pool->listUseTerrain.size(), 2u);

  const auto& first = pool->listUseTerrain[0].listTerrain;
  ASSERT_EQ(first.size(), 3u);
  EXPECT_EQ(first[0]->codeTerrain, "A");
  EXPECT_EQ(first[1]->codeTerrain, "B");
  EXPECT_EQ(first[2]->codeTerrain, "A");
  EXPECT_NE(first[0].Get(), first[2].Get());  // the same code in two slots: two instances
  for (const auto& instance : first) {
    EXPECT_FALSE(instance->Owner().ActiveSelf());
    EXPECT_EQ(instance->Owner().Parent(), poolObject);
  }
  const auto& second = pool->listUseTerrain[1].listTerrain;
  ASSERT_EQ(second.size(), 2u);
  EXPECT_EQ(second[0]->codeTerrain, "C");
  EXPECT_FALSE(second[1]);  // no template: an empty entry

  // A second loading screen keeps the pool rather than building a second set.
  pool->CallStart();
  bare.Step(0.02f, 5);
  // Five slots less the one without a template leave four children; a second build would have
  // raised this to eight.
  EXPECT_EQ(poolObject->ChildCount(), 4u);
  EXPECT_EQ(pool->listUseTerrain[0].listTerrain[0].Get(), first[0].Get());
}

TEST(TerrainPool, NothingToBuildCountsAsDone) {
  GameBareEngine bare;
  auto* pool = bare->CreateObject("Pool")->AddComponent<game::CreatePoolTerrains>();
  pool->CallStart();
  // With no slots there is no ratio to work out, so the pool reports 1 as soon as it is started,
  // whereas an unstarted pool reports 0 in the test above.
  EXPECT_FLOAT_EQ(pool->GetPercent(), 1);
  EXPECT_TRUE(pool->IsDone());
}

// A segment with `insteads` substitutes and `displays` display objects, split over the containers
// the way the content lays them out.
struct ArmFixture {
  // The containers are filled and assigned before GetStart, which collects from them, and the root
  // is activated last. Coins sit one level deeper than substitutes, inside a group. coinInsteads
  // stays empty, so listInsteads holds exactly the requested number.
  explicit ArmFixture(int insteads, int displays) {
    game::ResetModules();
    engine::Engine& e = bare.Engine();
    root = e.CreateObject("Segment", nullptr, false);
    segment = root->AddComponent<game::TerrainInformation>();
    engine::GameObject* containInsteads = e.CreateObject("ContainInsteads", root);
    engine::GameObject* coinDisplays = e.CreateObject("CoinDisplays", root);
    engine::GameObject* group = e.CreateObject("CoinLine", coinDisplays);
    engine::GameObject* coinInsteads = e.CreateObject("CoinInsteads", root);
    segment->containInsteads = containInsteads;
    segment->coinDisplays = coinDisplays;
    segment->coinInsteads = coinInsteads;
    for (int i = 0; i < insteads; ++i) {
      engine::GameObject* instead = e.CreateObject("Instead", containInsteads);
      instead->GetTransform().SetLocalPosition(engine::Vector3(0, 0, static_cast<float>(i)));
    }
    for (int i = 0; i < displays; ++i) {
      engine::GameObject* coin = e.CreateObject("Coin", group);
      // Each coin gets its own z, so a position restored to the wrong coin would show up in Armed.
      coin->GetTransform().SetLocalPosition(engine::Vector3(1, 1, static_cast<float>(i)));
      coins.push_back(coin->AddComponent<ItemInformation>());
    }
    // This has to come before Disturb, so that the recorded origins are the laid-out positions and
    // not (9, 9, 9).
    segment->GetStart();
    root->SetActive(true);
  }
  ~ArmFixture() { game::ResetModules(); }

  // Picked up, moved by a magnet, shown in place of something: what a run leaves behind.
  void Disturb() {
    for (auto& instead : segment->listInsteads) instead->SetActive(true);
    for (auto& display : segment->listDisplays) {
      display->SetActive(false);
      display->GetTransform().SetLocalPosition(engine::Vector3(9, 9, 9));
    }
  }
  // Counts the coins that are both active and back at their recorded position. It pairs coins[i]
  // with listOriginPointDisplays[i], so it relies on the segment collecting displays in the order
  // they were created.
  int Armed() const {
    int armed = 0;
    for (size_t i = 0; i < coins.size(); ++i) {
      engine::GameObject& coin = coins[i]->Owner();
      if (coin.ActiveSelf() && coin.GetTransform().LocalPosition() == segment->listOriginPointDisplays[i]) ++armed;
    }
    return armed;
  }

  GameBareEngine bare;
  engine::GameObject* root = nullptr;
  game::TerrainInformation* segment = nullptr;
  std::vector<ItemInformation*> coins;
};

TEST(TerrainPool, RestartRearmsEverythingAtOnceOrTenAFrame) {
  ArmFixture arm(25, 40);
  EXPECT_EQ(arm.segment->listInsteads.size(), 25u);
  ASSERT_EQ(arm.segment->listDisplays.size(), 40u);

  arm.Disturb();
  arm.segment->Restart(false);
  // No frame has run since Disturb, so the whole re-arm took place inside the Restart call.
  EXPECT_EQ(arm.Armed(), 40);
  for (auto& instead : arm.segment->listInsteads) EXPECT_FALSE(instead->ActiveSelf());
  for (const ItemInformation* coin : arm.coins) EXPECT_EQ(coin->starts, 1);

  // Gradually: 25 substitutes, one switch, 40 displays and one finish, ten per frame: done in the 7th frame.
  arm.Disturb();
  arm.segment->Restart(true);
  // A gradual restart only marks the work as pending; no display comes back until a frame runs.
  EXPECT_EQ(arm.Armed(), 0);
  for (int frame = 1; frame <= 6; ++frame) {
    arm.bare.Step(0.02f);
    ASSERT_TRUE(arm.segment->startReset) << "frame " << frame;
  }
  // The first two frames take 20 substitutes; the third takes the last 5, the switch and 4
  // displays; the next three take 10 displays each, giving 4 + 30 = 34.
  EXPECT_EQ(arm.Armed(), 34);  // 60 iterations: 25 + 1 + 34
  // The seventh frame has 7 iterations left: the last 6 displays and the finish, which clears
  // startReset.
  arm.bare.Step(0.02f);
  EXPECT_FALSE(arm.segment->startReset);
  EXPECT_EQ(arm.Armed(), 40);
  // One more start for each coin, so spreading the work over frames neither skips a coin nor
  // starts one twice.
  for (const ItemInformation* coin : arm.coins) EXPECT_EQ(coin->starts, 2);

  // A hidden segment does no re-arm work.
  arm.Disturb();
  arm.segment->Restart(true);
  // Hidden before the first frame, the segment gets no turn at the work, although ten frames would
  // be more than the seven it needs.
  arm.root->SetActive(false);
  arm.bare.Step(0.02f, 10);
  EXPECT_EQ(arm.Armed(), 0);
}

TEST(TerrainPool, SideSceneryFollowsTheEffectLevel) {
  ArmFixture arm(0, 1);
  engine::GameObject* twoSide = arm.bare->CreateObject("TwoSide", arm.root);
  arm.segment->objectTwoSide = twoSide;
  game::Modules::reducedEffect = 2;
  arm.segment->Restart(false);
  EXPECT_FALSE(twoSide->ActiveSelf());
  game::Modules::reducedEffect = 1;
  arm.segment->Restart(true);
  // No frame has run since Restart(true), so the side scenery is switched at once even when the
  // rest of the re-arm is spread out.
  EXPECT_TRUE(twoSide->ActiveSelf());
}

}  // namespace
}  // namespace plimbury_test
