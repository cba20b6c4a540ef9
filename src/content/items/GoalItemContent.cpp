/*
 * Builds the models and pictures of the mission and letter pick-ups from simple shapes and
 * publishes them. BuildGoalItemContent is the way in: it pairs an icon with a model for each
 * mission kind and a letter with a model for each challenge letter, fills the lists behind
 * GoalItemModels(), and sets the bonus icons in Modules. Models are kept under one holder in the
 * template root and found there again on a later call, while the mission icons are painted anew.
 */
#include "content/items/GoalItemContent.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "content/items/IconPainter.h"
#include "content/items/ItemIcons.h"
#include "content/items/ItemModels.h"
#include "content/mainpage/MainPageIcons.h"
#include "content/mesh/MeshBuilder.h"
#include "content/mesh/Shapes.h"
#include "content/track/Palette.h"
#include "platform/core/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Sprite.h"
#include "runner/items/GoalItemModels.h"
#include "state/Modules.h"

namespace game {
namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using mesh::MeshBuilder;
using track::Hex;

constexpr const char* kHolderName = "GoalItemModels";
constexpr float kPi = std::numbers::pi_v<float>;
const Color kOutline = Hex(0x1e272e);

// Letters as 5 x 7 dots, top row first; each set bit (of 5, left is the high bit) is a block.
constexpr std::array<std::array<uint8_t, 7>, 26> kLetterDots = {{
    {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},  // A
    {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E},  // B
    {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E},  // C
    {0x1C, 0x12, 0x11, 0x11, 0x11, 0x12, 0x1C},  // D
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F},  // E
    {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10},  // F
    {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F},  // G
    {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11},  // H
    {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E},  // I
    {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C},  // J
    {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11},  // K
    {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F},  // L
    {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11},  // M
    {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11},  // N
    {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},  // O
    {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10},  // P
    {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D},  // Q
    {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11},  // R
    {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E},  // S
    {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04},  // T
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E},  // U
    {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04},  // V
    {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A},  // W
    {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11},  // X
    {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04},  // Y
    {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F},  // Z
}};

// A letter of blocks on a round plate, its face towards the hero (-z).
std::shared_ptr<engine::render::Mesh> LetterModel(const std::array<uint8_t, 7>& dots) {
  constexpr float kDot = 0.17f, kLift = 0.1f;
  const Color face = Hex(0xffe14d), plate = Hex(0x6c2bd9), rim = Hex(0x3d1380);
  MeshBuilder b;
  // Cylinders stand upright by default, as in the cup below; the quarter turn about x points the
  // flat end at the hero.
  b.Place({0, kLift, 0.12f}, {90, 0, 0});
  mesh::AddCylinder(b, 0.8f, 0.8f, 0.1f, 20, rim);
  b.Place({0, kLift, 0.06f}, {90, 0, 0});
  mesh::AddCylinder(b, 0.72f, 0.72f, 0.06f, 20, plate);
  for (int row = 0; row < 7; ++row)
    for (int column = 0; column < 5; ++column) {
      // Column 0 tests the high bit 0x10 and column 4 the low bit 0x01, so the letter reads left
      // to right.
      if (!(dots[row] & (0x10 >> column))) continue;
      // Centres the 5 x 7 grid on the plate: columns run from x = -0.34 to 0.34, rows from y =
      // 0.61 at the top down to -0.41. The blocks sit nearer the hero than the plate, so the
      // letter stands out.
      b.Place({(static_cast<float>(column) - 2) * kDot, kLift + (3 - static_cast<float>(row)) * kDot, -0.04f});
      mesh::AddBox(b, {kDot, kDot, 0.22f}, face);
    }
  return b.Build();
}

// Ten corners 36 degrees apart, even ones on the outer radius and odd ones on the inner. Made for
// pictures, where y runs down: subtracting the sine puts the first tip at the top, for example at
// y = 50 - 44 = 6 for the icon's outline.
std::vector<Vector2> StarPoints(Vector2 center, float outer, float inner) {
  std::vector<Vector2> points;
  for (int i = 0; i < 10; ++i) {
    const float angle = kPi * 0.5f + static_cast<float>(i) * kPi / 5;
    const float radius = i % 2 == 0 ? outer : inner;
    points.emplace_back(center.x + radius * std::cos(angle), center.y - radius * std::sin(angle));
  }
  return points;
}

// The mission items: a cup, a star, a gem and a heart, each with its colour.
std::shared_ptr<engine::render::Mesh> MissionModel(int kind) {
  MeshBuilder b;
  // Kind numbers mean the same here as in MissionIcon, and both draw a heart for anything outside
  // 0 to 2. A new kind needs a case in both, or it will look like the heart.
  switch (kind) {
    case 0: {  // cup
      const Color gold = Hex(0xf5b921), deep = Hex(0xb97a0c);
      b.Place({0, 0.22f, 0});
      mesh::AddCylinder(b, 0.28f, 0.5f, 0.6f, 14, gold);
      b.Place({0, -0.2f, 0});
      mesh::AddCylinder(b, 0.08f, 0.08f, 0.3f, 8, deep);
      b.Place({0, -0.42f, 0});
      mesh::AddCylinder(b, 0.32f, 0.32f, 0.12f, 14, deep);
      break;
    }
    case 1: {  // star
      std::vector<Vector2> outline;
      // Model space has y running up, so the points are flipped back; otherwise the star would
      // stand on its tip.
      for (const Vector2& p : StarPoints({0, 0}, 0.6f, 0.26f)) outline.emplace_back(p.x, -p.y);
      const Color side = Hex(0x1565c0);
      b.Place({0, 0, 0});
      mesh::AddExtrusion(b, outline, 0.22f, Hex(0x42a5f5), &side);
      break;
    }
    case 2: {  // gem
      const std::vector<Vector2> outline = {{0, -0.55f}, {0.5f, 0.1f}, {0.3f, 0.4f}, {-0.3f, 0.4f}, {-0.5f, 0.1f}};
      const Color side = Hex(0x11803d);
      b.Place({0, 0, 0});
      mesh::AddExtrusion(b, outline, 0.3f, Hex(0x2ed573), &side);
      break;
    }
    default: {  // heart
      const Color red = Hex(0xff4757);
      b.Place({-0.2f, 0.15f, 0});
      mesh::AddSphere(b, 0.27f, 12, 8, red);
      b.Place({0.2f, 0.15f, 0});
      mesh::AddSphere(b, 0.27f, 12, 8, red);
      // The wedge forms the heart's point. Its top corners at x = 0.45 stay just within the
      // spheres' reach of 0.2 + 0.27 = 0.47, so the sides run on without a step.
      const std::vector<Vector2> outline = {{-0.45f, 0.08f}, {0.45f, 0.08f}, {0, -0.52f}};
      const Color side = Hex(0xc0392b);
      b.Place({0, 0, 0});
      mesh::AddExtrusion(b, outline, 0.4f, red, &side);
      break;
    }
  }
  return b.Build();
}

// Paints in layers, where later shapes cover earlier ones. Except for the cup's stem and foot, a
// dark shape goes down first and a slightly smaller coloured one over it, which leaves the
// difference as an outline. Here y runs down, unlike in the models.
std::shared_ptr<const engine::ui::Sprite> MissionIcon(int kind) {
  items::IconPainter p(items::kIconSize);
  switch (kind) {
    case 0:
      p.Polygon({{20, 16}, {76, 16}, {66, 52}, {30, 52}}, kOutline);
      p.Polygon({{24, 20}, {72, 20}, {63, 48}, {33, 48}}, Hex(0xf5b921));
      p.RoundBox({48, 64}, {14, 24}, 3, Hex(0xb97a0c));
      p.RoundBox({48, 80}, {44, 12}, 4, Hex(0xb97a0c));
      break;
    case 1:
      p.Polygon(StarPoints({48, 50}, 44, 20), kOutline);
      p.Polygon(StarPoints({48, 50}, 38, 16), Hex(0x42a5f5));
      break;
    case 2:
      p.Polygon({{48, 88}, {8, 38}, {26, 14}, {70, 14}, {88, 38}}, kOutline);
      p.Polygon({{48, 82}, {14, 38}, {29, 18}, {67, 18}, {82, 38}}, Hex(0x2ed573));
      // A lighter facet over the middle, sharing the gem's lower tip.
      p.Polygon({{48, 82}, {34, 38}, {62, 38}}, Hex(0x7bed9f));
      break;
    default:
      // All three dark shapes come before the red ones. Finishing one part at a time would leave
      // dark edges across the middle of the heart.
      p.Disc({32, 36}, 22, kOutline);
      p.Disc({64, 36}, 22, kOutline);
      p.Polygon({{10, 44}, {86, 44}, {48, 88}}, kOutline);
      p.Disc({32, 36}, 18, Hex(0xff4757));
      p.Disc({64, 36}, 18, Hex(0xff4757));
      p.Polygon({{15, 42}, {81, 42}, {48, 82}}, Hex(0xff4757));
      break;
  }
  return engine::ui::Sprite::WholeTexture(p.Finish());
}

// The pick-up's copy of the model stands at its ground point; the mesh rides at the height every
// other pick-up's model shows at.
engine::GameObject* ModelObject(engine::Engine& engine, engine::GameObject& holder, std::string name,
                                std::shared_ptr<engine::render::Mesh> mesh) {
  engine::GameObject* object = engine.CreateObject(std::move(name), &holder, false);
  engine::GameObject* shown = engine.CreateObject("Mesh", object);
  // The lift is on the child, so placing a copy's root on the ground does not undo it.
  shown->GetTransform().SetLocalPosition(Vector3(0, 1, 0));
  shown->AddComponent<engine::render::MeshRenderer>(std::move(mesh), items::ItemMaterial());
  return object;
}

}  // namespace

// May be called again on the same engine: the models are reused and the lists refilled.
void BuildGoalItemContent(engine::Engine& engine) {
  engine::GameObject& templates = engine.TemplateRoot();
  engine::GameObject* holder = templates.Find(kHolderName);
  // Decides for every model below whether it is built or looked up. Both ways use the same name,
  // so a model's name must not depend on anything that changes between calls.
  const bool fresh = holder == nullptr;
  if (fresh) holder = engine.CreateObject(kHolderName, &templates, false);

  GoalItemModelLists& lists = GoalItemModels();
  // Emptied first, or a second call would append every entry twice.
  lists = GoalItemModelLists();
  for (int kind = 0; kind < kMissionItemKinds; ++kind) {
    const std::string name = "Mission" + std::to_string(kind);
    engine::GameObject* model = fresh ? ModelObject(engine, *holder, name, MissionModel(kind)) : holder->Find(name);
    lists.listMissions.push_back({MissionIcon(kind), model});
  }
  // One index picks both the letter and its dots, so kChallengeLetters has to follow the table's
  // order from A and hold no more than its 26 entries.
  for (size_t i = 0; i < kChallengeLetters.size(); ++i) {
    const std::string letter(1, kChallengeLetters[i]);
    const std::string name = "Letter" + letter;
    engine::GameObject* model = fresh ? ModelObject(engine, *holder, name, LetterModel(kLetterDots[i])) : holder->Find(name);
    lists.listChallenge.push_back({letter, model});
  }

  // Assigned as a whole, so a repeated call replaces the icons instead of adding to them.
  Modules::listIconBonus = {MainPageSprite(MainPageIcon::Coin), MainPageSprite(MainPageIcon::Key),
                            items::PaintItemIcon(TypeItems::hoverboard), items::PaintItemIcon(TypeItems::headStart),
                            items::PaintItemIcon(TypeItems::scoreBooster)};
}

}  // namespace game
