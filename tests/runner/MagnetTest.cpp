// The magnets pull shown coins within their reach; every catch adds one coin with the rising sound.
#include <cmath>
#include <vector>

#include "ItemsFixture.h"
#include "runner/items/MagnetController.h"
#include "runner/items/MoveToMagnet.h"

namespace plimbury_test {
namespace {

using engine::Vector3;
using game::IsPulledByMagnet;
using game::Modules;

class MagnetTest : public ItemsTest {
 protected:
  // The type is set before the first step, so the first search already runs with it.
  game::MagnetController* Magnet(game::TypeMagnet type, const Vector3& position) {
    engine::GameObject* object = Engine().CreateObject("Magnet");
    object->GetTransform().SetPosition(position);
    auto* magnet = object->AddComponent<game::MagnetController>();
    magnet->typeMagnet = type;
    return magnet;
  }
  // The first search happens 0.1 s into the run.
  void Search() { Step(6); }
};

// From the magnet, near is 7 units away, behind about 4.5, far 12 and hidden 4. The hidden coin is
// well within reach, so only its inactive mesh keeps it from being pulled.
TEST_F(MagnetTest, PullsShownFreeCoinsWithinReachAndCountsEachCatchOnce) {
  game::MagnetController* magnet = Magnet(game::TypeMagnet::magnet, {0, 1, 0});
  engine::GameObject* row = Engine().CreateObject("Row");
  // The row is off the origin so that a coin's local and world positions differ; putting a coin
  // back with the wrong one of the two would show.
  row->GetTransform().SetPosition({0, 0, 2});
  engine::GameObject* near = Coin({0, 1, 7}, row);
  engine::GameObject* behind = Coin({2, 1, -4}, row);
  engine::GameObject* far = Coin({0, 1, 12}, row);
  engine::GameObject* hidden = Coin({0, 1, 4}, row);
  hidden->GetChild(0)->SetActive(false);
  // The turn gives the restore a rotation to bring back as well as a position.
  near->GetTransform().SetLocalEulerAngles({0, 30, 0});
  const Vector3 nearLocal = near->GetTransform().LocalPosition();

  Search();
  EXPECT_TRUE(IsPulledByMagnet(*near));
  EXPECT_TRUE(IsPulledByMagnet(*behind));
  EXPECT_FALSE(IsPulledByMagnet(*far));
  EXPECT_FALSE(IsPulledByMagnet(*hidden));
  EXPECT_EQ(near->Parent(), nullptr) << "a pulled coin leaves its row";
  EXPECT_FALSE(near->GetComponent<engine::SphereCollider>()->Enabled());

  // A second magnet does not take a coin already pulled.
  Magnet(game::TypeMagnet::magnet, {0, 1, -6});
  // The 7 units of the near coin take about 70 steps at 0.1 each, so 150 leave ample time for a
  // coin to be wrongly counted twice.
  Step(150);
  EXPECT_EQ(Modules::coinPlayer, 2);
  EXPECT_EQ(game::Stats().pickups["coin"], 2);
  EXPECT_EQ(magnet->Owner().GetTransform().Position(), Vector3(0, 1, 0));

  // The caught coin waits, hidden, in its row exactly where it was authored.
  EXPECT_FALSE(near->ActiveSelf());
  EXPECT_FALSE(IsPulledByMagnet(*near));
  EXPECT_EQ(near->Parent(), row);
  EXPECT_NEAR(glm::distance(near->GetTransform().LocalPosition(), nearLocal), 0, 1e-4f);
  EXPECT_NEAR(near->GetTransform().LocalEulerAngles().y, 30, 1e-3f);
  EXPECT_TRUE(near->GetComponent<engine::SphereCollider>()->Enabled());
  // A caught coin stays unarmed until its segment is laid again.
  EXPECT_FALSE(near->GetComponent<game::ItemInformation>()->startNow);
  EXPECT_TRUE(far->ActiveSelf());
  EXPECT_TRUE(hidden->ActiveSelf());
}

TEST_F(MagnetTest, CaughtCoinsAddOneEachWithThePitchRisingToItsTop) {
  Magnet(game::TypeMagnet::magnet, {0, 1, 0});
  // One unit apart at 0.1 per step: the catches come 0.2 s apart.
  std::vector<engine::GameObject*> coins;
  for (int i = 1; i <= 7; ++i) coins.push_back(Coin({0, 1, static_cast<float>(i)}));
  // With the multiplier applied the total would be 28 instead of 7.
  Modules::xPointPlayer = 4;  // the multiplier never applies to coins
  Step(120);
  EXPECT_EQ(Modules::coinPlayer, 7);

  std::vector<float> pitches;
  const auto coinClip = game::sound::GameSounds::Get().coin;
  // Other sounds may be among the recent plays, so only those of the coin clip are compared.
  for (const engine::PlayRecord& play : audio->RecentPlays())
    if (play.clip == coinClip) pitches.push_back(play.pitch);
  // The pitch climbs by 0.04 a catch from 0.75 and stops at 0.95: the sixth coin reaches the top
  // and the seventh repeats it.
  const std::vector<float> expected = {0.75f, 0.79f, 0.83f, 0.87f, 0.91f, 0.95f, 0.95f};
  ASSERT_EQ(pitches.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(pitches[i], expected[i], 1e-4f) << "coin " << i;
}

// The coin starts 8 units out, about 80 steps of pull, so it cannot arrive in the few steps run
// here. The coin count must stay 0 while the coin still goes back, hidden, to its row.
TEST_F(MagnetTest, PullEndsWithoutCatchWhenTheTargetGoesOrTheRunIsOver) {
  for (bool destroyTarget : {true, false}) {
    SCOPED_TRACE(destroyTarget ? "target destroyed" : "run over");
    game::MagnetController* magnet = Magnet(game::TypeMagnet::magnet, {0, 1, 0});
    engine::GameObject* row = Engine().CreateObject("Row");
    engine::GameObject* coin = Coin({0, 1, 8}, row);
    Search();
    ASSERT_TRUE(IsPulledByMagnet(*coin));
    engine::Ref<engine::GameObject> magnetObject(&magnet->Owner());
    if (destroyTarget)
      Engine().Destroy(magnetObject.Get());
    else
      Modules::statusGame = game::StatusGame::over;
    Step(3);
    EXPECT_FALSE(IsPulledByMagnet(*coin));
    EXPECT_FALSE(coin->ActiveSelf());
    EXPECT_EQ(coin->Parent(), row);
    EXPECT_EQ(Modules::coinPlayer, 0);
    // In the first round the magnet is already gone and the reference is empty; in the second it
    // must be removed here, or it would pull the next coin.
    if (magnetObject) Engine().Destroy(magnetObject.Get());
    Engine().Destroy(row);
    Modules::statusGame = game::StatusGame::play;
    Step();
  }
}

struct SneakerCase {
  const char* name;
  Vector3 coin;
  bool magnetRunning;
  bool pulled;
};

// The pulled coin is about 2.8 units from the magnet and the refused ones are no more than about
// 3, so distance never decides a case. The lane's edge lies between 0.45 and 0.8 to the side.
TEST_F(MagnetTest, SneakersPullOnlyCoinsInTheLaneLowerThanAndBehindTheHero) {
  const SneakerCase cases[] = {
      {"in lane, lower, behind", {0, 1, -2}, false, true},
      {"just inside the lane", {0.45f, 1, -2}, false, true},
      {"next lane", {0.8f, 1, -2}, false, false},
      {"higher", {0, 4, -2}, false, false},
      {"ahead", {0, 1, 2}, false, false},
      {"coin magnet already running", {0, 1, -2}, true, false},
  };
  hero->GetTransform().SetPosition({0, 3, 0});
  Magnet(game::TypeMagnet::sneaker, {0, 3, 0});
  for (const SneakerCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Set anew for each case, because the magnet reads shared state and one magnet serves all of
    // them.
    Modules::useMagnet = c.magnetRunning;
    engine::GameObject* coin = Coin(c.coin);
    Search();
    EXPECT_EQ(IsPulledByMagnet(*coin), c.pulled);
    // Each coin goes before the next case, so a single coin is there to be searched for.
    Engine().Destroy(coin);
    Step();
  }
}

TEST_F(MagnetTest, BoardMagnetRestsWhileTheSneakersOrTheCoinMagnetRun) {
  hero->GetTransform().SetPosition({0, 3, 0});
  Magnet(game::TypeMagnet::hoverboard, {0, 3, 0});
  Modules::usePower = true;
  engine::GameObject* coin = Coin({0, 1, -2});
  Search();
  EXPECT_FALSE(IsPulledByMagnet(*coin));
  // The same coin is now taken, which shows that the magnet was only resting and that the coin was
  // in reach all along.
  Modules::usePower = false;
  Search();
  EXPECT_TRUE(IsPulledByMagnet(*coin));
}

}  // namespace
}  // namespace plimbury_test
