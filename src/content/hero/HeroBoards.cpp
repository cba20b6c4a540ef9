/*
 * Turns a table of board designs into objects with a mesh, a placement on the rider and shop data.
 * Real measures and weight become scene units, the shape yields an outline, and the outline is
 * extruded into a deck; pads and the design's own pattern then go into the same mesh. Patterns
 * draw with x across, y up and z towards the nose. The deck is centred on height 0, so they find
 * its top at half the thickness.
 */
#include "content/hero/HeroBoards.h"

#include <cmath>
#include <functional>
#include <memory>
#include <string>

#include "content/hero/HeroItems.h"
#include "content/hero/SaleBadge.h"
#include "content/mesh/MeshBuilder.h"
#include "content/mesh/Shapes.h"
#include "content/track/Palette.h"
#include "platform/core/Engine.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "runner/hero/SkisController.h"

namespace game::hero {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using track::Hex;
using Outline = std::vector<Vector2>;  // x across, y along the board (nose at +y)

constexpr float kPi = 3.14159265f;
constexpr float kWidthUnitsPerCm = 0.46f / 24;
// Where the deck's top sits on the board bone, whatever the board's thickness: the rider's feet.
constexpr float kDeckTop = 0.07f;

enum class DeckShape { round, pointed, swallowTail, guitar, square };

struct BoardSize {
  float length, width, thickness;
};

// Measures here are in centimetres and kilograms, while BoardSize is in scene units;
// BuildBoardTemplates converts between them.
struct BoardDesign {
  const char* id;
  float lengthCm, widthCm, weightKg;
  float cost;
  bool onSale;
  DeckShape shape;
  Color deck, rim;
  std::function<void(mesh::MeshBuilder&, const BoardSize&)> pattern;
};

std::shared_ptr<engine::render::Material> BoardMaterial() {
  static const std::shared_ptr<engine::render::Material> material =
      std::make_shared<engine::render::Material>("HeroBoards", engine::render::ShaderKind::Lit);
  return material;
}

// A flat piece lying in the board's plane, centred on height y.
void Flat(mesh::MeshBuilder& b, const Outline& outline, float y, float thickness, const Color& color,
          const Color* side = nullptr) {
  // The quarter turn about x lays the outline flat: its y runs along z to the nose, and the
  // extrusion's depth becomes the height.
  b.Place({0, y, 0}, {90, 0, 0});
  mesh::AddExtrusion(b, outline, thickness, color, side);
}

// A sticker on the deck's top.
void Decal(mesh::MeshBuilder& b, const BoardSize& s, const Outline& outline, const Color& color, float lift = 0) {
  // Being 0.004 thick and centred 0.003 above the deck, a sticker fills 0.001 to 0.005 over it, so
  // no face shares the deck's plane and flickers. A second layer needs a lift.
  Flat(b, outline, s.thickness * 0.5f + 0.003f + lift, 0.004f, color);
}

void DecalBox(mesh::MeshBuilder& b, const BoardSize& s, float x, float z, float width, float length,
              const Color& color) {
  b.Place({x, s.thickness * 0.5f + 0.003f, z});
  mesh::AddBox(b, {width, 0.004f, length}, color, 0);
}

// Round ends of their own lengths joined by straight sides.
Outline RoundEnds(float length, float width, float tailLength, float noseLength) {
  // Draws a half ellipse over the nose from right to left, then one round the tail from left to
  // right; the jumps between them are the straight sides. For length 1.3 and a nose of 0.23, the
  // arc is centred at 0.42 and its tip is at 0.65. The two end lengths together must stay below
  // the full length, or the sides would fold back.
  Outline o;
  constexpr int kSteps = 8;
  const float half = width * 0.5f, nose = length * 0.5f - noseLength, tail = -length * 0.5f + tailLength;
  for (int i = 0; i <= kSteps; ++i) {
    const float a = kPi * static_cast<float>(i) / kSteps;
    o.emplace_back(half * std::cos(a), nose + noseLength * std::sin(a));
  }
  for (int i = 0; i <= kSteps; ++i) {
    const float a = kPi + kPi * static_cast<float>(i) / kSteps;
    o.emplace_back(half * std::cos(a), tail + tailLength * std::sin(a));
  }
  return o;
}

// The right half from the tail to the tip as (fraction of half width, fraction of length), mirrored.
Outline Mirrored(std::initializer_list<Vector2> rightHalf, const BoardSize& s) {
  // Walks up the right side and back down the left to make one closed loop. The lists start and
  // end at 0.02 of the half width, not 0, so the mirrored pair at each tip stays two separate
  // points.
  Outline o;
  for (const Vector2& p : rightHalf) o.emplace_back(p.x * s.width * 0.5f, -s.length * 0.5f + p.y * s.length);
  for (auto it = std::rbegin(rightHalf); it != std::rend(rightHalf); ++it)
    o.emplace_back(-it->x * s.width * 0.5f, -s.length * 0.5f + it->y * s.length);
  return o;
}

// Round and pointed differ mainly in the nose: half the width against 28 percent of the length.
// The swallow tail's notch comes from its first point lying 0.16 of the length ahead of the
// second.
Outline DeckOutline(DeckShape shape, const BoardSize& s) {
  switch (shape) {
    case DeckShape::round: return RoundEnds(s.length, s.width, s.width * 0.45f, s.width * 0.5f);
    case DeckShape::pointed: return RoundEnds(s.length, s.width, s.width * 0.4f, s.length * 0.28f);
    case DeckShape::square: return RoundEnds(s.length, s.width, 0.1f, 0.12f);
    case DeckShape::swallowTail:
      return Mirrored({{0.02f, 0.16f}, {0.7f, 0}, {1, 0.12f}, {1, 0.62f}, {0.92f, 0.78f}, {0.7f, 0.9f}, {0.36f, 0.98f},
                       {0.02f, 1}},
                      s);
    case DeckShape::guitar:
      return Mirrored({{0.02f, 0}, {0.55f, 0.01f}, {0.9f, 0.06f}, {1, 0.15f}, {0.94f, 0.25f}, {0.72f, 0.32f},
                       {0.76f, 0.4f}, {0.8f, 0.47f}, {0.6f, 0.53f}, {0.22f, 0.57f}, {0.2f, 0.86f}, {0.36f, 0.88f},
                       {0.4f, 0.98f}, {0.02f, 1}},
                      s);
  }
  return {};
}

// The hover pads under the deck.
void Pads(mesh::MeshBuilder& b, const BoardSize& s, const Color& color) {
  // At 0.036 high and centred 0.018 below the deck, each pad just meets the underside.
  for (float z : {-0.27f, 0.27f}) {
    b.Place({0, -s.thickness * 0.5f - 0.018f, z * s.length});
    mesh::AddBox(b, {s.width * 0.6f, 0.036f, 0.1f}, color, 0.01f);
  }
}

std::shared_ptr<engine::render::Mesh> BuildBoardMesh(const BoardDesign& d, const BoardSize& s) {
  mesh::MeshBuilder b;
  Flat(b, DeckOutline(d.shape, s), 0, s.thickness, d.deck, &d.rim);
  Pads(b, s, Hex(0x2f3640));
  // Calling an empty std::function would throw, so a design without a pattern stays plain.
  if (d.pattern) d.pattern(b, s);
  return b.Build();
}

// ---------------------------------------------------------------- decks

void TouristerDeck(mesh::MeshBuilder& b, const BoardSize& s) {
  DecalBox(b, s, 0, 0, s.width * 0.2f, s.length * 0.8f, Hex(0xffffff));
  for (float x : {-0.3f, 0.3f}) DecalBox(b, s, x * s.width, 0, s.width * 0.07f, s.length * 0.74f, Hex(0xff9f1a));
}

void OutspaceDeck(mesh::MeshBuilder& b, const BoardSize& s) {
  // A ringed planet and a scatter of stars.
  b.Place({s.width * 0.1f, s.thickness * 0.5f + 0.004f, s.length * 0.16f});
  mesh::AddCylinder(b, s.width * 0.2f, s.width * 0.2f, 0.006f, 12, Hex(0xff9f43));
  // The ring is the planet's disc stretched to 1.8 by 0.5 and turned 30 degrees. Its top is at
  // 0.005 and the planet's at 0.007, so the planet covers the ring's middle.
  b.Place({s.width * 0.1f, s.thickness * 0.5f + 0.003f, s.length * 0.16f}, {0, 30, 0}, {1.8f, 1, 0.5f});
  mesh::AddCylinder(b, s.width * 0.2f, s.width * 0.2f, 0.004f, 12, Hex(0xfeca57));
  const Vector2 stars[] = {{-0.3f, 0.3f}, {0.25f, -0.1f}, {-0.15f, -0.05f}, {0.05f, -0.3f}, {-0.3f, -0.35f},
                           {0.3f, 0.38f}, {-0.05f, 0.38f}};
  for (const Vector2& at : stars) {
    const float r = s.width * 0.07f, x = at.x * s.width, z = at.y * s.length;
    Decal(b, s, {{x, z + r}, {x + r * 0.3f, z + r * 0.3f}, {x + r, z}, {x + r * 0.3f, z - r * 0.3f}, {x, z - r},
                 {x - r * 0.3f, z - r * 0.3f}, {x - r, z}, {x - r * 0.3f, z + r * 0.3f}},
          Hex(0xf5f6fa));
  }
}

void SplitexDeck(mesh::MeshBuilder& b, const BoardSize& s) {
  // A lightning bolt down the middle.
  const float w = s.width, l = s.length;
  Decal(b, s,
        {{0.12f * w, 0.42f * l}, {-0.22f * w, 0.05f * l}, {-0.02f * w, 0.05f * l}, {-0.14f * w, -0.36f * l},
         {0.24f * w, 0.02f * l}, {0.04f * w, 0.02f * l}},
        Hex(0x1e272e));
  for (float x : {-0.42f, 0.42f}) DecalBox(b, s, x * w, -0.05f * l, w * 0.05f, l * 0.6f, Hex(0x1e272e));
}

// Along the board only the tongues' tips follow scale; the base at 0.38 and the notches stay put.
// At 0.6 the tip at -0.12 moves to -0.072, and the inner flame still starts on the outer one's
// line.
Outline Flame(const BoardSize& s, float scale) {
  const float w = s.width * scale, l = s.length;
  return {{-0.36f * w, 0.38f * l}, {0.36f * w, 0.38f * l}, {0.4f * w, 0.06f * l * scale},
          {0.24f * w, 0.2f * l},   {0.12f * w, -0.12f * l * scale}, {0, 0.14f * l},
          {-0.14f * w, -0.06f * l * scale}, {-0.24f * w, 0.18f * l}, {-0.38f * w, -0.02f * l * scale}};
}

void SpeedsterDeck(mesh::MeshBuilder& b, const BoardSize& s) {
  Decal(b, s, Flame(s, 1), Hex(0xff9f1a));
  // The lift puts its top at 0.007, clear of the outer flame's 0.005.
  Decal(b, s, Flame(s, 0.6f), Hex(0xfeca57), 0.002f);
  DecalBox(b, s, 0, -0.3f * s.length, s.width * 0.7f, 0.03f, Hex(0xf5f6fa));
}

void ImpedusDeck(mesh::MeshBuilder& b, const BoardSize& s) {
  // Three gold chevrons pointing ahead and heavy rails along the sides.
  const float w = s.width, l = s.length;
  for (float z : {-0.22f, -0.02f, 0.18f}) {
    const float zc = z * l;
    Decal(b, s,
          {{0, zc + 0.12f * l}, {0.36f * w, zc}, {0.36f * w, zc - 0.06f * l}, {0, zc + 0.06f * l},
           {-0.36f * w, zc - 0.06f * l}, {-0.36f * w, zc}},
          Hex(0xf1c40f));
  }
  for (float x : {-0.46f, 0.46f}) {
    b.Place({x * w, s.thickness * 0.5f + 0.01f, -0.05f * l});
    mesh::AddBox(b, {0.04f, 0.02f, l * 0.62f}, Hex(0x2c2c54), 0.005f);
  }
}

void BunnyDeck(mesh::MeshBuilder& b, const BoardSize& s) {
  const Color white = Hex(0xffffff), pink = Hex(0xff6b9a);
  // A white heart on the tail half and a pair of ears standing up from the nose.
  const float w = s.width, l = s.length, z = -0.18f * l;
  // Sized by the width in both directions, so a longer board moves the heart without stretching
  // it.
  Decal(b, s,
        {{0, z - 0.16f * w}, {0.28f * w, z + 0.06f * w}, {0.26f * w, z + 0.18f * w}, {0.14f * w, z + 0.24f * w},
         {0, z + 0.14f * w}, {-0.14f * w, z + 0.24f * w}, {-0.26f * w, z + 0.18f * w}, {-0.28f * w, z + 0.06f * w}},
        white);
  // The ears lean 18 degrees towards the tail and 14 outwards, with side mirroring the second
  // angle. The pink capsule is narrower and sits 0.014 nearer the nose, so it shows on the front
  // of the white one.
  for (float side : {-1.0f, 1.0f}) {
    const Vector3 base{side * 0.09f, s.thickness * 0.5f + 0.1f, 0.36f * l};
    b.Place(base, {-18, 0, -side * 14}, {1, 1, 0.35f});
    mesh::AddCapsule(b, 0.045f, 0.22f, 8, 3, white);
    b.Place(base + Vector3(0, 0.005f, 0.014f), {-18, 0, -side * 14}, {0.6f, 0.85f, 0.2f});
    mesh::AddCapsule(b, 0.045f, 0.22f, 8, 3, pink);
  }
}

void GuitarDeck(mesh::MeshBuilder& b, const BoardSize& s) {
  // Places along the board are -0.5 l plus a fraction of the length from the tail, as in Mirrored,
  // so they can be matched to the guitar outline: the fretboard's 0.57 to 0.87 covers the neck's
  // 0.57 to 0.86. Change the two together.
  const float w = s.width, l = s.length, top = s.thickness * 0.5f;
  // The sound hole, the bridge, the frets and the strings over them, the tuning pegs.
  b.Place({0, top + 0.003f, -0.5f * l + 0.42f * l});
  mesh::AddCylinder(b, 0.16f * w, 0.16f * w, 0.006f, 12, Hex(0x1e1e1e));
  DecalBox(b, s, 0, -0.5f * l + 0.16f * l, 0.5f * w, 0.035f, Hex(0x1e1e1e));
  DecalBox(b, s, 0, -0.5f * l + 0.72f * l, 0.19f * w, 0.3f * l, Hex(0x3d2b1f));
  for (int i = 0; i < 6; ++i) DecalBox(b, s, 0, -0.5f * l + (0.6f + 0.045f * i) * l, 0.19f * w, 0.006f, Hex(0xdcdde1));
  // The strings' undersides are 0.007 above the deck, clear of the frets at 0.005 and the sound
  // hole at 0.006. They run from the bridge at 0.16 to 0.84 of the length.
  for (float x : {-0.06f, -0.02f, 0.02f, 0.06f}) {
    b.Place({x * w, top + 0.009f, -0.5f * l + 0.5f * l});
    mesh::AddBox(b, {0.006f, 0.004f, 0.68f * l}, Hex(0xf5f6fa), 0);
  }
  for (float z : {0.91f, 0.95f})
    for (float side : {-1.0f, 1.0f}) {
      b.Place({side * 0.2f * w, top + 0.01f, -0.5f * l + z * l});
      mesh::AddBox(b, {0.03f, 0.02f, 0.02f}, Hex(0xdcdde1), 0.004f);
    }
}

void HorusDeck(mesh::MeshBuilder& b, const BoardSize& s) {
  // Here w is half the width, unlike in the patterns above, so w + 0.26 is a wing tip 0.26 beyond
  // the deck's edge. The wing's root at w - 0.03 lies inside the deck, which leaves no gap.
  const float w = s.width * 0.5f, l = s.length, y = 0;
  const Color gold = Hex(0xf9ca24), lapis = Hex(0x1f3a93), rim = Hex(0xb8860b);
  // Wings spread from the middle of both sides, feathers stepping back.
  for (float side : {-1.0f, 1.0f}) {
    Outline wing = {{w - 0.03f, 0.14f * l}, {w + 0.26f, 0.26f * l}, {w + 0.24f, 0.14f * l}, {w + 0.19f, 0.16f * l},
                    {w + 0.17f, 0.04f * l}, {w + 0.12f, 0.07f * l}, {w + 0.1f, -0.05f * l}, {w + 0.05f, -0.02f * l},
                    {w + 0.03f, -0.14f * l}, {w - 0.03f, -0.1f * l}};
    for (Vector2& p : wing) p.x *= side;
    Flat(b, wing, y, s.thickness * 0.8f, gold, &rim);
    for (float z : {0.08f, -0.02f})
      DecalBox(b, s, side * (w + 0.07f), z * l, 0.1f, 0.015f, lapis);
  }
  // The eye between the feet.
  const float z = 0.02f * l;
  Decal(b, s, {{-0.5f * w, z}, {-0.2f * w, z + 0.05f}, {0.2f * w, z + 0.05f}, {0.5f * w, z}, {0.2f * w, z - 0.04f},
               {-0.2f * w, z - 0.04f}},
        lapis);
  b.Place({0, s.thickness * 0.5f + 0.006f, z});
  mesh::AddCylinder(b, 0.03f, 0.03f, 0.004f, 8, Hex(0xf5f6fa));
  DecalBox(b, s, 0, -0.3f * l, w * 1.2f, 0.02f, lapis);
  DecalBox(b, s, 0, 0.3f * l, w * 1.0f, 0.02f, lapis);
}

void KaretaDeck(mesh::MeshBuilder& b, const BoardSize& s) {
  const float w = s.width, l = s.length, top = s.thickness * 0.5f;
  // Planks across, brass corners and four wheels under them.
  for (int i = -3; i <= 3; ++i) DecalBox(b, s, 0, static_cast<float>(i) * 0.13f * l, w * 0.96f, 0.012f, Hex(0x5a3a1e));
  for (float x : {-0.42f, 0.42f})
    for (float z : {-0.4f, 0.4f}) {
      b.Place({x * w, top + 0.004f, z * l});
      mesh::AddBox(b, {0.06f, 0.008f, 0.06f}, Hex(0xd4a017), 0.002f);
      // The turn about z lays the wheel's axis across the board. With its centre 0.05 below the
      // deck and a radius of 0.055, the wheel sinks 0.005 into the underside.
      b.Place({x * w, -top - 0.05f, z * l * 0.9f}, {0, 0, 90});
      mesh::AddCylinder(b, 0.055f, 0.055f, 0.05f, 10, Hex(0x2d3436));
    }
}

void TurboDeck(mesh::MeshBuilder& b, const BoardSize& s) {
  const float w = s.width, l = s.length, top = s.thickness * 0.5f;
  for (float x : {-0.12f, 0.12f}) DecalBox(b, s, x * w, 0.02f * l, 0.08f * w, 0.84f * l, Hex(0xfed330));
  // Neighbours touch in x and are one tile apart in z, so six tiles read as two staggered rows: i
  // = 1 is white at -0.15 w and 0.37 l.
  for (int i = 0; i < 6; ++i)  // a checker band across the nose
    DecalBox(b, s, (-0.25f + 0.1f * static_cast<float>(i)) * w, (0.34f + 0.03f * (i % 2)) * l, 0.1f * w, 0.03f * l,
             i % 2 ? Hex(0xffffff) : Hex(0x1e272e));
  // Twin turbines at the tail, glowing at the back.
  for (float side : {-1.0f, 1.0f}) {
    const float x = side * 0.36f * w, z = -0.3f * l;
    // Lays the cylinder along the board. It is 0.26 long and so ends 0.13 behind z, where the
    // disc, 0.01 thick and centred at 0.135, closes it.
    b.Place({x, top + 0.06f, z}, {90, 0, 0});
    mesh::AddCylinder(b, 0.07f, 0.06f, 0.26f, 10, Hex(0x485460));
    b.Place({x, top + 0.06f, z - 0.135f}, {90, 0, 0});
    mesh::AddCylinder(b, 0.05f, 0.05f, 0.01f, 10, Hex(0xff6b00));
  }
}

// The row's index becomes noteSkis, so inserting or moving a row renumbers those after it. The
// numbers after the id are length, width, weight and price.
const std::vector<BoardDesign>& BoardDesigns() {
  static const std::vector<BoardDesign> designs = {
      {"001", 75, 24, 2.0f, 0, false, DeckShape::round, Hex(0x0fb9b1), Hex(0x0a7d77), TouristerDeck},
      {"002", 70, 22, 2.5f, 1500, false, DeckShape::pointed, Hex(0x1b1f4b), Hex(0x6c5ce7), OutspaceDeck},
      {"003", 65, 20, 1.5f, 2500, false, DeckShape::swallowTail, Hex(0xa3e048), Hex(0x5b8c1a), SplitexDeck},
      {"004", 80, 26, 2.2f, 4000, false, DeckShape::pointed, Hex(0xe8413c), Hex(0x8e1c19), SpeedsterDeck},
      {"005", 82, 30, 2.5f, 6000, false, DeckShape::round, Hex(0x6c3483), Hex(0x3c1a4d), ImpedusDeck},
      {"006", 78, 25, 1.8f, 8000, true, DeckShape::round, Hex(0xffb8d1), Hex(0xe77fa6), BunnyDeck},
      {"007", 88, 23, 2.1f, 10000, false, DeckShape::guitar, Hex(0xd35400), Hex(0x1e1e1e), GuitarDeck},
      {"008", 80, 28, 0.5f, 15000, false, DeckShape::pointed, Hex(0xf9ca24), Hex(0xb8860b), HorusDeck},
      {"009", 75, 40, 3.5f, 20000, true, DeckShape::square, Hex(0xa0522d), Hex(0x6e3b1f), KaretaDeck},
      {"010", 80, 50, 3.8f, 30000, false, DeckShape::square, Hex(0x1e272e), Hex(0xfed330), TurboDeck},
  };
  return designs;
}

}  // namespace

std::vector<engine::GameObject*> BuildBoardTemplates(engine::Engine& engine, engine::GameObject& parent) {
  std::vector<engine::GameObject*> boards;
  const std::vector<BoardDesign>& designs = BoardDesigns();
  for (size_t i = 0; i < designs.size(); ++i) {
    // Board 001 becomes 1.3 long, 0.46 wide and 0.035 + 0.012 * 2 = 0.059 thick.
    const BoardDesign& d = designs[i];
    // Heavier boards are thicker decks.
    const BoardSize size{d.lengthCm * kBoardUnitsPerCm, d.widthCm * kWidthUnitsPerCm, 0.035f + 0.012f * d.weightKg};
    engine::GameObject* board = engine.CreateObject(std::string("Skis") + d.id, &parent);
    board->AddComponent<engine::render::MeshRenderer>(BuildBoardMesh(d, size), BoardMaterial());
    // The mesh is centred on its thickness, so the offset on the bone drops by half of it and the
    // top stays at kDeckTop: board 001 sits at 0.07 - 0.0295 = 0.0405. With one fixed offset the
    // rider's feet would sink into the thicker boards.
    board->AddComponent<ItemAddHero>()->setupItem =
        OnEveryBody("BoardBone", {0, kDeckTop - size.thickness * 0.5f, 0}, {0, 0, 0}, {1, 1, 1}, false);
    auto* skis = board->AddComponent<SkisController>();
    skis->idSkis = d.id;
    skis->costSkis = d.cost;
    skis->noteSkis = static_cast<int>(i);
    if (d.onSale) skis->iconSale = SaleBadge();
    boards.push_back(board);
  }
  return boards;
}

}  // namespace game::hero
