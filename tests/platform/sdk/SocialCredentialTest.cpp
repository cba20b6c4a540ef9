// The kept social login: written owner-only from the start, read back only when whole and unexpired.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/sdk/SocialCredential.h"
#include "support/TempDir.h"

namespace plimbury_test {
namespace {

using engine::sdk::LoadSocialCredential;
using engine::sdk::SaveSocialCredential;
using engine::sdk::SocialCredential;

// Sixty-four hex digits pass as a token; the malformed bodies below include one that is not hex.
const std::string kToken(64, 'a');

TEST(SocialCredential, IsWrittenOwnerOnlyAndReadBackUntilItExpires) {
  TempDir folder;
  const auto file = folder.Path() / engine::sdk::kSocialCredentialFile;
  // A left-over of an interrupted write is no obstacle, and a lax umask widens nothing.
  std::ofstream(file.string() + ".new") << "junk";
  // With a umask of 0 the system strips no permission bits, so the mode checked below is the one
  // the save chose itself. The old mask goes back before the first assertion, which could leave
  // the test early.
  const mode_t old = ::umask(0);
  std::string problem;
  // The file keeps one field per line, so a line break inside the name would shift the token and
  // expiry. The save drops it, giving "AnnaMaria".
  const bool saved = SaveSocialCredential(file, {"5831290345712093", "Anna\nMaria", kToken, 2000}, problem);
  ::umask(old);
  ASSERT_TRUE(saved) << problem;
  struct stat info {};
  ASSERT_EQ(::stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);

  // The expiry is 2000: one second earlier still loads, the moment itself no longer does.
  auto loaded = LoadSocialCredential(file, 1999);
  ASSERT_TRUE(loaded.has_value());
  EXPECT_EQ(loaded->id, "5831290345712093");
  EXPECT_EQ(loaded->name, "AnnaMaria");
  EXPECT_EQ(loaded->token, kToken);
  EXPECT_FALSE(LoadSocialCredential(file, 2000).has_value()) << "expired";

  engine::sdk::DeleteSocialCredential(file);
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_FALSE(LoadSocialCredential(file, 0).has_value());
}

TEST(SocialCredential, AMalformedFileIsNoLogin) {
  // In order: empty, cut short after the name, a token that is not hex, an expiry that is not a
  // number, and an empty id.
  const std::string bodies[] = {"", "1\nAnna\n", "1\nAnna\nnot-hex\n9999999999\n", "1\nAnna\n" + kToken + "\nsoon\n",
                                "\nAnna\n" + kToken + "\n9999999999\n"};
  TempDir folder;
  const auto file = folder.Path() / "login";
  for (const std::string& body : bodies) {
    std::ofstream(file, std::ios::trunc) << body;
    EXPECT_FALSE(LoadSocialCredential(file, 0).has_value()) << body;
  }
}

}  // namespace
}  // namespace plimbury_test
