/*
 * Builds the meshes of the track's props from boxes, cylinders, spheres and a few hand-laid faces.
 * Each public method looks for a finished mesh first and otherwise fills a MeshBuilder, stores the
 * result and returns the shared pointer. Props that depend on a scene's look share one cache keyed
 * by the look's address, while the others have their own store. The helpers set a placement and
 * then add one shape, so a prop is a list of positioned parts. The hero sees a prop from the
 * negative z side, which is why details sit at small negative z.
 */
#include "content/track/TrackProps.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/mesh/MeshBuilder.h"
#include "content/mesh/Shapes.h"
#include "content/track/Palette.h"

namespace game::track {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using mesh::AddBox;
using mesh::AddCylinder;
using mesh::AddSphere;
using mesh::MeshBuilder;

namespace {

constexpr Color kGold = Hex(0xf6c945);
constexpr Color kGoldDark = Hex(0xc9961f);
constexpr Color kSilver = Hex(0xd5dbe1);
constexpr Color kDark = Hex(0x2d3436);
constexpr Color kCone = Hex(0xf5f1e6);
constexpr Color kLamp = Hex(0xffd54a);
constexpr Color kWood = Hex(0x9c6b3c);
constexpr Color kWoodLight = Hex(0xb98a52);
constexpr Color kWoodDark = Hex(0x6e4a28);
constexpr Color kSteel = Hex(0x59626b);
constexpr Color kContainer = Hex(0x2f7fa8);
constexpr Color kContainerDark = Hex(0x24627f);

// Place comes before the shape because it sets where the next shape goes. Each helper gives a full
// placement, so nothing carries over from the part before.
void Box(MeshBuilder& b, Vector3 at, Vector3 size, const Color& color, float bevel = 0, Vector3 euler = {0, 0, 0}) {
  b.Place(at, euler);
  AddBox(b, size, color, bevel);
}

void Cylinder(MeshBuilder& b, Vector3 at, float radius, float height, int segments, const Color& color,
              Vector3 euler = {0, 0, 0}, float topRadius = -1) {
  b.Place(at, euler);
  // A negative topRadius means a straight cylinder, which leaves 0 free to mean a pointed tip.
  AddCylinder(b, radius, topRadius < 0 ? radius : topRadius, height, segments, color);
}

void Sphere(MeshBuilder& b, Vector3 at, float radius, const Color& color, Vector3 scale = {1, 1, 1}) {
  b.Place(at, {0, 0, 0}, scale);
  AddSphere(b, radius, 8, 5, color);
}

// A flat star facing the hero, for the bonus-road pick-up.
void Star(MeshBuilder& b, Vector3 at, float outer, float inner, float depth, const Color& color) {
  std::vector<Vector2> outline;
  // Ten corners alternate between the outer and inner radius, which makes five points.
  for (int i = 0; i < 10; ++i) {
    // Starts at 90 degrees so the first point is straight up, then steps by 36: corner 1 lies at
    // 126 degrees on the inner radius.
    float angle = std::numbers::pi_v<float> * 0.5f + static_cast<float>(i) * std::numbers::pi_v<float> / 5;
    float radius = i % 2 == 0 ? outer : inner;
    outline.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
  }
  b.Place(at);
  mesh::AddExtrusion(b, outline, depth, color);
}

// Declared here because the barrier methods call them before their bodies, which stand in the
// second unnamed namespace below; both are the same namespace within one source file.
void Barricade(MeshBuilder& b, const SceneLook& look);
void BoardOnPosts(MeshBuilder& b, const SceneLook& look);
void RoadWorks(MeshBuilder& b, const SceneLook& look);
void Crates(MeshBuilder& b);
void OverheadSign(MeshBuilder& b, const SceneLook& look);
void ContainerOnStilts(MeshBuilder& b);

}  // namespace

TrackProps::TrackProps()
    : material_(std::make_shared<engine::render::Material>("Track", engine::render::ShaderKind::Lit)),
      glow_(std::make_shared<engine::render::Material>("TrackGlow", engine::render::ShaderKind::Unlit)) {}

std::shared_ptr<engine::render::Mesh> TrackProps::Coin() {
  if (coin_) return coin_;
  MeshBuilder b;
  // A disc facing the hero, with a raised rim.
  Cylinder(b, {0, 0, 0}, 0.5f, 0.14f, 12, kGold, {90, 0, 0});
  // The smaller disc is thicker, 0.2 against 0.14, so it stands out by 0.03 on both faces instead
  // of vanishing inside the larger one.
  Cylinder(b, {0, 0, 0}, 0.34f, 0.2f, 12, kGoldDark, {90, 0, 0});
  coin_ = b.Build();
  return coin_;
}

std::shared_ptr<engine::render::Mesh> TrackProps::ItemModel(TypeItems item) {
  auto found = items_.find(static_cast<int>(item));
  // A stored null counts as found, so an item without a model is not worked out again.
  if (found != items_.end()) return found->second;
  MeshBuilder b;
  switch (item) {
    case TypeItems::key:
      Cylinder(b, {0, 0.35f, 0}, 0.32f, 0.12f, 10, Hex(0x4aa3df), {90, 0, 0});
      Cylinder(b, {0, 0.35f, 0}, 0.16f, 0.16f, 8, Hex(0x1f5f8b), {90, 0, 0});
      Box(b, {0, -0.25f, 0}, {0.14f, 0.9f, 0.12f}, Hex(0x4aa3df));
      Box(b, {0.14f, -0.55f, 0}, {0.22f, 0.1f, 0.12f}, Hex(0x4aa3df));
      Box(b, {0.14f, -0.35f, 0}, {0.18f, 0.1f, 0.12f}, Hex(0x4aa3df));
      break;
    case TypeItems::sneaker:
      Box(b, {0, -0.2f, 0}, {0.55f, 0.18f, 1.0f}, Hex(0xffffff), 0.06f);
      Box(b, {0, 0.05f, -0.1f}, {0.5f, 0.35f, 0.75f}, Hex(0xe74c3c), 0.08f);
      Box(b, {0, 0.3f, 0.2f}, {0.45f, 0.35f, 0.35f}, Hex(0xe74c3c), 0.08f);
      Box(b, {0, 0.12f, -0.47f}, {0.3f, 0.12f, 0.1f}, Hex(0xf1c40f));
      break;
    case TypeItems::magnet:
      Box(b, {-0.35f, 0, 0}, {0.25f, 0.8f, 0.25f}, Hex(0xd63031));
      Box(b, {0.35f, 0, 0}, {0.25f, 0.8f, 0.25f}, Hex(0xd63031));
      Box(b, {0, -0.4f, 0}, {0.95f, 0.25f, 0.25f}, Hex(0xd63031));
      // The silver tips start at 0.39, just inside the arms that end at 0.4, so no gap shows.
      Box(b, {-0.35f, 0.48f, 0}, {0.25f, 0.18f, 0.25f}, kSilver);
      Box(b, {0.35f, 0.48f, 0}, {0.25f, 0.18f, 0.25f}, kSilver);
      break;
    case TypeItems::jetpack:
      Cylinder(b, {-0.25f, 0, 0}, 0.2f, 0.9f, 8, Hex(0xe67e22));
      Cylinder(b, {0.25f, 0, 0}, 0.2f, 0.9f, 8, Hex(0xe67e22));
      // A nozzle narrowing from 0.2 to 0.02. It starts at 0.425, inside the tank that ends at
      // 0.45.
      Cylinder(b, {-0.25f, 0.55f, 0}, 0.2f, 0.25f, 8, kSilver, {0, 0, 0}, 0.02f);
      Cylinder(b, {0.25f, 0.55f, 0}, 0.2f, 0.25f, 8, kSilver, {0, 0, 0}, 0.02f);
      Box(b, {0, 0, 0.15f}, {0.4f, 0.6f, 0.2f}, kDark);
      break;
    case TypeItems::trampoline:
      // A pad on the ground: the hero is moved onto it and bounced.
      Cylinder(b, {0, -0.6f, 0}, 1.4f, 0.2f, 14, kDark);
      Cylinder(b, {0, -0.48f, 0}, 1.2f, 0.06f, 14, Hex(0x0984e3));
      for (int leg = 0; leg < 4; ++leg) {
        // The 0.785 offset is about 45 degrees and puts the legs on the diagonals. They span -1.0
        // to -0.7 in height and so meet the underside of the pad.
        float angle = static_cast<float>(leg) * std::numbers::pi_v<float> * 0.5f + 0.785f;
        Box(b, {1.2f * std::cos(angle), -0.85f, 1.2f * std::sin(angle)}, {0.12f, 0.3f, 0.12f}, kSilver);
      }
      break;
    case TypeItems::xpoint:
      Box(b, {0, 0, 0}, {0.9f, 0.9f, 0.2f}, Hex(0x6c5ce7), 0.12f);
      // The two crossed bars reach z -0.15, in front of the plate's face at -0.1; flush bars would
      // flicker against it.
      Box(b, {0, 0, -0.12f}, {0.7f, 0.14f, 0.06f}, Hex(0xffffff), 0, {0, 0, 45});
      Box(b, {0, 0, -0.12f}, {0.7f, 0.14f, 0.06f}, Hex(0xffffff), 0, {0, 0, -45});
      break;
    case TypeItems::hoverboard:
      // Board and inlay get the same tilt of -20 degrees so they stay parallel.
      Box(b, {0, 0, 0}, {0.7f, 0.12f, 1.7f}, Hex(0x8e44ad), 0.05f, {-20, 0, 0});
      Box(b, {0, 0.05f, 0}, {0.5f, 0.06f, 1.2f}, Hex(0xf1c40f), 0, {-20, 0, 0});
      break;
    case TypeItems::balloon:
      Sphere(b, {0, 0.55f, 0}, 0.6f, Hex(0xe84393), {1, 1.2f, 1});
      Box(b, {0, -0.45f, 0}, {0.4f, 0.3f, 0.4f}, Hex(0xa0522d), 0.05f);
      // The cords run from -0.35 to 0.15, with their ends hidden in the basket below and the
      // balloon above.
      Box(b, {-0.15f, -0.1f, 0}, {0.03f, 0.5f, 0.03f}, kDark);
      Box(b, {0.15f, -0.1f, 0}, {0.03f, 0.5f, 0.03f}, kDark);
      break;
    case TypeItems::roadBonus: Star(b, {0, 0.1f, 0}, 0.75f, 0.32f, 0.25f, Hex(0xa29bfe)); break;
    case TypeItems::mysteryBox:
      Box(b, {0, 0, 0}, {0.9f, 0.9f, 0.9f}, Hex(0x00b894), 0.08f);
      // The bands are 0.95 across on a 0.9 box, so they stand out by 0.025 on each side.
      Box(b, {0, 0, 0}, {0.95f, 0.18f, 0.95f}, kGold);
      Box(b, {0, 0, 0}, {0.18f, 0.95f, 0.95f}, kGold);
      break;
    // Returns the chest that BonusBox keeps, without an entry in items_ and with the local builder
    // left unused.
    case TypeItems::boxBonus: return BonusBox();
    default: break;  // mission items, challenge letters and tunnel markers carry no model of their own
  }
  // An untouched builder means the item has no model, and the caller gets null.
  std::shared_ptr<engine::render::Mesh> built = b.Empty() ? nullptr : b.Build();
  items_[static_cast<int>(item)] = built;
  return built;
}

std::shared_ptr<engine::render::Mesh> TrackProps::BonusBox() {
  if (bonusBox_) return bonusBox_;
  MeshBuilder b;
  Box(b, {0, 0, 0}, {1.2f, 0.8f, 0.8f}, Hex(0xa0522d), 0.06f);
  // The lid reaches from 0.375 to 0.625 and so overlaps the body, which ends at 0.4.
  Box(b, {0, 0.5f, 0}, {1.25f, 0.25f, 0.85f}, Hex(0x8b4513), 0.06f);
  Box(b, {0, 0.25f, -0.42f}, {0.25f, 0.3f, 0.06f}, kGold);
  // The straps are 0.86 deep, slightly more than the lid's 0.85, so they show in front of it.
  Box(b, {-0.45f, 0.1f, 0}, {0.1f, 1.0f, 0.86f}, kGold);
  Box(b, {0.45f, 0.1f, 0}, {0.1f, 1.0f, 0.86f}, kGold);
  bonusBox_ = b.Build();
  return bonusBox_;
}

std::shared_ptr<engine::render::Mesh> TrackProps::LowBarrier(const SceneLook& look, SceneryStyle style) {
  // The key is the look's address, a number for the kind of prop, and a detail. The kinds are 1
  // low barrier, 2 high barrier, 3 standing train, 4 moving train, 5 ramp and 6 road tile; a new
  // prop needs a number of its own. A look must stay in place and unchanged while this object is
  // used, because its colours are not compared.
  auto key = std::make_tuple(&look, 1, static_cast<int>(style));
  if (auto found = cache_.find(key); found != cache_.end()) return found->second;
  MeshBuilder b;
  if (style == SceneryStyle::Downtown) {
    RoadWorks(b, look);
  } else if (style == SceneryStyle::Harbour) {
    Crates(b);
  } else {
    Barricade(b, look);
  }
  auto built = b.Build();
  cache_[key] = built;
  return built;
}

std::shared_ptr<engine::render::Mesh> TrackProps::HighBarrier(const SceneLook& look, SceneryStyle style) {
  // Differs from the low barrier's key only in the kind number; without it the two would return
  // each other's mesh.
  auto key = std::make_tuple(&look, 2, static_cast<int>(style));
  if (auto found = cache_.find(key); found != cache_.end()) return found->second;
  MeshBuilder b;
  if (style == SceneryStyle::Downtown) {
    OverheadSign(b, look);
  } else if (style == SceneryStyle::Harbour) {
    ContainerOnStilts(b);
  } else {
    BoardOnPosts(b, look);
  }
  auto built = b.Build();
  cache_[key] = built;
  return built;
}

namespace {

void Barricade(MeshBuilder& b, const SceneLook& look) {
  const float h = kLowBarrierHeight;
  // Two feet, and a board striped in the look's warning colours.
  Box(b, {-1.7f, 0.15f, 0}, {0.35f, 0.3f, 1.0f}, look.barrierStripe, 0.05f);
  Box(b, {1.7f, 0.15f, 0}, {0.35f, 0.3f, 1.0f}, look.barrierStripe, 0.05f);
  // Centred at half height, so the posts stand on the ground and end level with the top of the
  // board at h.
  Box(b, {-1.7f, h * 0.5f, 0}, {0.18f, h, 0.18f}, look.barrier);
  Box(b, {1.7f, h * 0.5f, 0}, {0.18f, h, 0.18f}, look.barrier);
  Box(b, {0, h - 0.3f, 0}, {4.0f, 0.6f, 0.25f}, look.barrier, 0.04f);
  // Four slanted stripes at x -1.5, -0.5, 0.5 and 1.5. Their front is at z -0.14, ahead of the
  // board's face at -0.125.
  for (int stripe = 0; stripe < 4; ++stripe)
    Box(b, {-1.5f + static_cast<float>(stripe), h - 0.3f, -0.13f}, {0.45f, 0.58f, 0.02f}, look.barrierStripe, 0,
        {0, 0, 30});
  Box(b, {0, 0.6f, 0}, {3.8f, 0.2f, 0.2f}, look.barrier);
}

void BoardOnPosts(MeshBuilder& b, const SceneLook& look) {
  const float bottom = kHighBarrierBottom, top = kHighBarrierTop;
  // The posts begin at x 2.125 while the board reaches 2.2, so the board's ends sink into them.
  Box(b, {-2.25f, top * 0.5f, 0}, {0.25f, top, 0.25f}, look.wallTop);
  Box(b, {2.25f, top * 0.5f, 0}, {0.25f, top, 0.25f}, look.wallTop);
  Box(b, {0, (bottom + top) * 0.5f, 0}, {4.4f, top - bottom, 0.5f}, look.barrier, 0.06f);
  // A bold band at the bottom edge, where the hero must duck.
  Box(b, {0, bottom + 0.3f, -0.27f}, {4.4f, 0.6f, 0.04f}, look.barrierStripe);
  // Squares turned by 45 degrees show as three diamonds, at x -1.3, 0 and 1.3.
  for (int chevron = 0; chevron < 3; ++chevron)
    Box(b, {-1.3f + 1.3f * static_cast<float>(chevron), bottom + 2.2f, -0.27f}, {0.7f, 0.7f, 0.04f},
        look.barrierStripe, 0, {0, 0, 45});
}

// Road works: a row of traffic cones under a striped plank at the barricade's height.
void RoadWorks(MeshBuilder& b, const SceneLook& look) {
  const float h = kLowBarrierHeight;
  for (int i = 0; i < 4; ++i) {
    const float x = -1.5f + static_cast<float>(i);
    Box(b, {x, 0.04f, 0}, {0.7f, 0.08f, 0.7f}, kDark);
    // Cylinders are centred on their point.
    const float cone = h - 0.35f;
    // The cone stands on its base plate at 0.08 and ends at h - 0.27. The plank's lower edge is at
    // h - 0.34, so the tip is hidden inside it.
    Cylinder(b, {x, 0.08f + cone * 0.5f, 0}, 0.3f, cone, 8, look.barrier, {0, 0, 0}, 0.05f);
    Cylinder(b, {x, 0.55f, 0}, 0.2f, 0.18f, 8, kCone, {0, 0, 0}, 0.17f);
  }
  Box(b, {0, h - 0.17f, 0}, {4.0f, 0.34f, 0.16f}, kCone, 0.03f);
  for (int stripe = 0; stripe < 5; ++stripe)
    Box(b, {-1.6f + 0.8f * static_cast<float>(stripe), h - 0.17f, -0.09f}, {0.35f, 0.32f, 0.02f}, look.barrier, 0,
        {0, 0, 35});
  // A warning lamp at each end, lit.
  Sphere(b, {-1.9f, h + 0.05f, 0}, 0.12f, kLamp);
  Sphere(b, {1.9f, h + 0.05f, 0}, 0.12f, kLamp);
}

// Crates stacked on the quay: two rows of slatted boxes, filling the barricade's volume.
void Crates(MeshBuilder& b) {
  // Each crate takes half the barrier's height, so the two rows together end at about
  // kLowBarrierHeight.
  const float h = kLowBarrierHeight * 0.5f;
  for (int row = 0; row < 2; ++row)
    for (int i = 0; i < 3; ++i) {
      // The top row is set in a little and skewed, as if stacked by hand.
      const float x = -1.35f + 1.35f * static_cast<float>(i) + (row == 1 ? 0.08f * static_cast<float>(i - 1) : 0);
      const float y = h * (static_cast<float>(row) + 0.5f);
      // The outer top crates turn by 6 and -6 degrees, and the middle one stays straight.
      const float turn = row == 1 ? 6.0f * static_cast<float>(1 - i) : 0;
      // The 0.04 taken off the height leaves a thin gap between the rows.
      Box(b, {x, y, 0}, {1.3f, h - 0.04f, 0.9f}, i % 2 == 0 ? kWood : kWoodLight, 0.03f, {0, turn, 0});
      Box(b, {x, y, -0.46f}, {1.2f, 0.1f, 0.02f}, kWoodDark, 0, {0, turn, 0});
      Box(b, {x, y, -0.46f}, {0.1f, h - 0.1f, 0.02f}, kWoodDark, 0, {0, turn, 0});
    }
}

// An overhead shop sign on two masts: a lit face with lines of lettering, dark frame, lamps along
// the lower edge where the hero ducks.
void OverheadSign(MeshBuilder& b, const SceneLook& look) {
  const float bottom = kHighBarrierBottom, top = kHighBarrierTop;
  Cylinder(b, {-2.2f, top * 0.5f, 0}, 0.14f, top, 8, kDark);
  Cylinder(b, {2.2f, top * 0.5f, 0}, 0.14f, top, 8, kDark);
  Box(b, {0, (bottom + top) * 0.5f, 0}, {4.4f, top - bottom, 0.45f}, kDark, 0.05f);
  // The face runs from bottom + 0.5 to top - 0.3, so the dark frame stays visible around it and
  // the bar below has room.
  Box(b, {0, (bottom + top) * 0.5f + 0.1f, -0.24f}, {4.0f, top - bottom - 0.8f, 0.03f}, look.window);
  for (int line = 0; line < 3; ++line) {
    // The lines sit at 1.5, 2.5 and 3.5 above the bottom edge, whatever the top is. The highest
    // ends at 3.69, so the sign must be at least 3.99 tall for it to stay on the face.
    const float y = bottom + 1.5f + 1.0f * static_cast<float>(line);
    const float width = line == 1 ? 3.0f : 2.2f;
    Box(b, {0, y, -0.27f}, {width, 0.38f, 0.02f}, line == 1 ? look.train : look.sceneryAccent);
  }
  Box(b, {0, bottom + 0.2f, -0.26f}, {4.4f, 0.4f, 0.04f}, look.barrier);
  for (int lamp = 0; lamp < 5; ++lamp)
    Sphere(b, {-1.8f + 0.9f * static_cast<float>(lamp), bottom + 0.2f, -0.3f}, 0.09f, kLamp);
}

// A shipping container held up on a steel frame, seen end-on: ribbed doors with their bars.
void ContainerOnStilts(MeshBuilder& b) {
  const float bottom = kHighBarrierBottom, top = kHighBarrierTop;
  for (float x : {-2.1f, 2.1f}) {
    Box(b, {x, top * 0.5f, 0}, {0.22f, top, 0.22f}, kSteel);
    Box(b, {x, 0.06f, 0}, {0.5f, 0.12f, 0.5f}, kDark);
  }
  // The beam carries the container from below: its top is at bottom and its underside 0.16 lower.
  Box(b, {0, bottom - 0.08f, 0}, {4.4f, 0.16f, 0.3f}, kSteel);
  Box(b, {0, (bottom + top) * 0.5f, 0}, {4.4f, top - bottom, 0.5f}, kContainer, 0.04f);
  for (int rib = 0; rib < 9; ++rib)
    Box(b, {-1.9f + 0.475f * static_cast<float>(rib), (bottom + top) * 0.5f, -0.27f}, {0.12f, top - bottom - 0.3f, 0.04f},
        kContainerDark);
  // The door bars reach z -0.32, past the ribs at -0.29, so they cross in front of them.
  for (float x : {-0.6f, 0.6f})
    Box(b, {x, (bottom + top) * 0.5f, -0.3f}, {0.07f, top - bottom - 0.5f, 0.04f}, kSilver);
  // A bright band at the lower edge, where the hero must duck.
  Box(b, {0, bottom + 0.25f, -0.3f}, {4.4f, 0.5f, 0.04f}, kGold);
}

}  // namespace

std::shared_ptr<engine::render::Mesh> TrackProps::Train(const SceneLook& look, SceneryStyle style, float length, bool moving) {
  // Style is not part of the key, so a look must be passed with the same style each time. Lengths
  // are compared in whole tenths: 22.0 and 22.04 both give 220 and share the mesh built first.
  auto key = std::make_tuple(&look, moving ? 4 : 3, static_cast<int>(length * 10));
  if (auto found = cache_.find(key); found != cache_.end()) return found->second;
  MeshBuilder b;
  const float w = kTrainWidth, h = kTrainHeight;
  // Picks the number of cars that brings each near 11 long, and at least one. Length 30 gives
  // 2.73, so 3 cars of 10; length 16 gives 1.45, so a single car of 16.
  int cars = std::max(1, static_cast<int>(std::lround(length / 11.0f)));
  float carLength = length / static_cast<float>(cars);
  // Only standing trains in the harbour carry containers; a moving one there gets the ordinary
  // cars.
  bool containers = style == SceneryStyle::Harbour && !moving;
  for (int car = 0; car < cars; ++car) {
    // The mesh is centred on its origin along z: three cars of 10 have their centres at -10, 0 and
    // 10.
    float z = -length * 0.5f + carLength * (static_cast<float>(car) + 0.5f);
    // Half a unit shorter than the car's share, which leaves a gap of 0.5 between neighbours.
    float body = carLength - 0.5f;
    // Wheels and bogies under every car.
    Box(b, {0, 0.35f, z}, {w - 0.6f, 0.7f, body - 1.0f}, kDark);
    if (containers) {
      // A stack of two containers on a flat wagon.
      Color lower = look.buildings[static_cast<size_t>(car) % look.buildings.size()];
      // Shifted by two so that, with three colours, the stack never has the same entry twice: car
      // 0 takes 0 and 2, car 1 takes 1 and 0. The colour list must not be empty, since its size is
      // the divisor.
      Color upper = look.buildings[static_cast<size_t>(car + 2) % look.buildings.size()];
      Box(b, {0, 0.85f, z}, {w, 0.3f, body}, look.trainRoof);
      Box(b, {0, 2.0f, z}, {w, 2.0f, body}, lower, 0.05f);
      // The wagon and containers stack at 0.7, 1.0 and 3.0 and end at 5.5. These are fixed
      // numbers, so a change to kTrainHeight does not move them.
      Box(b, {0, 4.25f, z}, {w, 2.5f, body}, upper, 0.05f);
      // For a body of 9.5 the ribs run from -3.75 to 3.75, six on each side.
      for (float rib = -body * 0.5f + 1; rib < body * 0.5f; rib += 1.5f) {
        Box(b, {-w * 0.5f - 0.02f, 3.1f, z + rib}, {0.06f, 4.6f, 0.15f}, look.trainStripe);
        Box(b, {w * 0.5f + 0.02f, 3.1f, z + rib}, {0.06f, 4.6f, 0.15f}, look.trainStripe);
      }
    } else {
      Box(b, {0, (0.7f + h) * 0.5f, z}, {w, h - 0.7f - 0.3f, body}, look.train, 0.12f);
      // The body below ends at h - 0.15; this slab covers its top edge and ends exactly at h.
      Box(b, {0, h - 0.2f, z}, {w - 0.3f, 0.4f, body - 0.2f}, look.trainRoof, 0.1f);
      Box(b, {0, 1.5f, z}, {w + 0.04f, 0.35f, body - 0.3f}, look.trainStripe);
      // A row of windows along each side.
      for (float window = -body * 0.5f + 1.2f; window < body * 0.5f - 0.8f; window += 1.8f) {
        Box(b, {-w * 0.5f - 0.02f, 3.3f, z + window + 0.5f}, {0.04f, 1.1f, 1.1f}, look.window);
        Box(b, {w * 0.5f + 0.02f, 3.3f, z + window + 0.5f}, {0.04f, 1.1f, 1.1f}, look.window);
      }
    }
    // Placed at the joint with the car before, so the first car has none. At 0.6 long it bridges
    // the 0.5 gap and enters both bodies.
    if (car > 0) Box(b, {0, 1.2f, z - carLength * 0.5f}, {0.6f, 0.4f, 0.6f}, kDark);  // coupling
  }
  // The near end: a windscreen and two headlights facing the hero.
  float front = -length * 0.5f + 0.25f;
  // The first body starts 0.25 behind the train's end, and the parts here are set against that
  // face. A container wagon has no windscreen but still gets the headlights.
  if (!containers) Box(b, {0, 3.5f, front - 0.02f}, {w - 0.8f, 1.3f, 0.06f}, look.window);
  Box(b, {-1.1f, 1.2f, front - 0.02f}, {0.45f, 0.35f, 0.08f}, Hex(0xfff3b0));
  Box(b, {1.1f, 1.2f, front - 0.02f}, {0.45f, 0.35f, 0.08f}, Hex(0xfff3b0));
  auto built = b.Build();
  cache_[key] = built;
  return built;
}

std::shared_ptr<engine::render::Mesh> TrackProps::Ramp(const SceneLook& look) {
  // The ramp's size comes from constants alone, so the last part of the key is simply 0.
  auto key = std::make_tuple(&look, 5, 0);
  if (auto found = cache_.find(key); found != cache_.end()) return found->second;
  MeshBuilder b;
  const float half = kRampLength * 0.5f, w = kTrainWidth * 0.5f, h = kTrainHeight;
  Vector3 nearLeft(-w, 0, -half), nearRight(w, 0, -half);
  Vector3 farLeft(-w, 0, half), farRight(w, 0, half), topLeft(-w, h, half), topRight(w, h, half);
  // At right angles to the slope, which climbs h over kRampLength: their dot product is
  // kRampLength * h - h * kRampLength = 0. It points up and towards the hero.
  Vector3 slope = glm::normalize(Vector3(0, kRampLength, -h));
  b.AddQuad(nearLeft, topLeft, topRight, nearRight, slope, look.wallTop);
  b.AddQuad(farLeft, farRight, topRight, topLeft, {0, 0, 1}, look.wall);
  // The left and right sides list their corners in opposite turns so that both face outwards. The
  // wedge has no underside.
  b.AddTriangle(nearLeft, farLeft, topLeft, {-1, 0, 0}, look.wall);
  b.AddTriangle(nearRight, topRight, farRight, {1, 0, 0}, look.wall);
  // Grip bars across the slope.
  for (int bar = 1; bar < 8; ++bar) {
    // Seven bars at eighths of the slope, leaving both edges free: bar 4 has t 0.5 and lies at
    // half height in the middle.
    float t = static_cast<float>(bar) / 8.0f;
    Vector3 at(0, h * t + 0.05f, -half + kRampLength * t);
    // Place takes degrees. The negative turn about x raises the far end, so each bar lies along
    // the slope.
    b.Place(at, {-std::atan2(h, kRampLength) * 180.0f / std::numbers::pi_v<float>, 0, 0});
    AddBox(b, {w * 2 - 0.2f, 0.1f, 0.25f}, look.barrierStripe);
  }
  auto built = b.Build();
  cache_[key] = built;
  return built;
}

// The lamps repeat the headlight positions of Train but are a little larger, so they cover them.
// They lie at z 0, not at a train's end, so whoever uses the mesh has to move it there.
std::shared_ptr<engine::render::Mesh> TrackProps::TrainLights() {
  if (trainLights_) return trainLights_;
  MeshBuilder b;
  Box(b, {-1.1f, 1.2f, 0}, {0.55f, 0.45f, 0.1f}, Hex(0xffffc0));
  Box(b, {1.1f, 1.2f, 0}, {0.55f, 0.45f, 0.1f}, Hex(0xffffc0));
  Box(b, {0, 4.6f, 0}, {0.5f, 0.5f, 0.1f}, Hex(0xff5a36));
  trainLights_ = b.Build();
  return trainLights_;
}

std::shared_ptr<engine::render::Mesh> TrackProps::RoadTile(const SceneLook& look, float length) {
  auto key = std::make_tuple(&look, 6, static_cast<int>(length * 10));
  if (auto found = cache_.find(key); found != cache_.end()) return found->second;
  MeshBuilder b;
  // Tiles are 0.1 smaller than their lane and length, so a thin seam shows between neighbours.
  const float w = kLaneWidth - 0.1f;
  // The slab spans -1.0 to 0, which puts its upper face at ground height.
  Box(b, {0, -0.5f, 0}, {w, 1.0f, length - 0.1f}, look.ground, 0.1f);
  Box(b, {0, 0.01f, 0}, {w - 0.6f, 0.02f, length - 0.8f}, look.rail);
  // Lies from 0.02 to 0.04, on top of the rail-coloured layer that ends at 0.02, so the two
  // surfaces don't coincide.
  Box(b, {0, 0.03f, 0}, {0.3f, 0.02f, length * 0.5f}, look.groundStripe);
  // Crystal underside, so a falling tile reads as a piece breaking away.
  b.Place({0, -1.0f, 0}, {180, 0, 0});
  // The half turn points the tip down. The cone is centred on the slab's underside, so its wide
  // upper half is hidden in the slab and 0.8 hangs below.
  AddCylinder(b, 1.6f, 0.0f, 1.6f, 5, look.tunnel);
  auto built = b.Build();
  cache_[key] = built;
  return built;
}

}  // namespace game::track
