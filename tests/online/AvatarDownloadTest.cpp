/*
 * Runs avatar downloads from a local test server through the game's web layer and checks what
 * reaches the image and the callback. Pictures are made in memory as PNG bytes and served under a
 * path; Load then asks for one and steps the engine until no request is in flight. The tests share
 * one image and one callback counter, so a picture that was shown can be told from one that was
 * refused, failed or came too late. The late case holds the server's answer back and must destroy
 * the image before releasing it.
 */
#include <stb_image_write.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "online/AvatarDownload.h"
#include "online/OnlineFixture.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace {

using plimbury_test::LogCapture;
using plimbury_test::OnlineTest;

// The write callback for stb, with the string from MakePng as its context. It appends, so output
// handed over in several pieces would still add up to one file.
void AppendBytes(void* context, void* data, int size) {
  static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

// Four bytes a pixel, all 200, and therefore a row stride of width * 4. Even large pictures of one
// colour pack small.
std::string MakePng(int width, int height) {
  std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4, 200);
  std::string png;
  stbi_write_png_to_func(&AppendBytes, &png, width, height, 4, pixels.data(), width * 4);
  return png;
}

class AvatarTest : public OnlineTest {
 protected:
  AvatarTest() {
    engine::GameObject* object = web.Engine().CreateObject("Avatar");
    object->AddComponent<engine::ui::RectTransform>();
    image = object->AddComponent<engine::ui::Image>();
  }
  void Serve(const std::string& path, std::string bytes) {
    // The handler runs later, when a request comes in, so it holds its own copy of the bytes.
    server.Server().Get(path, [bytes](const httplib::Request&, httplib::Response& response) {
      response.set_content(bytes, "image/png");
    });
  }
  // Starts the download and steps until the server has answered it (or nothing was asked).
  void Load(const std::string& url) {
    // Reset here so that the count covers this load alone.
    pictures = 0;
    game::LoadAvatar(*owner, url, image, [this](std::shared_ptr<const engine::ui::Sprite>) { ++pictures; });
    web.StepUntil([this] { return web.Web().InFlight() == 0; });
    // One more frame after the last request ends, so that its outcome is handled before the caller
    // looks.
    web.Engine().Step(0.05f);
  }
  engine::ui::Image* image = nullptr;
  int pictures = 0;
};

TEST_F(AvatarTest, ShowsTheLowerLeftCornerOfAtMost128Pixels) {
  struct Case {
    int width, height;
    // The cut is made by the sprite's rectangle, not by scaling: the 200 x 150 picture keeps its
    // 200-wide texture and shows 128 x 128 of it, while 64 x 32 is shown whole.
    float shownWidth, shownHeight;
  } cases[] = {{200, 150, 128, 128}, {64, 32, 64, 32}, {128, 300, 128, 128}};
  for (const Case& c : cases) {
    const std::string path = "/pic" + std::to_string(c.width) + "x" + std::to_string(c.height);
    Serve(path, MakePng(c.width, c.height));
    // Cleared so that a sprite from the case before cannot pass for this one.
    image->SetSprite(nullptr);
    Load(server.Url(path) + "?g&width=128");
    ASSERT_TRUE(image->HasSprite()) << path;
    const engine::ui::Sprite& sprite = *image->GetSprite();
    EXPECT_EQ(sprite.texture->Width(), c.width);
    EXPECT_EQ(sprite.rect, (engine::ui::Rect{0, 0, c.shownWidth, c.shownHeight})) << path;
    EXPECT_EQ(sprite.pivot.x, 0);
    EXPECT_EQ(sprite.pivot.y, 0);
    EXPECT_EQ(pictures, 1);
  }
}

TEST_F(AvatarTest, WhatCannotBeShownLeavesTheImageAsItWas) {
  Serve("/text", "<html>no picture here</html>");
  Serve("/huge", MakePng(2000, 2000));
  // Two MiB is 2097152 bytes, twice the limit named in the expected message. The huge picture
  // above is refused for its sides instead.
  Serve("/heavy", std::string(2 * 1024 * 1024, 'x'));
  struct Case {
    std::string url;
    const char* logged;  // null: nothing to say
    bool fetched;
  } cases[] = {
      {"Null", nullptr, false},
      {"", nullptr, false},
      {"file:///etc/hostname", "not under the social service or the avatar.hosts setting", false},
      {"http://192.168.1.1/router.png", "not under the social service or the avatar.hosts setting", false},
      {server.Url("/text"), "is no picture", true},
      {server.Url("/huge"), "larger than 1024x1024", true},
      {server.Url("/heavy"), "longer than 1048576 bytes", true},
      {server.Url("/missing"), "HTTP status 404", true},
  };
  for (const Case& c : cases) {
    // The request count before and after tells an address refused without asking the server from
    // an answer that was fetched and then rejected.
    const size_t before = server.Recorded().size();
    LogCapture log;
    Load(c.url);
    EXPECT_FALSE(image->HasSprite()) << c.url;
    EXPECT_EQ(pictures, 0) << c.url;
    // The server logs a request once its answer is written, so one the game cut off short may be
    // logged a moment after the game gave up on it.
    bool asked = server.Recorded().size() > before;
    // Waits at most 200 times 10 ms, two seconds, and only where a request is expected.
    for (int wait = 0; c.fetched && !asked && wait < 200; ++wait) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      asked = server.Recorded().size() > before;
    }
    EXPECT_EQ(asked, c.fetched) << c.url;
    if (c.logged) {
      EXPECT_TRUE(log.Contains(c.logged)) << c.url;
    }
  }
}

TEST_F(AvatarTest, APictureArrivingAfterItsImageIsGoneIsDropped) {
  server.Server().Get("/slow", [this](const httplib::Request&, httplib::Response& response) {
    server.HoldUntilReleased(5);
    response.set_content(MakePng(8, 8), "image/png");
  });
  game::LoadAvatar(*owner, server.Url("/slow"), image, [this](std::shared_ptr<const engine::ui::Sprite>) { ++pictures; });
  web.Engine().Step(0.05f);
  // The image must go while the answer is still held. The step after it lets the destruction take
  // effect before the release.
  web.Engine().Destroy(&image->Owner());
  web.Engine().Step(0.05f);
  LogCapture log;
  server.Release();
  ASSERT_TRUE(web.StepUntil([this] { return web.Web().InFlight() == 0; }));
  web.Engine().Step(0.05f);
  EXPECT_EQ(pictures, 0);
  EXPECT_TRUE(log.Contains("arrived after its image was gone"));
}

TEST_F(AvatarTest, WithoutATargetOnlyTheCallbackGetsThePicture) {
  Serve("/own", MakePng(16, 16));
  std::shared_ptr<const engine::ui::Sprite> got;
  game::LoadAvatar(*owner, server.Url("/own"), nullptr, [&](std::shared_ptr<const engine::ui::Sprite> sprite) { got = sprite; });
  // Waits for the callback itself, since without a target image there is nothing else to show that
  // the picture came.
  ASSERT_TRUE(web.StepUntil([&] { return got != nullptr; }));
  EXPECT_EQ(got->rect, (engine::ui::Rect{0, 0, 16, 16}));
}

}  // namespace
