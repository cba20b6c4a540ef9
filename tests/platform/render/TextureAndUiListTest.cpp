// CPU pictures and the interface draw list: what the GPU side relies on to upload and draw.
#include <gtest/gtest.h>

#include "platform/render/Texture.h"
#include "platform/render/UiDrawList.h"
#include "support/LogCapture.h"

namespace {

using engine::render::PixelRect;
using engine::render::Texture;
using engine::render::TextureFormat;

TEST(Texture, RegionUpdatesAreCutToThePictureAndTrackedForUpload) {
  Texture atlas(8, 4, TextureFormat::R8);
  const uint64_t uploaded = atlas.Version();
  const uint8_t glyph[3 * 2] = {1, 2, 3, 4, 5, 6};
  atlas.UpdateRegion(6, 3, 3, 2, glyph);  // hangs over the right and bottom edges
  EXPECT_EQ(atlas.PixelAt(6, 3)[0], 1);
  EXPECT_EQ(atlas.PixelAt(7, 3)[0], 2);
  atlas.UpdateRegion(0, 0, 1, 1, glyph);

  PixelRect changed;
  ASSERT_TRUE(atlas.ChangedRectSince(uploaded, changed));
  EXPECT_EQ(changed, (PixelRect{0, 0, 8, 4}));  // the union of both rects
  ASSERT_TRUE(atlas.ChangedRectSince(atlas.Version() - 1, changed));
  EXPECT_EQ(changed, (PixelRect{0, 0, 1, 1}));

  // After a whole-picture change, or more edits than are remembered, only a full upload will do.
  const uint64_t beforeFill = atlas.Version();
  atlas.Fill({0, 0, 0, 0});
  EXPECT_FALSE(atlas.ChangedRectSince(beforeFill, changed));
  const uint64_t beforeMany = atlas.Version();
  for (int i = 0; i < 40; ++i) atlas.SetPixel(i % 8, 0, {1, 1, 1, 1});
  EXPECT_FALSE(atlas.ChangedRectSince(beforeMany, changed));
  EXPECT_TRUE(atlas.ChangedRectSince(atlas.Version(), changed));
  EXPECT_TRUE(changed.Empty());
}

TEST(Texture, WrongSizedPixelsAreRefused) {
  plimbury_test::ExpectErrors expected{"4 bytes given for a 2x2 picture"};
  Texture picture(2, 2);
  const uint8_t tooFew[4] = {};
  const uint64_t version = picture.Version();
  EXPECT_FALSE(picture.SetPixels(tooFew, sizeof tooFew));
  EXPECT_EQ(picture.Version(), version);
  picture.SetPixel(1, 1, {1, 0, 0, 1});
  EXPECT_EQ(picture.GetPixel(1, 1), (engine::Color{1, 0, 0, 1}));
  EXPECT_NE(Texture(picture).Id(), picture.Id());
}

TEST(UiDrawList, BatchesByTextureAndClipInDrawOrder) {
  plimbury_test::ExpectErrors expected{"index 3 outside 3 vertices"};
  engine::render::UiDrawList list;
  Texture a(1, 1), b(1, 1);
  const engine::render::UiRect clip{10, 10, 50, 50};
  list.Clear(480, 800);
  list.AddQuad({{0, 0, 10, 10}, &a});
  list.AddQuad({{20, 0, 10, 10}, &a});                              // joins the first run
  list.AddQuad({{0, 0, 5, 5}, &a, {0, 0, 1, 1}, {}, &clip});       // new clip: new run
  list.AddQuad({{0, 0, 5, 5}, &b});                                 // new texture
  list.AddQuad({{0, 0, 5, 5}, &a});                                 // back to a: must not merge across b
  ASSERT_EQ(list.Commands().size(), 4u);
  EXPECT_EQ(list.Commands()[0].indexCount, 12u);
  EXPECT_TRUE(list.Commands()[1].hasClip);
  EXPECT_EQ(list.Commands()[3].texture, &a);
  EXPECT_EQ(list.Commands()[3].firstIndex, 24u);
  EXPECT_EQ(list.Vertices()[1].position, (engine::Vector2{10, 0}));
  EXPECT_EQ(list.Vertices()[2].uv, (engine::Vector2{1, 1}));

  // Triangles that point past their vertices are dropped whole.
  const engine::render::UiVertex vertices[3] = {};
  const uint32_t bad[3] = {0, 1, 3};
  list.AddTriangles(vertices, bad, nullptr);
  EXPECT_EQ(list.Commands().size(), 4u);
  const uint32_t good[3] = {0, 1, 2};
  list.AddTriangles(vertices, good, nullptr);
  EXPECT_EQ(list.Indices().back(), static_cast<uint32_t>(list.Vertices().size() - 1));
}

}  // namespace
