// The procedural shapes: closed, facing outwards (positive enclosed volume, every face turned away
// from the inside), with the expected volume where it is exact.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>

#include "content/mesh/MeshBuilder.h"
#include "content/mesh/Shapes.h"
#include "content/mesh/Triangulate.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using game::mesh::MeshBuilder;

// Signed volume by the divergence theorem: positive only when the faces turn outwards.
float EnclosedVolume(const engine::render::Mesh& mesh) {
  double volume = 0;
  const auto& p = mesh.Positions();
  const auto& idx = mesh.Indices();
  for (size_t t = 0; t + 2 < idx.size(); t += 3)
    volume += glm::dot(p[idx[t]], glm::cross(p[idx[t + 1]], p[idx[t + 2]])) / 6.0;
  return static_cast<float>(volume);
}

// For a shape star-shaped about `center`: faces whose normal points back towards it.
int InwardFaces(const engine::render::Mesh& mesh, const Vector3& center) {
  int inward = 0;
  const auto& p = mesh.Positions();
  const auto& idx = mesh.Indices();
  for (size_t t = 0; t + 2 < idx.size(); t += 3) {
    const Vector3 a = p[idx[t]], b = p[idx[t + 1]], c = p[idx[t + 2]];
    const Vector3 normal = glm::cross(b - a, c - a);
    if (glm::dot(normal, (a + b + c) / 3.0f - center) < 0) ++inward;
  }
  return inward;
}

const Color kGrey{0.5f, 0.5f, 0.5f, 1};
constexpr float kPi = std::numbers::pi_v<float>;

TEST(MeshToolkit, ShapesAreClosedAndFaceOutwards) {
  struct Case {
    const char* name;
    std::function<std::shared_ptr<engine::render::Mesh>()> make;
    float minVolume, maxVolume;
  };
  const float hexagon = 1.5f * std::sqrt(3.0f);  // area of a unit-radius hexagon
  const Case cases[] = {
      {"box", [] { return game::mesh::Box({1, 2, 3}, kGrey); }, 5.999f, 6.001f},
      // Bevels cut a little off every edge and corner: less than the box, more than the core.
      {"bevelled box", [] { return game::mesh::Box({1, 1, 1}, kGrey, 0.1f); }, 0.8f * 0.8f * 0.8f, 0.99f},
      {"hexagonal prism", [] { return game::mesh::Cylinder(1, 2, 6, kGrey); }, hexagon * 2 - 1e-3f, hexagon * 2 + 1e-3f},
      {"cone",
       [] {
         MeshBuilder b;
         game::mesh::AddCylinder(b, 1, 0, 3, 6, kGrey);
         return b.Build();
       },
       hexagon - 1e-3f, hexagon + 1e-3f},
      {"sphere", [] { return game::mesh::Sphere(1, 24, 16, kGrey); }, 0.95f * 4 / 3 * kPi, 4.0f / 3 * kPi},
      {"capsule", [] { return game::mesh::Capsule(0.5f, 2, 16, 8, kGrey); }, 0.93f * (kPi * 0.25f + 4.0f / 3 * kPi * 0.125f),
       kPi * 0.25f + 4.0f / 3 * kPi * 0.125f},
  };
  for (const Case& c : cases) {
    const auto mesh = c.make();
    ASSERT_TRUE(mesh->IsValid()) << c.name;
    const float volume = EnclosedVolume(*mesh);
    EXPECT_GE(volume, c.minVolume) << c.name;
    EXPECT_LE(volume, c.maxVolume) << c.name;
    EXPECT_EQ(InwardFaces(*mesh, {0, 0, 0}), 0) << c.name;
    ASSERT_EQ(mesh->Colors().size(), mesh->VertexCount()) << c.name;
    EXPECT_EQ(mesh->Colors().front(), kGrey) << c.name;
  }
}

TEST(MeshToolkit, ConcaveExtrusionHasTheOutlineAreaTimesDepth) {
  // An L of area 3, given clockwise to show either winding works.
  const Vector2 l[] = {{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  MeshBuilder builder;
  const Color side{1, 0, 0, 1};
  ASSERT_TRUE(game::mesh::AddExtrusion(builder, l, 0.5f, kGrey, &side));
  const auto mesh = builder.Build();
  EXPECT_NEAR(EnclosedVolume(*mesh), 1.5f, 1e-4f);
  // 4 cap triangles each side and 2 per side edge.
  EXPECT_EQ(mesh->TriangleCount(), 2u * 4 + 6u * 2);

  std::vector<uint32_t> triangles;
  const Vector2 crossed[] = {{0, 0}, {1, 1}, {1, 0}, {0, 1}};  // a bow tie is not simple
  EXPECT_FALSE(game::mesh::Triangulate(crossed, triangles));
}

TEST(MeshToolkit, MergedPartsKeepTheirPlaceColourAndFacing) {
  MeshBuilder builder;
  game::mesh::AddBox(builder, {1, 1, 1}, kGrey);
  const Color red{1, 0, 0, 1};
  // A mirrored part must still face out.
  builder.Place({3, 0, 0}, {0, 0, 0}, {-2, 1, 1});
  builder.Append(*game::mesh::Box({1, 1, 1}, kGrey), &red);
  const auto merged = builder.Build();
  EXPECT_NEAR(EnclosedVolume(*merged), 1 + 2, 1e-4f);
  EXPECT_EQ(merged->TriangleCount(), 24u);
  EXPECT_EQ(merged->Colors().front(), kGrey);
  EXPECT_EQ(merged->Colors().back(), red);
  EXPECT_NEAR(merged->GetBounds().max.x, 4, 1e-5f);
  EXPECT_NEAR(merged->GetBounds().min.x, -0.5f, 1e-5f);
}

}  // namespace
