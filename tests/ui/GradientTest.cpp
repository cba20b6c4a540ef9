// The label gradient: each vertex blends from the end colour at the low edge to the start colour
// at the high edge, and a label with no extent along the axis still gets a defined colour.
#include <gtest/gtest.h>

#include <cmath>

#include "ui/widgets/Gradient.h"

namespace game {
namespace {

// Vertices start out mid-grey, so one that ModifyMesh leaves unpainted cannot pass where black or
// white is expected.
engine::ui::UiMesh MeshAt(std::initializer_list<engine::Vector2> points) {
  engine::ui::UiMesh mesh;
  for (const engine::Vector2& p : points) mesh.vertices.push_back({p, {0, 0}, {0.5f, 0.5f, 0.5f, 1}});
  return mesh;
}

void ExpectColor(const engine::Color& got, const engine::Color& want, const char* what) {
  EXPECT_NEAR(got.r, want.r, 1e-5) << what;
  EXPECT_NEAR(got.g, want.g, 1e-5) << what;
  EXPECT_NEAR(got.b, want.b, 1e-5) << what;
  EXPECT_NEAR(got.a, want.a, 1e-5) << what;
}

// Only the type and offset are set here, so the expected colours also pin the defaults: white as
// the start colour, black as the end colour.
TEST(Gradient, BlendsAlongTheChosenAxis) {
  const engine::Color white{1, 1, 1, 1}, black{0, 0, 0, 1}, grey{0.5f, 0.5f, 0.5f, 1};
  const struct {
    const char* what;
    Gradient::Type type;
    // Taken off the vertex's fraction along the axis, and the result is held within 0 to 1. With
    // 0.5, y = 10 gives 1 - 0.5 = 0.5, grey, and y = 2 gives 0.2 - 0.5 = -0.3, held at 0, black.
    // With -0.5, y = 6 gives 1.1, held at 1, white.
    float offset;
    engine::Vector2 vertex;  // in a mesh spanning (0, 0) to (20, 10)
    engine::Color expected;
  } kCases[] = {
      {"vertical bottom", Gradient::Type::Vertical, 0, {20, 0}, black},
      {"vertical top", Gradient::Type::Vertical, 0, {0, 10}, white},
      {"vertical middle", Gradient::Type::Vertical, 0, {7, 5}, grey},
      {"horizontal left", Gradient::Type::Horizontal, 0, {0, 10}, black},
      {"horizontal right", Gradient::Type::Horizontal, 0, {20, 0}, white},
      {"offset shifts the blend", Gradient::Type::Vertical, 0.5f, {0, 10}, grey},
      {"offset past the bottom stays at the end colour", Gradient::Type::Vertical, 0.5f, {0, 2}, black},
      {"negative offset saturates at the start colour", Gradient::Type::Vertical, -0.5f, {0, 6}, white},
  };
  for (const auto& c : kCases) {
    Gradient gradient;
    gradient.GradientType = c.type;
    gradient.Offset = c.offset;
    // The first two points fix the extent at 20 by 10. The probed vertex comes third and lies
    // within it, so it never stretches the blend.
    engine::ui::UiMesh mesh = MeshAt({{0, 0}, {20, 10}, c.vertex});
    gradient.ModifyMesh(mesh);
    ExpectColor(mesh.vertices[2].color, c.expected, c.what);
  }
}

TEST(Gradient, FlatLabelTakesTheStartColourAndAnEmptyMeshIsLeftAlone) {
  Gradient gradient;
  gradient.StartColor = {1, 0.59f, 0, 1};
  for (Gradient::Type type : {Gradient::Type::Vertical, Gradient::Type::Horizontal}) {
    gradient.GradientType = type;
    // Three equal points have no extent on either axis, where a plain division by the extent would
    // give NaN.
    engine::ui::UiMesh mesh = MeshAt({{3, 3}, {3, 3}, {3, 3}});
    gradient.ModifyMesh(mesh);
    for (const auto& vertex : mesh.vertices) {
      ASSERT_TRUE(std::isfinite(vertex.color.r) && std::isfinite(vertex.color.a));
      ExpectColor(vertex.color, gradient.StartColor, "flat");
    }
  }
  // With no vertices there are no bounds to measure, and the call must add nothing.
  engine::ui::UiMesh empty;
  gradient.ModifyMesh(empty);
  EXPECT_TRUE(empty.vertices.empty());
}

}  // namespace
}  // namespace game
