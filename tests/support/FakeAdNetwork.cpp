/*
 * Answers advert loads on a script's timing and counts what was asked. A load puts a timed
 * callback into the pending list; Pump counts it down, runs what has come due and then pumps the
 * notice queue. Interstitials are handed to the caller and remembered through a raw pointer, while
 * the one video belongs to the network. An interstitial closes as soon as it is shown, but a video
 * stays on screen until FinishVideo.
 */
#include "support/FakeAdNetwork.h"

namespace plimbury_test {

using engine::sdk::AdNotice;

class FakeAdNetwork::Ad final : public engine::sdk::AdUnit {
 public:
  explicit Ad(FakeAdNetwork& network) : AdUnit(network.queue), network_(network) {}
  ~Ad() override {
    // A newer advert may have taken lastAd: after making A and then B, destroying A must leave the
    // pointer on B.
    if (network_.lastAd == this) network_.lastAd = nullptr;
  }
  void Load(const engine::sdk::AdRequest&) override {
    ++network_.interstitialLoads;
    // A reload drops the earlier result, so Show does nothing until the new load succeeds.
    loaded_ = false;
    network_.pending.push_back({alive_, network_.interstitialScript.loadSeconds, network_.interstitialScript.loadSucceeds,
                                [this](bool ok) {
                                  loaded_ = ok;
                                  Notify(ok ? AdNotice::loaded : AdNotice::failedToLoad);
                                }});
  }
  bool IsLoaded() const override { return loaded_; }
  void Show() override {
    if (!loaded_) return;
    loaded_ = false;
    ++network_.interstitialShows;
    Notify(AdNotice::opened);
    Notify(AdNotice::closed);
  }
  void Expire() { loaded_ = false; }
  // The notice a late network would still send after a release.
  void LateLoaded() { Notify(AdNotice::loaded); }
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

 protected:
  void Release() override {
    ++network_.interstitialsReleased;
    loaded_ = false;
  }

 private:
  FakeAdNetwork& network_;
  bool loaded_ = false;
};

class FakeAdNetwork::Video final : public engine::sdk::RewardedVideo {
 public:
  explicit Video(FakeAdNetwork& network) : RewardedVideo(network.queue), network_(network) {}
  void Load(const engine::sdk::AdRequest&, const std::string&) override {
    ++network_.videoLoads;
    loaded_ = false;
    network_.pending.push_back({alive_, network_.videoScript.loadSeconds, network_.videoScript.loadSucceeds,
                                [this](bool ok) {
                                  loaded_ = ok;
                                  Notify(ok ? AdNotice::loaded : AdNotice::failedToLoad);
                                }});
  }
  bool IsLoaded() const override { return loaded_; }
  void Show() override {
    if (!loaded_) return;
    loaded_ = false;
    showing_ = true;
    ++network_.videoShows;
    Notify(AdNotice::opened);
    Notify(AdNotice::started);
  }
  void Finish() {
    // A second call for the same showing stops here, so one showing gives at most one reward and
    // one close.
    if (!showing_) return;
    showing_ = false;
    if (network_.videoRewards) Notify(AdNotice::rewarded);
    Notify(AdNotice::closed);
  }
  void Expire() { loaded_ = false; }

 private:
  FakeAdNetwork& network_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
  bool loaded_ = false, showing_ = false;
};

FakeAdNetwork::FakeAdNetwork() = default;
// Defined after the body of Video because destroying video_ needs the complete type.
FakeAdNetwork::~FakeAdNetwork() = default;

std::unique_ptr<engine::sdk::AdUnit> FakeAdNetwork::MakeAd(const engine::sdk::AdPlacement&) {
  ++interstitialsMade;
  auto ad = std::make_unique<Ad>(*this);
  lastAd = ad.get();
  lastAdAlive = ad->alive_;
  return ad;
}

engine::sdk::RewardedVideo& FakeAdNetwork::SharedRewardedVideo() {
  if (!video_) video_ = std::make_unique<Video>(*this);
  return *video_;
}

void FakeAdNetwork::Pump(float seconds) {
  std::vector<Pending> due;
  for (auto it = pending.begin(); it != pending.end();) {
    // A load of 2 seconds pumped by 1.5 and then 0.5 has 0.5 left, then 0, and is answered on the
    // second pump.
    it->left -= seconds;
    if (it->alive.expired()) {
      it = pending.erase(it);
    } else if (it->left <= 0) {
      due.push_back(std::move(*it));
      it = pending.erase(it);
    } else {
      ++it;
    }
  }
  // Due answers run after the scan, so a change they make to pending cannot upset the iterator;
  // the owner is checked again because an earlier answer may have ended it.
  for (Pending& answer : due)
    if (!answer.alive.expired()) answer.answer(answer.succeeds);
  queue.Pump();
}

void FakeAdNetwork::FinishVideo() {
  if (video_) video_->Finish();
}

void FakeAdNetwork::ExpireVideo() {
  if (video_) video_->Expire();
}

void FakeAdNetwork::LateInterstitialLoaded() {
  if (lastAd) lastAd->LateLoaded();
}

void FakeAdNetwork::ExpireInterstitial() {
  if (lastAd) lastAd->Expire();
}

}  // namespace plimbury_test
