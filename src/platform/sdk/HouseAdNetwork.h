#pragma once
// Our own adverts: full-screen pages and a rewarded showcase drawn by the game itself, chosen from
// a small list in the settings, never fetched. The pages are the game's; this side keeps the
// load-and-show cycle and delivers the same notices any network would.
//   ads.house        = hero:3, board:2, race:1, goals:1   which adverts, and how often each
//   ads.interstitial = 0                                  turns the full-screen adverts off
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Random.h"
#include "platform/sdk/AdNetwork.h"

namespace engine {
class Settings;
}

namespace engine::sdk {

struct HouseAdvert {
  std::string name;
  int weight = 1;
};

struct HouseAdSettings {
  std::vector<HouseAdvert> adverts;
  bool interstitialOn = true;

  static constexpr const char* kDefaultList = "hero:3, board:2, race:1, goals:1";
  // Reads the two settings; a bad entry is logged and skipped.
  static HouseAdSettings Read(const Settings& settings);
  static std::vector<HouseAdvert> ParseList(const std::string& text);
};

// Draws the adverts. The full-screen page reports its close; the showcase reports once that it ran
// to its end (before the close) and then its close, early or not.
class HouseAdPresenter {
 public:
  virtual ~HouseAdPresenter() = default;
  virtual void ShowFullScreen(const std::string& advert, std::function<void()> closed) = 0;
  virtual void ShowRewarded(const std::string& advert, std::function<void()> completed,
                            std::function<void()> closed) = 0;
};

class HouseAdNetwork final : public AdNetwork {
 public:
  HouseAdNetwork(HouseAdSettings settings, uint32_t seed);
  ~HouseAdNetwork() override;

  // The game's pages; unset (or gone), loads fail and nothing is shown.
  void SetPresenter(HouseAdPresenter* presenter) { presenter_ = presenter; }

  std::unique_ptr<AdUnit> MakeAd(const AdPlacement& placement) override;
  RewardedVideo& SharedRewardedVideo() override;
  void Pump(float unscaledDeltaSeconds) override;
  int AdvertsShown() const override { return shown_; }

  // Picks an advert by weight; empty when there is none.
  std::string PickAdvert();
  HouseAdPresenter* Presenter() const { return presenter_; }
  const HouseAdSettings& Config() const { return settings_; }
  void CountShown() { ++shown_; }
  AdNoticeQueue& Queue() { return queue_; }

 private:
  class HouseFullScreen;
  class HouseVideo;
  HouseAdSettings settings_;
  Random random_;
  HouseAdPresenter* presenter_ = nullptr;
  AdNoticeQueue queue_;
  std::unique_ptr<HouseVideo> video_;
  int shown_ = 0;
};

}  // namespace engine::sdk
