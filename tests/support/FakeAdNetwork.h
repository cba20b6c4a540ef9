#pragma once
// A scripted advertising network: per kind, how long a load takes and whether it succeeds; for the
// video, whether a showing ends in a reward or is closed early, and when a loaded video expires.
// Time moves only through Pump; a shown video finishes when the test says so.
#include <memory>
#include <vector>

#include "platform/sdk/AdNetwork.h"

namespace plimbury_test {

struct FakeAdScript {
  float loadSeconds = 0;  // answered on the first pump at or after this much time
  bool loadSucceeds = true;
};

class FakeAdNetwork final : public engine::sdk::AdNetwork {
 public:
  FakeAdScript interstitialScript, videoScript;
  bool videoRewards = true;  // a finished showing ends in the reward, else it was closed early

  FakeAdNetwork();
  ~FakeAdNetwork() override;

  std::unique_ptr<engine::sdk::AdUnit> MakeAd(const engine::sdk::AdPlacement& placement) override;
  engine::sdk::RewardedVideo& SharedRewardedVideo() override;
  void Pump(float seconds) override;
  int AdvertsShown() const override { return interstitialShows + videoShows; }

  // The video on screen ends: rewarded then closed, or closed only.
  void FinishVideo();
  // The loaded video no longer reports itself loaded.
  void ExpireVideo();
  // The last full-screen advert made stops reporting itself loaded.
  void ExpireInterstitial();
  // The last full-screen advert made posts the loaded notice a slow network would still send.
  void LateInterstitialLoaded();

  int interstitialsMade = 0, interstitialLoads = 0, interstitialShows = 0, interstitialsReleased = 0;
  int videoLoads = 0, videoShows = 0;

  class Ad;
  class Video;

  engine::sdk::AdNoticeQueue queue;
  struct Pending {
    std::weak_ptr<bool> alive;
    float left;
    bool succeeds;
    std::function<void(bool)> answer;
  };
  std::vector<Pending> pending;
  Ad* lastAd = nullptr;
  std::shared_ptr<bool> lastAdAlive;

 private:
  std::unique_ptr<Video> video_;
};

}  // namespace plimbury_test
