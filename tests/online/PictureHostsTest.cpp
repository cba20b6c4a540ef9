// Which picture addresses the game fetches: the social service under the score server, and the
// operator's avatar.hosts; everything a board row or a peer may name besides is refused.
#include <gtest/gtest.h>

#include "online/PictureHosts.h"
#include "platform/net/WebFixture.h"
#include "state/StateSettings.h"

namespace {

TEST(PictureHosts, OnlyTheSocialServiceAndTheNamedHostsAreFetched) {
  engine::Settings settings;
  settings.Set(game::kSettingScoreServer, "http://Scores.example:8765/");
  settings.Set(game::kSettingAvatarHosts, " https://pics.example/avatars/ ,http://10.0.0.7:9000");
  plimbury_test::WebEngine web(settings);
  const struct {
    const char* url;
    bool fetched;
  } cases[] = {
      {"http://scores.example:8765/graph/5831290345712093/picture?g&width=128&height=128", true},
      {"HTTP://SCORES.EXAMPLE:8765/graph/1/picture", true},
      {"http://scores.example:8765/graphics/1.png", false},
      {"http://scores.example:8765/GetScoreQZ.php", false},
      {"http://scores.example:8766/graph/1/picture", false},
      {"https://scores.example:8765/graph/1/picture", false},
      {"http://scores.example:8765@evil.example/graph/1/picture", false},
      {"http://scores.example:8765/graph/../admin", false},
      {"https://pics.example/avatars/a.png", true},
      {"https://pics.example/other/a.png", false},
      {"http://10.0.0.7:9000/x.jpg", true},
      {"http://10.0.0.7:90001/x.jpg", false},
      {"http://192.168.1.1/router.png", false},
      {"file:///etc/passwd", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(game::IsAllowedPictureAddress(c.url), c.fetched) << c.url;
}

}  // namespace
