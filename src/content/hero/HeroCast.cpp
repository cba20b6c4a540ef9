/*
 * Describes the playable heroes as data and draws the extra shapes that set them apart. Each
 * design gets an id, a price, proportions and colours, and all but the first get a drawing
 * function that adds the parts of whichever joint it is given. Head parts are laid out for a head
 * of size 1 and enlarged through HeadFrame; body parts go straight into the joint's frame. The
 * height constants feed both the body kinds and the looks, which keeps the two in step.
 */
#include "content/hero/HeroCast.h"

#include <cmath>
#include <vector>

#include "content/hero/SaleBadge.h"
#include "content/mesh/MeshBuilder.h"
#include "content/mesh/Shapes.h"
#include "content/track/Palette.h"

namespace game::hero {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using track::Hex;

// Heights against the first hero, 170 cm tall.
constexpr float kScale002 = 1.04f;
constexpr float kScale004 = 0.97f;
// 150 / 170 gives 0.882, and 145 / 170 below gives 0.853.
constexpr float kScale005 = 150.0f / 170.0f;
constexpr float kScale006 = 0.94f;
constexpr float kScale007 = 145.0f / 170.0f;

void CastBox(mesh::MeshBuilder& b, const Vector3& at, const Vector3& size, const Color& color, float bevel = 0.015f,
         const Vector3& euler = {0, 0, 0}) {
  b.Place(at, euler);
  mesh::AddBox(b, size, color, bevel);
}

// Head parts are drawn for a head of size 1 and grown about the top of the neck, as the body's are.
struct HeadFrame {
  // Must equal the head value given to CastProportions for the same hero, or the parts will not
  // fit the head: "005" has 1.08 in both places.
  float size;
  // The point 0.1 above the joint stays fixed and distances from it grow. With size 1.08, y = 0.33
  // becomes 0.1 + 0.23 * 1.08 = 0.348.
  Vector3 At(const Vector3& p) const { return Vector3(0, 0.1f, 0) + (p - Vector3(0, 0.1f, 0)) * size; }
  // Position, box and bevel grow together, so the shape keeps its proportions; angles need no
  // scaling.
  void Box(mesh::MeshBuilder& b, const Vector3& at, const Vector3& box, const Color& color, float bevel = 0.015f,
           const Vector3& euler = {0, 0, 0}) const {
    CastBox(b, At(at), box * size, color, bevel * size, euler);
  }
  void Sphere(mesh::MeshBuilder& b, const Vector3& at, float radius, const Color& color) const {
    b.Place(At(at));
    mesh::AddSphere(b, radius * size, 8, 5, color);
  }
  // A cylinder with an upper radius of 0; four segments make it a square spike.
  void Cone(mesh::MeshBuilder& b, const Vector3& at, float radius, float height, const Color& color,
            const Vector3& euler = {0, 0, 0}, int segments = 6) const {
    b.Place(At(at), euler);
    mesh::AddCylinder(b, radius * size, 0, height * size, segments, color);
  }
};

// A five-pointed star facing +z.
void CastStar(mesh::MeshBuilder& b, const Vector3& at, float outer, float depth, const Color& color) {
  std::vector<Vector2> outline;
  for (int i = 0; i < 10; ++i) {
    // Steps of 36 degrees starting straight up, with the odd points pulled in to 0.45 of the
    // radius: an outer radius of 0.075 puts the inner corners at 0.034.
    const float angle = 3.14159265f * 0.5f + static_cast<float>(i) * 3.14159265f / 5;
    const float r = i % 2 == 0 ? outer : outer * 0.45f;
    outline.emplace_back(r * std::cos(angle), r * std::sin(angle));
  }
  b.Place(at);
  mesh::AddExtrusion(b, outline, depth, color);
}

// "002": tall and slim, spiky hair, big headphones over a hoodie.
void PartsHeadphones(int joint, mesh::MeshBuilder& b) {
  const HeadFrame head{0.96f};
  const Color hair = Hex(0x2d1e12), cups = Hex(0x222831), cushion = Hex(0xff9f1a), hood = Hex(0x1e9e57);
  switch (joint) {
    case kHead:
      // Each spike's lean comes from its own place: x = 0.08 tilts it 16 degrees sideways and z =
      // 0.04 tilts it 6 degrees forwards, so the spikes fan out from the middle.
      for (const Vector3& at : {Vector3(-0.08f, 0.39f, 0.04f), Vector3(0, 0.41f, 0.06f), Vector3(0.08f, 0.39f, 0.03f),
                                Vector3(-0.05f, 0.38f, -0.07f), Vector3(0.05f, 0.38f, -0.08f)})
        head.Cone(b, at, 0.055f, 0.13f, hair, {at.z * 150, 0, -at.x * 200}, 4);
      head.Box(b, {0, 0.29f, 0.135f}, {0.27f, 0.04f, 0.03f}, hair, 0.005f);
      head.Box(b, {0, 0.385f, 0}, {0.25f, 0.03f, 0.05f}, cups, 0.01f);  // the band over the top
      for (float side : {-1.0f, 1.0f}) {
        head.Box(b, {side * 0.15f, 0.31f, 0}, {0.03f, 0.13f, 0.05f}, cups, 0.01f);
        // The turn about z points the cylinder's axis at the ear. HeadFrame has no plain cylinder,
        // so its position and sizes are scaled by hand here. The cushion below is set further in,
        // so that it shows between cup and head.
        b.Place(head.At({side * 0.16f, 0.19f, 0}), {0, 0, 90});
        mesh::AddCylinder(b, 0.07f * head.size, 0.07f * head.size, 0.06f * head.size, 10, cups);
        b.Place(head.At({side * 0.135f, 0.19f, 0}), {0, 0, 90});
        mesh::AddCylinder(b, 0.055f * head.size, 0.055f * head.size, 0.02f * head.size, 10, cushion);
      }
      break;
    case kSpine:
      CastBox(b, {0, 0.12f, 0.112f}, {0.24f, 0.11f, 0.012f}, hood, 0.004f);  // the pouch pocket
      CastBox(b, {0, 0.5f, -0.09f}, {0.3f, 0.1f, 0.12f}, hood, 0.03f);       // the hood, down
      break;
    default: break;
  }
}

// "003": broad, a bobble beanie and a long striped scarf.
void PartsScarf(int joint, mesh::MeshBuilder& b) {
  const HeadFrame head{1.0f};
  const Color beanie = Hex(0xc0392b), fold = Hex(0x922b21), white = Hex(0xf5f6fa), scarf = Hex(0x2980b9);
  switch (joint) {
    case kHead:
      head.Box(b, {0, 0.34f, -0.005f}, {0.29f, 0.1f, 0.29f}, beanie, 0.04f);
      head.Box(b, {0, 0.295f, -0.005f}, {0.3f, 0.04f, 0.3f}, fold, 0.01f);
      head.Sphere(b, {0, 0.42f, 0}, 0.05f, white);
      CastBox(b, {0, 0.07f, 0}, {0.2f, 0.07f, 0.2f}, scarf, 0.02f);  // wrapped round the neck
      // Slightly wider than the scarf, so the white shows as a stripe instead of being hidden
      // inside it.
      CastBox(b, {0, 0.07f, 0}, {0.205f, 0.025f, 0.205f}, white, 0.005f);
      break;
    case kSpine:
      CastBox(b, {0, 0.27f, 0.113f}, {0.02f, 0.48f, 0.01f}, Hex(0x5d4037), 0);  // the jacket's zip
      // Pieces 0.08 high in steps of 0.08 hang end to end, with centres from 0.46 down to 0.22,
      // blue first and then alternating with white. At z = 0.124 they lie in front of the zip.
      for (int i = 0; i < 4; ++i)  // the scarf's end hanging down the front
        CastBox(b, {0.1f, 0.46f - 0.08f * static_cast<float>(i), 0.124f}, {0.08f, 0.08f, 0.02f}, i % 2 ? white : scarf, 0.004f,
            {0, 0, -6});
      break;
    default: break;
  }
}

// "004": goggles pushed up on messy fair hair and a red cape.
void PartsCape(int joint, mesh::MeshBuilder& b) {
  const HeadFrame head{1.05f};
  const Color hair = Hex(0xf6c85f), strap = Hex(0x2f3640), lens = Hex(0x48dbfb), frame = Hex(0xff7f11);
  const Color cape = Hex(0xe84118), capeDark = Hex(0xa8290f), gold = Hex(0xfbc531);
  switch (joint) {
    case kHead:
      // Five tufts: x runs from -0.11 to 0.11 while the tilt runs from -24 to 24 degrees, which
      // spreads their lower ends.
      for (int i = -2; i <= 2; ++i)
        head.Box(b, {0.055f * static_cast<float>(i), 0.335f, 0.11f}, {0.06f, 0.07f, 0.07f}, hair, 0.01f,
                 {-25, 0, static_cast<float>(i) * 12});
      head.Box(b, {0, 0.27f, 0}, {0.285f, 0.035f, 0.285f}, strap, 0.005f);
      for (float side : {-1.0f, 1.0f}) {
        head.Box(b, {side * 0.06f, 0.28f, 0.138f}, {0.1f, 0.075f, 0.025f}, frame, 0.01f);
        head.Box(b, {side * 0.06f, 0.28f, 0.148f}, {0.075f, 0.055f, 0.012f}, lens, 0.005f);
      }
      break;
    case kSpine:
      // The 8 degree tilt about x brings the top in to the shoulders and swings the hem away from
      // the legs. The cape is part of the spine's mesh, so it follows the back as one stiff piece.
      CastBox(b, {0, 0.21f, -0.135f}, {0.46f, 0.58f, 0.025f}, cape, 0.008f, {8, 0, 0});
      CastBox(b, {0, 0.5f, -0.08f}, {0.42f, 0.06f, 0.09f}, capeDark, 0.015f);
      for (float side : {-1.0f, 1.0f}) CastBox(b, {side * 0.13f, 0.46f, 0.114f}, {0.05f, 0.05f, 0.012f}, gold, 0.008f);
      break;
    default: break;
  }
}

// "005" Runubis: the striped royal headcloth of old Egypt, a jewelled collar and a kilt.
void PartsHeadcloth(int joint, mesh::MeshBuilder& b) {
  const HeadFrame head{1.08f};
  const Color gold = Hex(0xf1c40f), lapis = Hex(0x1f3a93), white = Hex(0xf4efe1), turquoise = Hex(0x1abc9c);
  const Color kohl = Hex(0x111111);
  switch (joint) {
    case kHead:
      head.Box(b, {0, 0.33f, -0.01f}, {0.3f, 0.08f, 0.3f}, gold, 0.03f);
      // The bands are 0.305 wide against the cloth's 0.3, so they stand just proud of it; at equal
      // width the faces would share a plane and flicker.
      for (float y : {0.305f, 0.345f}) head.Box(b, {0, y, -0.01f}, {0.305f, 0.014f, 0.305f}, lapis, 0);
      for (float side : {-1.0f, 1.0f}) {
        head.Box(b, {side * 0.155f, 0.2f, -0.03f}, {0.04f, 0.24f, 0.15f}, gold, 0.01f);
        for (float y : {0.12f, 0.18f, 0.24f}) head.Box(b, {side * 0.156f, y, -0.03f}, {0.044f, 0.02f, 0.152f}, lapis, 0);
        // The lappets falling in front of the shoulders.
        head.Box(b, {side * 0.14f, 0.02f, 0.06f}, {0.07f, 0.2f, 0.04f}, gold, 0.01f);
        head.Box(b, {side * 0.14f, -0.02f, 0.06f}, {0.072f, 0.02f, 0.042f}, lapis, 0);
        head.Box(b, {side * 0.06f, 0.232f, 0.132f}, {0.065f, 0.012f, 0.008f}, kohl, 0);
      }
      head.Box(b, {0, 0.1f, -0.16f}, {0.16f, 0.2f, 0.05f}, gold, 0.01f);  // the tail at the back
      head.Box(b, {0, 0.3f, 0.155f}, {0.03f, 0.07f, 0.02f}, gold, 0.005f);  // the cobra on the brow
      break;
    case kSpine:
      CastBox(b, {0, 0.48f, 0}, {0.4f, 0.06f, 0.25f}, gold, 0.02f);
      CastBox(b, {0, 0.452f, 0}, {0.39f, 0.025f, 0.252f}, lapis, 0);
      CastBox(b, {0, 0.43f, 0.114f}, {0.3f, 0.02f, 0.012f}, turquoise, 0);
      CastBox(b, {0, 0.405f, 0.113f}, {0.2f, 0.02f, 0.012f}, gold, 0);
      break;
    // The band is centred on the arm's axis, so both arms can use it without mirroring.
    case kArmUpperL:
    case kArmUpperR: CastBox(b, {0, -0.05f, 0}, {0.11f, 0.035f, 0.11f}, gold, 0.005f); break;
    case kHips:
      // The kilt belongs to the hips alone and does not bend with the legs. Its white is the same
      // as the trousers' in HeroCast, so the two read as one cloth; change them together.
      CastBox(b, {0, -0.07f, 0}, {0.35f, 0.26f, 0.23f}, white, 0.02f);
      CastBox(b, {0, 0.06f, 0}, {0.36f, 0.05f, 0.235f}, gold, 0.005f);
      CastBox(b, {0, -0.08f, 0.117f}, {0.09f, 0.2f, 0.01f}, gold, 0);
      break;
    default: break;
  }
}

// "006" Karen: a ponytail with a bow and a flared skirt.
void PartsPonytail(int joint, mesh::MeshBuilder& b) {
  const HeadFrame head{1.0f};
  const Color hair = Hex(0xa0522d), bow = Hex(0xff6fae), skirt = Hex(0xff6fae);
  switch (joint) {
    case kHead:
      for (float side : {-1.0f, 1.0f}) head.Box(b, {side * 0.14f, 0.23f, -0.02f}, {0.03f, 0.18f, 0.25f}, hair, 0.01f);
      head.Box(b, {0, 0.22f, -0.14f}, {0.28f, 0.22f, 0.03f}, hair, 0.01f);
      head.Box(b, {0, 0.29f, 0.135f}, {0.27f, 0.05f, 0.03f}, hair, 0.01f);
      head.Box(b, {0, 0.19f, -0.21f}, {0.09f, 0.26f, 0.08f}, hair, 0.03f, {-22, 0, 0});
      for (float side : {-1.0f, 1.0f})
        head.Box(b, {side * 0.05f, 0.31f, -0.17f}, {0.08f, 0.06f, 0.03f}, bow, 0.01f, {0, 0, side * 20});
      head.Box(b, {0, 0.31f, -0.175f}, {0.035f, 0.035f, 0.04f}, bow, 0.005f);
      break;
    case kHips:
      b.Place({0, -0.1f, 0});
      // The lower radius comes first: 0.27 at the hem against 0.19 at the waist gives the flare.
      mesh::AddCylinder(b, 0.27f, 0.19f, 0.24f, 10, skirt);
      break;
    default: break;
  }
}

// "007" Kiki: ready for a party: hair puffs, a party hat, star glasses and glow bracelets.
void PartsParty(int joint, mesh::MeshBuilder& b) {
  const HeadFrame head{1.1f};
  const Color hair = Hex(0x1b1b1b), hat = Hex(0x8e44ad), band = Hex(0x00d2d3), yellow = Hex(0xfeca57);
  const Color green = Hex(0x39ff14), pink = Hex(0xff9ff3);
  switch (joint) {
    case kHead:
      for (float side : {-1.0f, 1.0f}) head.Sphere(b, {side * 0.16f, 0.3f, -0.03f}, 0.09f, hair);
      // Hat, band and ball share one axis tilted by 12 degrees. Half the height, 0.13, along it
      // from the centre at (0.035, 0.48) puts the tip at (0.062, 0.607), where the yellow ball
      // sits. Move or tilt all three together.
      head.Cone(b, {0.035f, 0.48f, 0}, 0.1f, 0.26f, hat, {0, 0, -12}, 8);
      b.Place(head.At({0.014f, 0.38f, 0}), {0, 0, -12});
      mesh::AddCylinder(b, 0.097f * head.size, 0.088f * head.size, 0.035f * head.size, 8, band);
      head.Sphere(b, {0.063f, 0.61f, 0}, 0.035f, yellow);
      for (float side : {-1.0f, 1.0f}) CastStar(b, head.At({side * 0.065f, 0.2f, 0.142f}), 0.06f * head.size, 0.015f, yellow);
      head.Box(b, {0, 0.21f, 0.145f}, {0.04f, 0.012f, 0.01f}, yellow, 0);
      break;
    case kSpine: CastStar(b, {0, 0.3f, 0.115f}, 0.075f, 0.01f, yellow); break;
    case kArmLowerL:
      CastBox(b, {0, -0.2f, 0}, {0.1f, 0.03f, 0.1f}, green, 0.005f);
      CastBox(b, {0, -0.15f, 0}, {0.1f, 0.03f, 0.1f}, pink, 0.005f);
      break;
    case kArmLowerR: CastBox(b, {0, -0.19f, 0}, {0.1f, 0.03f, 0.1f}, green, 0.005f); break;
    default: break;
  }
}

// Fills in only the identity and the price; the look keeps HeroLook's defaults until the caller
// changes it. codeBody should be one of the names in BodyKinds.
HeroDesign CastDesign(const char* id, const char* codeBody, float cost, int note) {
  HeroDesign design;
  design.idHero = id;
  design.codeBody = codeBody;
  design.costHero = cost;
  design.noteHero = note;
  return design;
}

// Also takes off the cap and the backpack. The first hero skips this call and so keeps HeroLook's
// defaults for both.
void CastProportions(HeroLook& look, float scale, float build, float limbs, float head) {
  look.scale = scale;
  look.build = build;
  look.limbs = limbs;
  look.head = head;
  look.wearsCap = false;
  look.backpack = false;
}

}  // namespace

// Seven heroes share these six bodies: "003" uses "N01" like the first hero, because it has the
// same scale of 1 and differs in build and limbs. Each scale here has to match look.scale of the
// heroes that use the body.
const std::vector<BodyKind>& BodyKinds() {
  static const std::vector<BodyKind> kinds = {{"N01", 1.0f},      {"N02", kScale002}, {"N04", kScale004},
                                              {"N05", kScale005}, {"N06", kScale006}, {"N07", kScale007}};
  return kinds;
}

// Builds a new list on each call and returns it by value. noteHero counts from 0 in list order, so
// a hero added in between means renumbering those after it.
std::vector<HeroDesign> HeroCast() {
  std::vector<HeroDesign> cast;

  cast.push_back(CastDesign("001", "N01", 0, 0));  // the hero every player starts with

  HeroDesign second = CastDesign("002", "N02", 2500, 1);
  CastProportions(second.look, kScale002, 0.88f, 0.9f, 0.96f);
  second.look.shirt = Hex(0x2ecc71);
  second.look.accent = Hex(0xff9f1a);
  second.look.trousers = Hex(0x2f3542);
  second.look.shoes = Hex(0xe84118);
  // The same value as hair in PartsHeadphones; change both, or the spikes will not match the rest
  // of the hair. The fourth, sixth and seventh heroes repeat their hair colour in the same way.
  second.look.hair = Hex(0x2d1e12);
  second.look.extraParts = PartsHeadphones;
  // Moved, not copied, so second must not be read after this.
  cast.push_back(std::move(second));

  HeroDesign third = CastDesign("003", "N01", 5000, 2);
  CastProportions(third.look, 1.0f, 1.22f, 1.18f, 1.0f);
  third.look.skin = Hex(0xe0ac69);
  third.look.shirt = Hex(0xe67e22);
  third.look.accent = Hex(0x5d4037);
  third.look.trousers = Hex(0x2e5e3e);
  third.look.shoes = Hex(0x3d3d3d);
  third.look.hair = Hex(0x6d4c41);
  third.look.extraParts = PartsScarf;
  cast.push_back(std::move(third));

  HeroDesign fourth = CastDesign("004", "N04", 8000, 3);
  CastProportions(fourth.look, kScale004, 1.0f, 1.0f, 1.05f);
  fourth.look.shirt = Hex(0x8e44ad);
  fourth.look.accent = Hex(0xfbc531);
  fourth.look.trousers = Hex(0x718093);
  fourth.look.shoes = Hex(0xfbc531);
  fourth.look.hair = Hex(0xf6c85f);
  fourth.look.extraParts = PartsCape;
  cast.push_back(std::move(fourth));

  HeroDesign runubis = CastDesign("005", "N05", 12000, 4);
  CastProportions(runubis.look, kScale005, 0.9f, 0.85f, 1.08f);
  runubis.look.skin = Hex(0xc68642);
  // Copies the skin colour, so skin has to be set first.
  runubis.look.shirt = runubis.look.skin;  // bare-chested under the collar
  runubis.look.hair = Hex(0x111111);
  runubis.look.trousers = Hex(0xf4efe1);
  runubis.look.shoes = Hex(0xb07d3a);
  runubis.look.accent = Hex(0xe1b12c);
  runubis.look.bareShins = true;
  runubis.look.extraParts = PartsHeadcloth;
  runubis.iconSale = SaleBadge();
  cast.push_back(std::move(runubis));

  HeroDesign karen = CastDesign("006", "N06", 18000, 5);
  CastProportions(karen.look, kScale006, 0.9f, 0.85f, 1.0f);
  karen.look.skin = Hex(0xf1c27d);
  karen.look.hair = Hex(0xa0522d);
  karen.look.shirt = Hex(0x1abc9c);
  karen.look.trousers = Hex(0x5b2c6f);
  karen.look.shoes = Hex(0xf5f6fa);
  // The same pink as the bow and skirt in PartsPonytail.
  karen.look.accent = Hex(0xff6fae);
  karen.look.extraParts = PartsPonytail;
  cast.push_back(std::move(karen));

  HeroDesign kiki = CastDesign("007", "N07", 30000, 6);
  CastProportions(kiki.look, kScale007, 0.9f, 0.85f, 1.1f);
  kiki.look.skin = Hex(0x8d5524);
  kiki.look.hair = Hex(0x1b1b1b);
  kiki.look.shirt = Hex(0xff2e93);
  kiki.look.trousers = Hex(0x2d6cdf);
  kiki.look.shoes = Hex(0x9b59b6);
  kiki.look.accent = Hex(0x39ff14);
  kiki.look.extraParts = PartsParty;
  kiki.iconSale = SaleBadge();
  cast.push_back(std::move(kiki));

  return cast;
}

}  // namespace game::hero
