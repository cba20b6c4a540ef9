/*
 * Builds the pick-up meshes from boxes, cylinders, spheres and extruded outlines, and caches them.
 * Each builder function places its parts one after another in a single MeshBuilder, in the model's
 * own coordinates with y up, and returns the built mesh. ItemModel looks a kind up by its enum
 * value, runs the builder on the first request and hands out the stored pointer from then on.
 * Coins go through CoinModel, so both calls share one mesh. As meshes are shared, changing one
 * changes it for every object that shows it.
 */
#include "content/items/ItemModels.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/mesh/MeshBuilder.h"
#include "content/mesh/Shapes.h"
#include "content/track/Palette.h"

namespace game::items {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using mesh::MeshBuilder;
using track::Hex;

constexpr Color kGold = Hex(0xf7c948);
constexpr Color kGoldDeep = Hex(0xd49a1c);
constexpr Color kGoldLight = Hex(0xffe38a);
constexpr Color kSilver = Hex(0xd9dee4);
constexpr Color kDark = Hex(0x2d3436);
constexpr Color kWhite = Hex(0xffffff);

constexpr float kPi = std::numbers::pi_v<float>;

void Box(MeshBuilder& b, Vector3 at, Vector3 size, const Color& color, float bevel = 0, Vector3 euler = {0, 0, 0}) {
  // Place sets position and rotation for the part added next, so it must come before the Add call.
  // The angles are in degrees; the other helpers below follow the same pattern.
  b.Place(at, euler);
  mesh::AddBox(b, size, color, bevel);
}

// The first radius is the lower end and top the upper end, before euler is applied; a top of 0
// gives a cone. The axis runs along y, so flat badges pass {90, 0, 0} to turn their round faces to
// z.
void Cylinder(MeshBuilder& b, Vector3 at, float radius, float top, float height, int segments, const Color& color,
              Vector3 euler = {0, 0, 0}) {
  b.Place(at, euler);
  mesh::AddCylinder(b, radius, top, height, segments, color);
}

void Ball(MeshBuilder& b, Vector3 at, float radius, const Color& color, Vector3 scale = {1, 1, 1}, int segments = 10,
          int rings = 6) {
  b.Place(at, {0, 0, 0}, scale);
  mesh::AddSphere(b, radius, segments, rings, color);
}

// A flat outline in the xy plane, facing the hero.
void Outline(MeshBuilder& b, Vector3 at, const std::vector<Vector2>& outline, float depth, const Color& color,
             const Color* side = nullptr, Vector3 euler = {0, 0, 0}) {
  b.Place(at, euler);
  mesh::AddExtrusion(b, outline, depth, color, side);
}

std::vector<Vector2> StarOutline(float outer, float inner, int points = 5) {
  std::vector<Vector2> outline;
  for (int i = 0; i < points * 2; ++i) {
    // Starts at 90 degrees, so with y up the first tip points straight up, and steps by half a
    // point. With 5 points that is 36 degrees and 10 corners: outer 0.26 and inner 0.11 begin at
    // (0, 0.26) and reach the lower notch (0, -0.11) at i = 5.
    float angle = kPi * 0.5f + static_cast<float>(i) * kPi / static_cast<float>(points);
    float radius = i % 2 == 0 ? outer : inner;
    outline.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
  }
  return outline;
}

std::shared_ptr<engine::render::Mesh> Coin() {
  MeshBuilder b;
  // A thick disc with a raised rim and a star stamped on both faces.
  Cylinder(b, {0, 0, 0}, 0.5f, 0.5f, 0.12f, 14, kGoldDeep, {90, 0, 0});
  // The three layers share one centre and grow in depth, 0.12, 0.16 and 0.2, so each stands 0.02
  // proud of the one before on both faces. Equal depths would put their faces in one plane.
  Cylinder(b, {0, 0, 0}, 0.42f, 0.42f, 0.16f, 14, kGold, {90, 0, 0});
  Outline(b, {0, 0, 0}, StarOutline(0.26f, 0.11f), 0.2f, kGoldLight, &kGoldDeep);
  return b.Build();
}

std::shared_ptr<engine::render::Mesh> Key() {
  const Color blue = Hex(0x3fa7f0), deep = Hex(0x1b5e9a);
  MeshBuilder b;
  Cylinder(b, {0, 0.32f, 0}, 0.3f, 0.3f, 0.12f, 10, blue, {90, 0, 0});  // the bow
  // The eye of the key is not cut out: this darker disc is 0.16 deep against 0.12, so it shows on
  // both sides of the bow.
  Cylinder(b, {0, 0.32f, 0}, 0.13f, 0.13f, 0.16f, 8, deep, {90, 0, 0});
  Box(b, {0, -0.2f, 0}, {0.13f, 0.78f, 0.12f}, blue, 0.02f);  // the shank
  Box(b, {0.13f, -0.5f, 0}, {0.2f, 0.1f, 0.12f}, blue);      // the bit
  Box(b, {0.11f, -0.32f, 0}, {0.16f, 0.09f, 0.12f}, blue);
  return b.Build();
}

std::shared_ptr<engine::render::Mesh> Sneaker() {
  const Color red = Hex(0xe8413c), sole = kWhite, wing = Hex(0xffd23f);
  MeshBuilder b;
  Box(b, {0, -0.25f, 0.02f}, {0.5f, 0.16f, 1.0f}, sole, 0.06f);
  Box(b, {0, 0.0f, 0.08f}, {0.46f, 0.34f, 0.72f}, red, 0.1f);
  Box(b, {0, 0.28f, 0.28f}, {0.42f, 0.36f, 0.34f}, red, 0.08f);
  Box(b, {0, 0.08f, -0.3f}, {0.3f, 0.1f, 0.1f}, wing);  // the lace band
  // Little wings on both sides: these shoes jump.
  std::vector<Vector2> feather = {{0, 0}, {0.34f, 0.12f}, {0.3f, 0.22f}, {0.02f, 0.16f}};
  // Turning the outline by -90 about y lays it along the side of the shoe. At x = 0.26 with a
  // depth of 0.04 its inner face is at 0.24, just clear of the red body, which ends at 0.23.
  Outline(b, {0.26f, 0.1f, 0.2f}, feather, 0.04f, wing, nullptr, {0, -90, 20});
  Outline(b, {-0.26f, 0.1f, 0.2f}, feather, 0.04f, wing, nullptr, {0, -90, 20});
  return b.Build();
}

std::shared_ptr<engine::render::Mesh> Magnet() {
  const Color red = Hex(0xd63031);
  MeshBuilder b;
  // A horseshoe: half a ring of blocks, then two legs with steel tips.
  constexpr int kBlocks = 7;
  for (int i = 0; i < kBlocks; ++i) {
    // Dividing by kBlocks - 1 makes both ends of the half ring count: the angles run 0, 30, up to
    // 180 degrees. The first block sits at (0.34, -0.1), the middle one at (0, -0.44), the last at
    // (-0.34, -0.1).
    float angle = kPi * static_cast<float>(i) / static_cast<float>(kBlocks - 1);
    Vector3 at{0.34f * std::cos(angle), -0.1f - 0.34f * std::sin(angle), 0};
    // The extra 90 degrees turns the block's 0.24 side along the ring. Neighbouring centres are
    // about 0.18 apart, so the blocks overlap and the bend shows no gaps.
    Box(b, at, {0.24f, 0.2f, 0.24f}, red, 0.02f, {0, 0, glm::degrees(angle) + 90});
  }
  // The legs reach from y = -0.1, the height of the ring's end blocks, up to 0.34. The silver tips
  // start at 0.335 and are 0.01 wider, so they enclose the ends of the legs.
  Box(b, {-0.34f, 0.12f, 0}, {0.24f, 0.44f, 0.24f}, red, 0.02f);
  Box(b, {0.34f, 0.12f, 0}, {0.24f, 0.44f, 0.24f}, red, 0.02f);
  Box(b, {-0.34f, 0.42f, 0}, {0.25f, 0.17f, 0.25f}, kSilver, 0.02f);
  Box(b, {0.34f, 0.42f, 0}, {0.25f, 0.17f, 0.25f}, kSilver, 0.02f);
  return b.Build();
}

std::shared_ptr<engine::render::Mesh> Jetpack() {
  const Color tank = Hex(0xe67e22), band = kSilver, flame = Hex(0xffb142);
  MeshBuilder b;
  for (float x : {-0.24f, 0.24f}) {
    Cylinder(b, {x, 0, 0}, 0.2f, 0.2f, 0.8f, 10, tank);
    Cylinder(b, {x, 0.5f, 0}, 0.2f, 0.04f, 0.22f, 10, band);
    // The band's radius is 0.01 more than the tank's; at the same radius the two surfaces would
    // coincide.
    Cylinder(b, {x, 0.18f, 0}, 0.21f, 0.21f, 0.08f, 10, band);
    Cylinder(b, {x, -0.48f, 0}, 0.12f, 0.16f, 0.16f, 8, kDark);
    // A cone with its tip turned down by the 180 degrees. It spans y = -0.88 to -0.56, where the
    // nozzle ends.
    Cylinder(b, {x, -0.72f, 0}, 0.13f, 0, 0.32f, 8, flame, {180, 0, 0});
  }
  Box(b, {0, 0.05f, 0.16f}, {0.34f, 0.56f, 0.14f}, kDark, 0.03f);  // the frame between the tanks
  return b.Build();
}

std::shared_ptr<engine::render::Mesh> Trampoline() {
  const Color mat = Hex(0x0984e3), frame = kDark, spring = kSilver;
  MeshBuilder b;
  // A pad on the ground: the hero is put onto it and thrown up. The model hangs 1 above the origin.
  Cylinder(b, {0, -0.78f, 0}, 1.45f, 1.45f, 0.18f, 16, frame);
  // The mat's underside, -0.69, is exactly the top of the frame, so changing the height or
  // position of one means moving the other.
  Cylinder(b, {0, -0.66f, 0}, 1.2f, 1.2f, 0.06f, 16, mat);
  for (int leg = 0; leg < 6; ++leg) {
    float angle = static_cast<float>(leg) * kPi / 3;
    // Six feet, 60 degrees apart, reach down to y = -1. With the model hanging 1 above the origin,
    // that is ground level.
    Box(b, {1.3f * std::cos(angle), -0.92f, 1.3f * std::sin(angle)}, {0.1f, 0.16f, 0.1f}, spring);
  }
  return b.Build();
}

std::shared_ptr<engine::render::Mesh> Hoverbike() {
  const Color shell = Hex(0x1f3a5f), trim = Hex(0x22d3ee), seat = Hex(0x1a1a1a);
  MeshBuilder b;
  Box(b, {0, 0, 0}, {0.6f, 0.3f, 1.5f}, shell, 0.08f);
  Box(b, {0, -0.18f, 0}, {0.52f, 0.06f, 1.3f}, trim);  // the glow underneath
  Box(b, {0, 0.2f, -0.2f}, {0.42f, 0.1f, 0.55f}, seat, 0.04f);
  Box(b, {0, 0.34f, 0.52f}, {0.1f, 0.4f, 0.1f}, shell);
  Box(b, {0, 0.54f, 0.52f}, {0.74f, 0.07f, 0.08f}, trim);  // the handlebar
  Box(b, {0, 0.06f, 0.76f}, {0.4f, 0.16f, 0.06f}, trim);
  return b.Build();
}

std::shared_ptr<engine::render::Mesh> Multiplier() {
  const Color badge = Hex(0x6c5ce7), rim = Hex(0x4834d4);
  MeshBuilder b;
  Cylinder(b, {0, 0, 0}, 0.55f, 0.55f, 0.16f, 12, rim, {90, 0, 0});
  Cylinder(b, {0, 0, 0}, 0.47f, 0.47f, 0.2f, 12, badge, {90, 0, 0});
  // "x2": a cross and a two made of blocks, raised off both faces.
  for (float face : {-1.0f, 1.0f}) {
    // The badge's faces are at z = 0.1 and -0.1. Strokes 0.04 deep centred on 0.11 sink 0.01 into
    // the badge and stand out 0.03, so no gap opens behind them.
    float z = 0.11f * face;
    Box(b, {-0.18f, 0, z}, {0.3f, 0.08f, 0.04f}, kWhite, 0, {0, 0, 45});
    Box(b, {-0.18f, 0, z}, {0.3f, 0.08f, 0.04f}, kWhite, 0, {0, 0, -45});
    Box(b, {0.17f, 0.16f, z}, {0.22f, 0.07f, 0.04f}, kWhite);
    Box(b, {0.25f, 0.08f, z}, {0.07f, 0.16f, 0.04f}, kWhite);
    Box(b, {0.17f, 0.0f, z}, {0.22f, 0.07f, 0.04f}, kWhite, 0, {0, 0, 40});
    Box(b, {0.17f, -0.15f, z}, {0.24f, 0.07f, 0.04f}, kWhite);
  }
  return b.Build();
}

std::shared_ptr<engine::render::Mesh> Hoverboard() {
  const Color deck = Hex(0x8e44ad), stripe = Hex(0xf1c40f);
  MeshBuilder b;
  Box(b, {0, 0, 0}, {0.7f, 0.12f, 1.7f}, deck, 0.05f, {-20, 0, 0});
  Box(b, {0, 0.06f, 0}, {0.16f, 0.04f, 1.4f}, stripe, 0, {-20, 0, 0});
  Box(b, {0, -0.1f, 0.45f}, {0.46f, 0.06f, 0.14f}, kDark, 0, {-20, 0, 0});
  Box(b, {0, -0.1f, -0.45f}, {0.46f, 0.06f, 0.14f}, kDark, 0, {-20, 0, 0});
  return b.Build();
}

std::shared_ptr<engine::render::Mesh> Balloon() {
  const std::array<Color, 2> panels = {Hex(0xe84393), Hex(0xfdcb6e)};
  const Color basket = Hex(0xa0522d), rope = Hex(0x5a4634);
  MeshBuilder b;
  // Worn by the hero, the basket sits at its feet and the envelope well above its head, so the
  // whole balloon is one model. The model hangs 1 above the pick-up's origin.
  constexpr int kPanels = 8;
  for (int i = 0; i < kPanels; ++i) {
    float angle = static_cast<float>(i) * 360.0f / kPanels;
    // Every panel is placed at the same centre and differs only in its turn about y, 45 degrees a
    // step. An even panel count keeps the two colours alternating where the ring closes: panel 7
    // takes the second colour, panel 0 the first.
    b.Place({0, 3.4f, 0}, {0, angle, 0}, {1, 1.15f, 1});
    mesh::AddCylinder(b, 1.45f, 0.2f, 1.8f, 3, panels[static_cast<size_t>(i % 2)], false);
  }
  Ball(b, {0, 3.6f, 0}, 1.45f, panels[0], {1, 1.1f, 1}, 8, 6);
  Cylinder(b, {0, 2.15f, 0}, 0.7f, 1.2f, 0.7f, 8, panels[1]);
  // The basket's bottom is at about y = -0.98, close to the ground once the model hangs 1 above
  // it.
  Box(b, {0, -0.7f, 0}, {0.9f, 0.55f, 0.9f}, basket, 0.06f);
  // One rope for each corner. Its middle is 0.48 from the axis in x and z, and the tilt of 4
  // degrees leans it outwards going up: about 0.39 at the bottom, inside the basket's half width
  // of 0.45, and about 0.57 at the top, inside the envelope's lower part.
  for (float x : {-0.4f, 0.4f})
    for (float z : {-0.4f, 0.4f}) Box(b, {x * 1.2f, 0.75f, z * 1.2f}, {0.04f, 2.5f, 0.04f}, rope, 0, {z * 10, 0, -x * 10});
  return b.Build();
}

std::shared_ptr<engine::render::Mesh> MysteryBox() {
  const Color box = Hex(0x00b894), ribbon = kGold;
  MeshBuilder b;
  Box(b, {0, 0, 0}, {0.9f, 0.9f, 0.9f}, box, 0.08f);
  // At 0.94 against the box's 0.9, the ribbons stand 0.02 proud of the sides they cross.
  Box(b, {0, 0, 0}, {0.94f, 0.2f, 0.94f}, ribbon);
  Box(b, {0, 0, 0}, {0.2f, 0.94f, 0.94f}, ribbon);
  Box(b, {-0.14f, 0.54f, 0}, {0.22f, 0.16f, 0.1f}, ribbon, 0.03f, {0, 0, 30});
  Box(b, {0.14f, 0.54f, 0}, {0.22f, 0.16f, 0.1f}, ribbon, 0.03f, {0, 0, -30});
  // A question mark on the face: a hook and a dot.
  Box(b, {0, 0.14f, -0.48f}, {0.3f, 0.08f, 0.04f}, kWhite);
  Box(b, {0.12f, 0.06f, -0.48f}, {0.08f, 0.16f, 0.04f}, kWhite);
  Box(b, {0.02f, -0.06f, -0.48f}, {0.08f, 0.14f, 0.04f}, kWhite);
  Box(b, {0.02f, -0.22f, -0.48f}, {0.08f, 0.08f, 0.04f}, kWhite);
  return b.Build();
}

std::shared_ptr<engine::render::Mesh> HeadStart() {
  MeshBuilder b;
  // A boxed hoverbike: the stock item of the head start.
  Box(b, {0, 0, 0}, {0.9f, 0.7f, 0.9f}, Hex(0x1f3a5f), 0.06f);
  Box(b, {0, 0, -0.46f}, {0.6f, 0.12f, 0.04f}, Hex(0x22d3ee));
  Box(b, {0, 0.18f, -0.46f}, {0.12f, 0.3f, 0.04f}, Hex(0x22d3ee));
  return b.Build();
}

std::shared_ptr<engine::render::Mesh> ScoreBooster() {
  MeshBuilder b;
  const Color deep = Hex(0xc9961f);
  Outline(b, {0, 0, 0}, StarOutline(0.55f, 0.24f), 0.2f, kGold, &deep);
  // The star's front face is at z = -0.1, where this plus sign begins; a deeper star would swallow
  // it unless the plus moves too.
  Box(b, {0, 0, -0.12f}, {0.26f, 0.07f, 0.04f}, kWhite);
  Box(b, {0, 0, -0.12f}, {0.07f, 0.26f, 0.04f}, kWhite);
  return b.Build();
}

// Made once per process and kept to its end: never destroyed, so no model outlives the renderer's
// bookkeeping at exit.
struct ModelCache {
  std::shared_ptr<engine::render::Material> material =
      std::make_shared<engine::render::Material>("PickUps", engine::render::ShaderKind::Lit);
  std::shared_ptr<engine::render::Mesh> coin;
  // Indexed by the numeric value of TypeItems, so a kind with a value of 20 or more needs both
  // arrays enlarged before it can have a model.
  std::array<std::shared_ptr<engine::render::Mesh>, 20> made;
  // Tells a kind not asked for yet from one known to have no model; both have a null entry in
  // made.
  std::array<bool, 20> tried{};
};

ModelCache& Cache() {
  // Built on the first call rather than at program start, so the material is not created before
  // something asks for a model.
  static ModelCache* cache = new ModelCache();
  return *cache;
}

}  // namespace

// The reference stays valid to the end of the process, since the cache is never freed.
const std::shared_ptr<engine::render::Material>& ItemMaterial() { return Cache().material; }

std::shared_ptr<engine::render::Mesh> CoinModel() {
  ModelCache& cache = Cache();
  if (!cache.coin) cache.coin = Coin();
  return cache.coin;
}

std::shared_ptr<engine::render::Mesh> ItemModel(TypeItems kind) {
  auto& made = Cache().made;
  auto& tried = Cache().tried;
  const auto index = static_cast<size_t>(kind);
  // The cast is to an unsigned type, so a negative value turns into a huge index and is refused
  // here as well.
  if (index >= made.size()) return nullptr;
  if (tried[index]) return made[index];
  // Set before the switch so that kinds falling to the default are remembered too: their next
  // request returns the null entry at once.
  tried[index] = true;
  switch (kind) {
    // Stores a second pointer to the mesh CoinModel keeps, so coins asked for either way are the
    // same object.
    case TypeItems::coin: made[index] = CoinModel(); break;
    case TypeItems::key: made[index] = Key(); break;
    case TypeItems::sneaker: made[index] = Sneaker(); break;
    case TypeItems::magnet: made[index] = Magnet(); break;
    case TypeItems::jetpack: made[index] = Jetpack(); break;
    case TypeItems::trampoline: made[index] = Trampoline(); break;
    case TypeItems::xpoint: made[index] = Multiplier(); break;
    case TypeItems::hoverboard: made[index] = Hoverboard(); break;
    case TypeItems::scoreBooster: made[index] = ScoreBooster(); break;
    case TypeItems::headStart: made[index] = HeadStart(); break;
    case TypeItems::mysteryBox: made[index] = MysteryBox(); break;
    case TypeItems::hoverbike: made[index] = Hoverbike(); break;
    case TypeItems::balloon: made[index] = Balloon(); break;
    default: break;  // drawn by the track (bonus boxes, the bonus-road star) or by their goal
  }
  return made[index];
}

}  // namespace game::items
