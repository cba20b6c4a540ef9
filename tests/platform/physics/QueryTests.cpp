// Ray casts, sphere overlaps and bounds, with the semantics the runner's ground and ceiling tests need.
#include <glm/gtc/quaternion.hpp>

#include <cmath>
#include <limits>

#include "support/LogCapture.h"

#include "PhysicsFixture.h"

namespace plimbury_test {
namespace {

using engine::QueryTriggers;
using engine::Vector3;

// Fills the distance of rows that expect no hit; NearestHit returns before it would compare it.
constexpr float kNone = -1;

struct RayCase {
  const char* name;
  Vector3 origin;
  Vector3 direction;
  float maxDistance;
  const char* mask;  // a layer name, or nullptr for every layer
  QueryTriggers triggers;
  const char* expected;  // nullptr: no hit
  // Measured in world units along the normalised direction, whatever the length of `direction`.
  float distance;
};

// Casts each row's ray through the same fixed scene. One column of boxes stands on the y axis, and
// the other shapes are spaced ten units apart along x so that a vertical ray meets only its own
// target.
class RayTest : public PhysicsTest, public ::testing::WithParamInterface<RayCase> {
 protected:
  void SetUp() override {
    // Boxes here have a half size of 1, so Inner spans y from -1 to 1, Above 4 to 6 and Pickup 9
    // to 11. The expected distances follow from these faces.
    Box("Inner", {0, 0, 0}, {2, 2, 2});
    Box("Above", {0, 5, 0}, {2, 2, 2});
    Box("Pickup", {0, 10, 0}, {2, 2, 2})->SetTrigger(true);
    // This box and Disabled lie between the origin and Terrain, so a downward ray that reaches
    // Terrain's top at -14 proves both were passed over.
    Box("Inactive", {0, -5, 0}, {2, 2, 2})->Owner().SetActive(false);
    Box("Disabled", {0, -10, 0}, {2, 2, 2})->SetEnabled(false);
    Box("Terrain", {0, -15, 0}, {2, 2, 2})->Owner().SetLayer(Engine().RegisterLayer("RVX-Terrain"));
    Object("Ball", {10, 0, 0})->AddComponent<engine::SphereCollider>()->SetRadius(1);
    auto* capsule = Object("Pill", {20, 0, 0})->AddComponent<engine::CapsuleCollider>();
    capsule->SetHeight(4);  // caps included: the top is at y = 2
    engine::BoxCollider* turned = Box("Diamond", {30, 0, 0}, {2, 2, 2});
    // A quarter of a right angle's double turn puts a corner on top, at the square root of 2 above
    // the centre instead of 1.
    turned->GetTransform().SetLocalEulerAngles({0, 0, 45});
    // A moved collider is met at its new place without waiting for a step.
    Box("Moved", {50, 0, 0}, {2, 2, 2})->GetTransform().SetPosition({40, 0, 0});
  }
};

TEST_P(RayTest, NearestHit) {
  const RayCase& c = GetParam();
  uint32_t mask = c.mask ? engine::LayerMaskOf(Engine(), {c.mask}) : engine::kAllLayers;
  engine::RaycastHit hit;
  bool found = physics->Raycast(c.origin, c.direction, hit, c.maxDistance, mask, c.triggers);
  if (!c.expected) {
    // The message is evaluated only when the check fails, that is when something was hit, so a
    // correct miss never reads `gameObject`.
    EXPECT_FALSE(found) << "hit " << hit.gameObject->Name();
    return;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(hit.gameObject->Name(), c.expected);
  EXPECT_NEAR(hit.distance, c.distance, 1e-4f);
  // Normalising matters here: from y = 20 along (0, -7, 0) a distance of 9 must give y = 11, the
  // top of Pickup. The ZeroDirection row has left by now, so a zero vector is never normalised.
  EXPECT_NEAR(glm::length(hit.point - (c.origin + glm::normalize(c.direction) * c.distance)), 0, 1e-4f);
}

constexpr float kInf = engine::PhysicsSystem::kInfinity;
constexpr QueryTriggers kGlobal = QueryTriggers::UseGlobal;

// Rows that start at a box's centre also check that the box itself is skipped: from y = 5, inside
// Above, the next face is Pickup's at 9, hence 4. TooShort stops at 3.9, just before Above's face
// at 4.
INSTANTIATE_TEST_SUITE_P(
    Rays, RayTest,
    ::testing::Values(
        RayCase{"FromInsideSkipsTheContainer", {0, 0, 0}, {0, 1, 0}, kInf, nullptr, kGlobal, "Above", 4},
        RayCase{"MeetsTriggers", {0, 5, 0}, {0, 1, 0}, kInf, nullptr, kGlobal, "Pickup", 4},
        RayCase{"CanIgnoreTriggers", {0, 5, 0}, {0, 1, 0}, kInf, nullptr, QueryTriggers::Ignore, nullptr, kNone},
        RayCase{"SkipsInactiveAndDisabled", {0, 0, 0}, {0, -1, 0}, kInf, nullptr, kGlobal, "Terrain", 14},
        RayCase{"LayerMask", {0, 0, 0}, {0, -1, 0}, kInf, "Default", kGlobal, nullptr, kNone},
        RayCase{"TooShort", {0, 0, 0}, {0, 1, 0}, 3.9f, nullptr, kGlobal, nullptr, kNone},
        RayCase{"UnnormalisedDirection", {0, 20, 0}, {0, -7, 0}, kInf, nullptr, kGlobal, "Pickup", 9},
        RayCase{"Sphere", {10, 10, 0}, {0, -1, 0}, kInf, nullptr, kGlobal, "Ball", 9},
        RayCase{"CapsuleTop", {20, 10, 0}, {0, -1, 0}, kInf, nullptr, kGlobal, "Pill", 8},
        RayCase{"CapsuleSide", {17, 0, 0}, {1, 0, 0}, kInf, nullptr, kGlobal, "Pill", 2.5f},
        RayCase{"RotatedBoxCorner", {30, 10, 0}, {0, -1, 0}, kInf, nullptr, kGlobal, "Diamond",
                10 - std::sqrt(2.0f)},
        RayCase{"MovedCollider", {40, 10, 0}, {0, -1, 0}, kInf, nullptr, kGlobal, "Moved", 9},
        RayCase{"ZeroDirection", {0, 20, 0}, {0, 0, 0}, kInf, nullptr, kGlobal, nullptr, kNone}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(PhysicsTest, RestartingJustBelowEachHitWalksDownThroughTheStack) {
  // The runner's ground search: cast down, and on an unsuitable hit cast again from just below it.
  Box("Coin", {0, 2, 0}, {1, 1, 1})->SetTrigger(true);
  Box("Roof", {0, 1, 0}, {4, 0.2f, 4});
  Box("Road", {0, -0.5f, 0}, {4, 1, 4});
  std::vector<std::string> met;
  Vector3 origin(0, 5, 0);
  engine::RaycastHit hit;
  while (physics->Raycast(origin, {0, -1, 0}, hit)) {
    met.push_back(hit.gameObject->Name());
    // The step of 0.1 must land inside the box just hit, where a ray skips its container. Coin is
    // hit at 2.5 and the cast restarts at 2.4, Roof at 1.1 and restarts at 1.0, Road at 0 and
    // restarts at -0.1, after which nothing is left and the loop ends.
    origin = Vector3(0, hit.point.y - 0.1f, 0);
  }
  EXPECT_EQ(met, (std::vector<std::string>{"Coin", "Roof", "Road"}));
}

TEST_F(PhysicsTest, SphereOverlapFindsTriggersAndSkipsWhatIsOff) {
  int barrier = Engine().RegisterLayer("RVX-Barrier");
  Box("Near", {0, 0, 3}, {1, 1, 1})->SetTrigger(true);
  Box("Edge", {0, 0, 5.5f}, {1, 1, 1});  // its face is exactly on the sphere
  Box("Far", {0, 0, 7}, {1, 1, 1});
  // Hidden and Off are both well within the radius, so only their being switched off can keep them
  // out.
  Box("Hidden", {0, 0, 2}, {1, 1, 1})->Owner().SetActive(false);
  Box("Off", {0, 0, -2}, {1, 1, 1})->SetEnabled(false);
  Box("Wall", {2, 0, 0}, {1, 1, 1})->Owner().SetLayer(barrier);
  Object("Ball", {0, 4, 0})->AddComponent<engine::SphereCollider>()->SetTrigger(true);
  std::vector<engine::Collider*> found;
  // Captures `found` by reference, so each call names the results of the latest query.
  auto names = [&found] {
    std::vector<std::string> out;
    for (engine::Collider* c : found) out.push_back(c->Owner().Name());
    return out;
  };
  physics->OverlapSphere({0, 0, 0}, 5, found);
  // The comparison includes order, which here is the order of creation.
  EXPECT_EQ(names(), (std::vector<std::string>{"Near", "Edge", "Wall", "Ball"}));
  // Radius 15 also reaches Far, so the mask alone narrows the result to Wall. The vector is
  // reused, so the query must replace the earlier results, not append to them.
  physics->OverlapSphere({0, 0, 0}, 15, found, engine::LayerMaskOf(Engine(), {"RVX-Barrier"}));
  EXPECT_EQ(names(), (std::vector<std::string>{"Wall"}));
  physics->OverlapSphere({0, 0, 0}, 5, found, engine::kAllLayers, QueryTriggers::Ignore);
  EXPECT_EQ(names(), (std::vector<std::string>{"Edge", "Wall"}));
}

TEST_F(PhysicsTest, BoundsAreInclusiveAndEmptyWhileOff) {
  engine::BoxCollider* box = Box("Obstacle", {1, 1, 1}, {2, 2, 2});
  box->GetTransform().SetLocalScale({2, 1, 1});
  // The centre is scaled with the object: 0.5 becomes 1 and moves the middle to x = 2, while the
  // width doubles to 4, giving 0 to 4.
  box->SetCenter({0.5f, 0, 0});
  engine::Bounds bounds = box->GetBounds();
  EXPECT_EQ(bounds.min, Vector3(0, 0, 0));
  EXPECT_EQ(bounds.max, Vector3(4, 2, 2));
  EXPECT_TRUE(bounds.Contains({4, 2, 2}));
  EXPECT_FALSE(bounds.Contains({4.001f, 1, 1}));
  // An obstacle put away (or its collider turned off) contains nothing, not even the origin.
  box->Owner().SetActive(false);
  EXPECT_FALSE(box->GetBounds().Contains({1, 1, 1}));
  // Bounds include their edges, so a zeroed box would still contain this point; an empty result
  // has to be something else.
  EXPECT_FALSE(box->GetBounds().Contains({0, 0, 0}));
  // Reactivated first so that the last check depends on the disabled collider alone.
  box->Owner().SetActive(true);
  box->SetEnabled(false);
  EXPECT_FALSE(box->GetBounds().Contains({1, 1, 1}));
}

}  // namespace
}  // namespace plimbury_test

namespace plimbury_test {
namespace {

TEST_F(PhysicsTest, NotFiniteTransformIsReportedOnceAndTheWorldGoesOn) {
  LogCapture log;
  engine::BoxCollider* broken = Box("Broken", {0, 0, 0}, {1, 1, 1});
  Box("Fine", {0, -5, 0}, {2, 2, 2});
  engine::RigidBody* hero = Hero({5, 0, 0});
  broken->GetTransform().SetPosition({std::nanf(""), 0, 0});
  // The child capsule inherits the bad position, which is why the hero accounts for two of the
  // three warnings.
  hero->GetTransform().SetPosition({std::numeric_limits<float>::infinity(), 0, 0});
  Step(3);
  // Adding to NaN leaves x NaN, so this is a fresh write that is still broken and must not warn
  // again.
  broken->GetTransform().Translate({0, 1, 0});
  Step(3);
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 3u) << "one each for the box, the body and its collider";
  engine::RaycastHit hit;
  ASSERT_TRUE(physics->Raycast({0, 10, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.gameObject->Name(), "Broken") << "it stays at its last good place";
  // Starts below Broken, whose bottom is at -0.5, and above Fine, whose top is at -4.
  ASSERT_TRUE(physics->Raycast({0, -2, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.gameObject->Name(), "Fine");
}

}  // namespace
}  // namespace plimbury_test
