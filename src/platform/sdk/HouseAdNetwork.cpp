/*
 * Serves adverts from a weighted list in the settings. Load draws a name and reports success or
 * failure; Show uses up that load, counts it and gives the name to the presenter, whose callbacks
 * return as notices. All notices share the network's queue and reach handlers when Pump runs.
 * Adverts refer back to the network and its queue, so it must outlive them.
 */
#include "platform/sdk/HouseAdNetwork.h"

#include <algorithm>
#include <charconv>

#include "platform/core/Log.h"
#include "platform/core/Settings.h"

namespace engine::sdk {
namespace {

std::string Trimmed(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const size_t last = text.find_last_not_of(" \t");
  return std::string(text.substr(first, last - first + 1));
}

}  // namespace

// "hero:3, board, race:0" gives hero with weight 3 and board with the default 1; race is left out
// without a warning, as 0 is a valid way to turn an advert off.
std::vector<HouseAdvert> HouseAdSettings::ParseList(const std::string& text) {
  std::vector<HouseAdvert> adverts;
  size_t start = 0;
  // The last entry sets start to size() + 1, which ends the loop. A trailing comma or an empty
  // text only yields one blank entry, skipped below.
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    const std::string entry = Trimmed(std::string_view(text).substr(start, end - start));
    start = end + 1;
    if (entry.empty()) continue;
    HouseAdvert advert;
    const size_t colon = entry.find(':');
    // Without a colon, the count is npos and the whole entry becomes the name.
    advert.name = Trimmed(std::string_view(entry).substr(0, colon));
    if (colon != std::string::npos) {
      const std::string weight = Trimmed(std::string_view(entry).substr(colon + 1));
      const auto [end2, error] = std::from_chars(weight.data(), weight.data() + weight.size(), advert.weight);
      // Checking the end pointer rejects "3x", which from_chars would otherwise read as 3. An
      // empty weight, as in "hero:", is an error too.
      if (error != std::errc() || end2 != weight.data() + weight.size() || advert.weight < 0) {
        Log::Warningf("ads.house: \"%s\" is not name:weight with a whole weight of 0 or more; skipped", entry.c_str());
        continue;
      }
    }
    if (advert.name.empty()) {
      Log::Warningf("ads.house: \"%s\" has no advert name; skipped", entry.c_str());
      continue;
    }
    advert.weight = std::min(advert.weight, 1000);  // keeps the sum of weights small
    if (advert.weight > 0) adverts.push_back(std::move(advert));
  }
  return adverts;
}

HouseAdSettings HouseAdSettings::Read(const Settings& settings) {
  HouseAdSettings read;
  read.adverts = ParseList(settings.Get("ads.house", kDefaultList));
  read.interstitialOn = settings.GetInt("ads.interstitial", 1) != 0;
  return read;
}

// ---------------------------------------------------------------- the full-screen advert

class HouseAdNetwork::HouseFullScreen final : public AdUnit {
 public:
  HouseFullScreen(HouseAdNetwork& network, AdPlacement placement)
      : AdUnit(network.Queue()), network_(network), placement_(std::move(placement)) {}

  void Load(const AdRequest&) override {
    // Cleared first, so a load that fails can't leave the previous advert ready to show.
    loaded_ = false;
    if (placement_.format != AdFormat::interstitial) {
      Notify(AdNotice::failedToLoad, "house adverts come full-screen only");
      return;
    }
    if (!network_.Config().interstitialOn) {
      Notify(AdNotice::failedToLoad, "full-screen adverts are turned off");
      return;
    }
    advert_ = network_.PickAdvert();
    if (advert_.empty() || !network_.Presenter()) {
      Notify(AdNotice::failedToLoad, "no house advert to show");
      return;
    }
    loaded_ = true;
    Notify(AdNotice::loaded);
  }
  bool IsLoaded() const override { return loaded_; }
  void Show() override {
    HouseAdPresenter* presenter = network_.Presenter();
    if (!loaded_ || !presenter) return;
    // One load allows one show; the next needs a new Load.
    loaded_ = false;
    network_.CountShown();
    // Queued before the presenter is called, so opened comes ahead of closed even if the page
    // closes at once.
    Notify(AdNotice::opened);
    presenter->ShowFullScreen(advert_, [notify = Notifier()] { notify(AdNotice::closed); });
  }

 protected:
  void Release() override { loaded_ = false; }

 private:
  HouseAdNetwork& network_;
  AdPlacement placement_;
  std::string advert_;
  bool loaded_ = false;
};

// ---------------------------------------------------------------- the rewarded showcase

class HouseAdNetwork::HouseVideo final : public RewardedVideo {
 public:
  explicit HouseVideo(HouseAdNetwork& network) : RewardedVideo(network.Queue()), network_(network) {}

  // The unit id plays no part, and ads.interstitial does not turn the showcase off.
  void Load(const AdRequest&, const std::string&) override {
    loaded_ = false;
    advert_ = network_.PickAdvert();
    if (advert_.empty() || !network_.Presenter()) {
      Notify(AdNotice::failedToLoad, "no house advert to show");
      return;
    }
    loaded_ = true;
    Notify(AdNotice::loaded);
  }
  bool IsLoaded() const override { return loaded_; }
  void Show() override {
    HouseAdPresenter* presenter = network_.Presenter();
    if (!loaded_ || !presenter) return;
    loaded_ = false;
    network_.CountShown();
    Notify(AdNotice::opened);
    Notify(AdNotice::started);
    auto notify = Notifier();
    presenter->ShowRewarded(advert_, [notify] { notify(AdNotice::rewarded); }, [notify] { notify(AdNotice::closed); });
  }

 private:
  HouseAdNetwork& network_;
  std::string advert_;
  bool loaded_ = false;
};

// ---------------------------------------------------------------- the network

HouseAdNetwork::HouseAdNetwork(HouseAdSettings settings, uint32_t seed)
    : settings_(std::move(settings)), random_(seed), video_(std::make_unique<HouseVideo>(*this)) {}

// Defined here because destroying video_ needs the full HouseVideo type, which the header only
// declares.
HouseAdNetwork::~HouseAdNetwork() = default;

// Banner and native placements get this class too; their Load then reports a failure.
std::unique_ptr<AdUnit> HouseAdNetwork::MakeAd(const AdPlacement& placement) {
  return std::make_unique<HouseFullScreen>(*this, placement);
}

RewardedVideo& HouseAdNetwork::SharedRewardedVideo() { return *video_; }

void HouseAdNetwork::Pump(float) { queue_.Pump(); }

// Walks the list, taking each weight off the draw until it falls inside one. With weights 3, 2, 1,
// 1 the total is 7; a draw of 4 passes the first, becomes 1, and picks the second.
std::string HouseAdNetwork::PickAdvert() {
  int total = 0;
  for (const HouseAdvert& advert : settings_.adverts) total += advert.weight;
  if (total <= 0) return {};
  int draw = random_.Range(0, total);
  for (const HouseAdvert& advert : settings_.adverts) {
    if (draw < advert.weight) return advert.name;
    draw -= advert.weight;
  }
  // Reached only if the draw is not below the total.
  return settings_.adverts.back().name;
}

}  // namespace engine::sdk
