// While the hero flies, the pool lays rows of coins high ahead, one lane at a time, with power-ups
// beside a row now and then; when the flight ends every air object goes away.
#include <cmath>
#include <set>
#include <vector>

#include "ItemsFixture.h"
#include "track/TerrainController.h"
#include "track/TerrainInformation.h"

namespace plimbury_test {
namespace {

using engine::Vector3;
using game::Modules;

struct Laid {
  engine::GameObject* object;
  Vector3 position;
};

class AirStreamTest : public ItemsTest {
 protected:
  AirStreamTest() {
    engine::Engine& e = Engine();
    engine::GameObject* camera = e.CreateObject("MainCamera");
    auto* chain = camera->AddComponent<game::TerrainController>();
    chain->SetEnabled(false);  // the test moves the world itself
    segment = e.CreateObject("Segment");
    auto* info = segment->AddComponent<game::TerrainInformation>();
    info->lengthTerrain = 2000;
    chain->listShowTerrain.emplace_back(info);
  }

  // One frame with the world one unit closer; returns what the pool laid in it.
  std::vector<Laid> Advance() {
    Vector3 at = segment->GetTransform().Position();
    segment->GetTransform().SetPosition(at - Vector3(0, 0, 1));
    std::vector<bool> before = ActiveFlags();
    Step();
    std::vector<Laid> laid;
    std::vector<bool> after = ActiveFlags();
    for (size_t i = 0; i < after.size(); ++i)
      if (after[i] && !before[i]) {
        engine::GameObject* object = Air(i);
        // Where it was laid: it has travelled with the world since the step that laid it.
        laid.push_back({object, object->GetTransform().Position()});
      }
    return laid;
  }
  std::vector<Laid> Fly(int frames) {
    std::vector<Laid> all;
    for (int i = 0; i < frames; ++i)
      for (const Laid& l : Advance()) all.push_back(l);
    return all;
  }
  engine::GameObject* Air(size_t i) {
    return i < pool->listCoins.size() ? pool->listCoins[i].Get() : pool->listItems[i - pool->listCoins.size()].Get();
  }
  std::vector<bool> ActiveFlags() {
    std::vector<bool> flags;
    for (size_t i = 0; i < pool->listCoins.size() + pool->listItems.size(); ++i) flags.push_back(Air(i)->ActiveSelf());
    return flags;
  }
  static bool IsCoin(const Laid& l) {
    return l.object->GetComponent<game::ItemInformation>()->typeItem == game::TypeItems::coin;
  }

  engine::GameObject* segment = nullptr;
};

TEST_F(AirStreamTest, AJetpackFlightLaysCoinRowsWithHalfWayCoinsBetweenLanes) {
  Modules::useRocket = true;
  pool->percentItems = 0;
  std::vector<Laid> laid = Fly(400);
  ASSERT_GT(laid.size(), 60u);
  EXPECT_EQ(laid[0].object->Parent(), segment) << "carried by the segment farthest ahead";
  EXPECT_NEAR(laid[0].position.y, pool->heighItems, 1e-4f);
  std::vector<float> xs;
  for (const Laid& l : laid) {
    ASSERT_TRUE(IsCoin(l));
    EXPECT_NEAR(l.position.y, pool->heighItems, 1e-4f);
    EXPECT_GT(l.position.z, 44) << "laid at 50, when the last coin has come 5 closer";
    xs.push_back(l.position.x);
  }
  int rowChanges = 0;
  for (size_t i = 1; i + 1 < xs.size(); ++i) {
    if (std::fabs(std::fabs(xs[i]) - 2.5f) > 1e-4f) continue;
    // A half-way coin sits between the lane before it and the lane after it.
    ++rowChanges;
    EXPECT_NEAR(xs[i], (xs[i - 1] + xs[i + 1]) * 0.5f, 1e-4f) << "coin " << i;
    EXPECT_NEAR(std::fabs(xs[i + 1] - xs[i - 1]), 5, 1e-4f);
  }
  EXPECT_GE(rowChanges, 2);
  for (float x : xs) EXPECT_TRUE(std::set<float>({-5, -2.5f, 0, 2.5f, 5}).count(x)) << x;
}

TEST_F(AirStreamTest, PowerUpsBesideARowFollowTheFlightKind) {
  // During a jetpack flight: never another flight, one or two beside the row.
  Modules::useRocket = true;
  pool->percentItems = 100;
  for (const Laid& l : Fly(300)) {
    if (IsCoin(l)) continue;
    auto kind = l.object->GetComponent<game::ItemInformation>()->typeItem;
    EXPECT_NE(kind, game::TypeItems::jetpack);
    EXPECT_NE(kind, game::TypeItems::hoverbike);
  }
  Modules::useRocket = false;
  Step();

  // A trampoline jump: always two, in both lanes beside the row, at the row's middle coin.
  Modules::useJumper = true;
  std::vector<Laid> laid = Fly(60);
  std::vector<float> coinsBefore, powerUps;
  for (const Laid& l : laid) {
    if (IsCoin(l)) {
      if (powerUps.empty()) coinsBefore.push_back(l.position.x);
    } else {
      powerUps.push_back(l.position.x);
    }
  }
  ASSERT_EQ(powerUps.size(), 2u);
  ASSERT_EQ(coinsBefore.size(), 8u) << "beside the 8th coin of the row";
  const float rowX = coinsBefore.back();
  std::set<float> lanes(powerUps.begin(), powerUps.end());
  std::set<float> expected;
  for (float x : {-5.0f, 0.0f, 5.0f})
    if (std::fabs(x - rowX) > 1) expected.insert(x);
  EXPECT_EQ(lanes, expected);
}

TEST_F(AirStreamTest, TheStreamWaitsForAFreeCoinAndClearsOnceWhenTheFlightEnds) {
  pool->listCoins.resize(3);
  Modules::useCable = true;
  Fly(40);
  int active = 0;
  for (const game::ObjectRef& coin : pool->listCoins) active += coin->ActiveSelf() ? 1 : 0;
  EXPECT_EQ(active, 3);
  pool->listCoins[1]->SetActive(false);  // taken by the hero
  std::vector<Laid> next = Fly(2);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].object, pool->listCoins[1].Get());

  Modules::useCable = false;
  Step();
  for (const game::ObjectRef& coin : pool->listCoins) EXPECT_FALSE(coin->ActiveSelf());
  EXPECT_TRUE(pool->lockAllItem);
}

}  // namespace
}  // namespace plimbury_test
