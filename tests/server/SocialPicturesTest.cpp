// Players' pictures: the built-in avatars, a chosen one, and uploads, which are decoded, checked
// and drawn again by the server.
#include <stb_image.h>
#include <stb_image_write.h>

#include <set>

#include "SocialFixture.h"

namespace score_test {
namespace {

// Width and height of a PNG answer, or 0 x 0 when it is not one.
std::pair<int, int> PngSize(const std::string& bytes) {
  // The signature is checked first, so a picture of another format gives 0 x 0 whatever its real
  // size. The hex escape ends before the P, which is not a hex digit.
  if (!bytes.starts_with("\x89PNG")) return {0, 0};
  return plimbury_score::PictureSize(bytes).value_or(std::pair{0, 0});
}

// The write callback for stb_image_write, which may hand over one picture in several pieces. Each
// piece is appended to the string that context points to, so that string must start empty and
// outlive the write call.
void AppendTo(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

std::string Jpeg(int width, int height) {
  // Three bytes a pixel and no alpha, all of one grey. The cast comes first so that the whole
  // product is worked out in size_t: 64 x 500 needs 96000 bytes.
  std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 3, 90);
  std::string jpeg;
  // The 3 is the number of channels and must match the buffer above; the last 90 is the JPEG
  // quality, not the grey value.
  stbi_write_jpg_to_func(AppendTo, &jpeg, width, height, 3, pixels.data(), 90);
  return jpeg;
}

TEST_P(SocialTest, EightBuiltInAvatarsAreDistinctPicturesAndANewPlayerShowsOne) {
  Start();
  const Json list = Get("/graph/avatars").json();
  ASSERT_EQ(list["data"].size(), 8u) << list;
  // Whole PNG bodies are the keys, so two avatars with the same bytes would collapse into one and
  // leave fewer than eight entries.
  std::set<std::string> pictures;
  for (const Json& entry : list["data"]) {
    const GraphReply picture = Get("/graph/avatars/" + entry["id"].get<std::string>() + ".png");
    EXPECT_EQ(picture.contentType, "image/png");
    EXPECT_EQ(PngSize(picture.body), std::pair(128, 128));
    pictures.insert(picture.body);
  }
  EXPECT_EQ(pictures.size(), 8u);
  const Player player = SignUp("Nia");
  const GraphReply own = Get("/graph/me/picture?type=square&height=128&width=128", player.token);
  EXPECT_EQ(own.contentType, "image/png");
  // Which avatar a new player gets is left open; it only has to be one of the eight, byte for
  // byte.
  EXPECT_TRUE(pictures.contains(own.body));
  // Asked without a token: other people get the same bytes as the player does.
  EXPECT_EQ(Get("/graph/" + player.id + "/picture?g&width=128&height=128").body, own.body);
}

TEST_P(SocialTest, AChosenAvatarOrAnUploadIsWhatEveryoneSeesAsTheServersOwnPng) {
  Start();
  const Player player = SignUp("Oli");
  const std::string publicPath = "/graph/" + player.id + "/picture";
  const GraphReply chose = PostForm("/graph/me/picture", "avatar=5", player.token);
  EXPECT_EQ(chose.json(), Json({{"success", true}, {"picture", publicPath}}));
  // Without a size in the query the answer must still equal the gallery's own file.
  EXPECT_EQ(Get(publicPath).body, Get("/graph/avatars/5.png").body);

  // A wide PNG and a tall JPEG: both come back 128 x 128 PNGs, never the bytes sent.
  for (const auto& [bytes, type] : {std::pair{Png(300, 200), "image/png"}, std::pair{Jpeg(64, 500), "image/jpeg"}}) {
    const GraphReply upload = PostRaw("/graph/me/picture", bytes, type, player.token);
    ASSERT_EQ(upload.status, 200) << type << ": " << upload.body;
    const GraphReply served = Get(publicPath + "?g&width=128&height=128");
    EXPECT_EQ(served.contentType, "image/png");
    EXPECT_EQ(PngSize(served.body), std::pair(128, 128)) << type;
    EXPECT_NE(served.body, bytes);
    // The player's own path, asked without a size, gives the same bytes as the public path asked
    // for 128 x 128.
    EXPECT_EQ(Get("/graph/me/picture", player.token).body, served.body);
  }
  // Choosing a built-in one again replaces the upload.
  ASSERT_EQ(PostForm("/graph/me/picture", "avatar=1", player.token).status, 200);
  EXPECT_EQ(Get(publicPath).body, Get("/graph/avatars/1.png").body);
}

TEST_P(SocialTest, BrokenMislabelledOversizedAndPixelBombPicturesAreRefused) {
  Start();
  const Player player = SignUp("Pia");
  // A known picture is chosen first, so the end of the test can tell whether a refused request
  // changed anything.
  ASSERT_EQ(PostForm("/graph/me/picture", "avatar=3", player.token).status, 200);
  const std::string before = Get("/graph/me/picture", player.token).body;

  std::string truncated = Png(100, 100);
  // Cutting from the end keeps the PNG signature, so the start of the file alone does not give the
  // damage away.
  truncated.resize(truncated.size() / 2);
  // A small valid file whose header claims 20000 x 20000: refused from the header, never decoded.
  std::string bomb = Png(8, 8);
  // PNG stores its sizes big-endian: 0x00004E20 is 78 * 256 + 32 = 20000, once for the width and
  // once for the height.
  const unsigned char huge[8] = {0, 0, 0x4E, 0x20, 0, 0, 0x4E, 0x20};
  // Width and height begin at byte 16, after the 8-byte signature, the 4-byte chunk length and the
  // 4-byte name IHDR.
  bomb.replace(16, 8, reinterpret_cast<const char*>(huge), 8);
  // Each case is wrong in one way: content, declared type, one side over 512, a body one byte over
  // 256 KiB, or an avatar id that is not offered. Only the body's length gives 413; the rest give
  // 400.
  const struct {
    std::string body, type;
    int status;
    std::string code;
  } cases[] = {
      {"not a picture at all", "image/png", 400, "bad_picture"},
      {std::string("\x89PNG\r\n\x1a\n", 8) + std::string(200, 'x'), "image/png", 400, "bad_picture"},
      {truncated, "image/png", 400, "bad_picture"},
      {Jpeg(40, 40), "image/png", 400, "bad_picture"},
      {Png(40, 40), "image/jpeg", 400, "bad_picture"},
      {Png(40, 40), "image/gif", 400, "bad_picture"},
      {Png(513, 20), "image/png", 400, "bad_picture"},
      {Png(20, 600), "image/png", 400, "bad_picture"},
      {bomb, "image/png", 400, "bad_picture"},
      {std::string(256 * 1024 + 1, 'x'), "image/png", 413, "too_large"},
      {"avatar=9", "application/x-www-form-urlencoded", 400, "bad_picture"},
      {"avatar=x", "application/x-www-form-urlencoded", 400, "bad_picture"},
  };
  for (const auto& c : cases) {
    const GraphReply reply = PostRaw("/graph/me/picture", c.body, c.type, player.token);
    EXPECT_EQ(reply.status, c.status) << c.type << " of " << c.body.size() << " bytes";
    EXPECT_EQ(reply.code(), c.code) << reply.body;
  }
  // After all the refusals the picture is still avatar 3, so no refused request replaced it even
  // in part.
  EXPECT_EQ(Get("/graph/me/picture", player.token).body, before);
  // The limits themselves are allowed.
  EXPECT_EQ(PostRaw("/graph/me/picture", Png(512, 512), "image/png", player.token).status, 200);
}

}  // namespace
}  // namespace score_test
