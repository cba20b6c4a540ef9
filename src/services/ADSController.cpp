/*
 * Loads and shows four kinds of advert through one network and tracks how far each has come.
 * Requests go out through the Request methods, and the network's notices come back to the
 * On...Notice methods, which move the states on, show what was asked to show itself and pay
 * rewards. Banner, interstitial and native adverts are made anew through Replace, while the
 * rewarded video is a single object owned by the network. SetNetwork has to come before a request
 * can load anything, and Update must keep running to pump the network.
 */
#include "services/ADSController.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "state/RunStats.h"

namespace game {

using engine::sdk::AdFormat;
using engine::sdk::AdNotice;
using engine::sdk::AdPlacement;

ADSController::ADSController() { Instance = this; }

// A copy (a cloned scene) is a controller of its own, with nothing loaded and no network yet.
ADSController::ADSController(const ADSController& other)
    : engine::Component(other),
      bannerAndroid(other.bannerAndroid),
      bannerIOS(other.bannerIOS),
      interstitialAndroid(other.interstitialAndroid),
      interstitialIOS(other.interstitialIOS),
      nativeAndroid(other.nativeAndroid),
      nativeIOS(other.nativeIOS),
      rewardAndroid(other.rewardAndroid),
      rewardIOS(other.rewardIOS) {
  // The newest controller takes Instance over, which is why the destructor and OnDestroy clear it
  // only while it still points to them.
  Instance = this;
}

ADSController::~ADSController() {
  if (Instance == this) Instance = nullptr;
  // The adverts refer to the network's queue: they go before the network they came from.
  bannerView.reset();
  interstitial.reset();
  nativeExpressAdView.reset();
}

void ADSController::OnDestroy() {
  for (auto* slot : {&bannerView, &interstitial, &nativeExpressAdView})
    if (*slot) (*slot)->Destroy();
  // The video belongs to the network, which others may keep alive, and its handler holds this
  // controller's address, so it is taken off here.
  if (rewardBasedVideo) rewardBasedVideo->SetHandler({});
  if (Instance == this) Instance = nullptr;
}

void ADSController::SetNetwork(std::shared_ptr<engine::sdk::AdNetwork> network) {
  // Done before network_ changes: the assignment may free the old network, and rewardBasedVideo
  // would then point to a video that is gone.
  if (rewardBasedVideo) rewardBasedVideo->SetHandler({});
  network_ = std::move(network);
  // A plain pointer into the network, valid as long as network_ holds it. A null network is
  // accepted: requests then start no load.
  rewardBasedVideo = network_ ? &network_->SharedRewardedVideo() : nullptr;
  if (rewardBasedVideo)
    rewardBasedVideo->SetHandler([this](AdNotice notice, const std::string&) { OnRewardNotice(notice); });
}

void ADSController::ReadUnitIds() {
  // Without an engine every id takes its fallback. Ids are read when a request is made, so a
  // change here affects only later requests.
  const engine::Settings* settings = engine::Engine::TryGet() ? &engine::Engine::Get().GetSettings() : nullptr;
  auto read = [settings](const char* name, const char* fallback) {
    return settings ? settings->Get(name, fallback) : std::string(fallback);
  };
  bannerAndroid = read("ads.banner.android", "house-banner");
  bannerIOS = read("ads.banner.ios", "house-banner");
  interstitialAndroid = read("ads.interstitial.android", "house-interstitial");
  interstitialIOS = read("ads.interstitial.ios", "house-interstitial");
  nativeAndroid = read("ads.native.android", "house-native");
  nativeIOS = read("ads.native.ios", "house-native");
  rewardAndroid = read("ads.reward.android", "house-reward");
  rewardIOS = read("ads.reward.ios", "house-reward");
}

void ADSController::Update() {
  // Unscaled time keeps the adverts going while the game's own time is slowed or stopped.
  if (network_) network_->Pump(engine::Engine::Get().Time().unscaledDeltaTime);
}

void ADSController::Replace(std::shared_ptr<engine::sdk::AdUnit>& slot, const AdPlacement& placement,
                            void (ADSController::*handler)(AdNotice)) {
  // The old advert lets go of its handler first, so none of its late notices changes our state.
  if (slot) slot->Destroy();
  slot.reset();
  // The slot stays empty without a network, so callers test it before they call Load.
  if (!network_) return;
  slot = network_->MakeAd(placement);
  // The handler is set before the caller loads, so no notice of the load is missed.
  if (slot) slot->SetHandler([this, handler](AdNotice notice, const std::string&) { (this->*handler)(notice); });
}

// ---------------------------------------------------------------- full-screen

void ADSController::RequestInterstitial(bool autoShow) {
  // An advert that is ready is shown at once; otherwise autoShow is kept for the moment the load
  // finishes.
  if (interstitialState == AdsState::Loaded && autoShow) {
    ShowInterstitial();
    return;
  }
  // A load under way is left to finish, and an advert still loaded is kept rather than replaced.
  if (interstitialState != AdsState::Loading && (!interstitial || !interstitial->IsLoaded())) {
    Replace(interstitial, {AdFormat::interstitial, interstitialAndroid}, &ADSController::OnInterstitialNotice);
    if (interstitial) {
      interstitialState = AdsState::Loading;
      interstitial->Load(adRequest);
    }
  }
  // Set even when no new load was started, so the latest request decides: a request with false
  // followed by one with true during the same load shows the advert when it arrives.
  interstitialAutoShow = autoShow;
}

void ADSController::ShowInterstitial() {
  if (!interstitial || !interstitial->IsLoaded()) return;
  interstitial->Show();
  interstitialAutoShow = false;
  // With the state back at None, the next request cannot take the short way to showing this advert
  // again.
  interstitialState = AdsState::None;
}

void ADSController::DestroyInterstitial() {
  if (interstitial) interstitial->Destroy();
  interstitial.reset();
  // This also gives up a load under way; left at Loading, the state would block the next request.
  interstitialState = AdsState::None;
}

// ---------------------------------------------------------------- rewarded video

void ADSController::RequestRewardBasedVideo(bool autoShow, std::function<void(bool)> handler) {
  // The newest handler replaces the one before it, even during a load. A video already on screen
  // is not affected, as its handler has moved to shownCallBack_.
  callBack = std::move(handler);
  if (rewardState == AdsState::Loaded && autoShow) {
    if (rewardBasedVideo && rewardBasedVideo->IsLoaded()) {
      ShowRewardBasedVideo();
      return;
    }
    // The loaded video has expired: load another rather than leave the buttons dead.
    rewardState = AdsState::None;
  }
  // Only a load under way holds a request back, so a load that failed is tried again by the next
  // request.
  if (rewardState != AdsState::Loading && rewardBasedVideo) {
    rewardState = AdsState::Loading;
    rewardBasedVideo->Load(adRequest, rewardAndroid);
  }
  rewardVideoAutoShow = autoShow;
}

void ADSController::ShowRewardBasedVideo() {
  if (!rewardBasedVideo || !rewardBasedVideo->IsLoaded()) return;
  // Moved aside before Show, so a request made while the video plays cannot take over or lose the
  // reward of the one who asked for this video.
  shownCallBack_ = std::move(callBack);
  callBack = nullptr;
  // State and flag are settled before Show, so notices that it causes do not find the old values.
  rewardState = AdsState::None;
  rewardVideoAutoShow = false;
  rewardBasedVideo->Show();
}

void ADSController::CallBack(std::function<void(bool)>& handler, bool watched) {
  // An empty std::function throws when called, and a request may come without a handler.
  if (!handler) return;
  // The handler may request again; call a copy so a replacement made inside it stays in place.
  std::function<void(bool)> call = handler;
  call(watched);
}

// ---------------------------------------------------------------- banner and native

void ADSController::RequestBanner() {
  // The banner has no state to check, so each request drops the current banner and loads a new
  // one.
  Replace(bannerView, {AdFormat::banner, bannerAndroid, 0, 0, true}, &ADSController::OnBannerNotice);
  if (bannerView) bannerView->Load(adRequest);
}

void ADSController::ShowBanner() {
  if (bannerView) bannerView->Show();
}

void ADSController::HideBanner() {
  if (bannerView) bannerView->Hide();
}

void ADSController::DestroyBanner() {
  if (bannerView) bannerView->Destroy();
  bannerView.reset();
}

void ADSController::RequestNativeExpressAdView() {
  // A failed advert is in Error and one that has opened is back at None, so both let a new request
  // through.
  if (nativeState == AdsState::Loading || nativeState == AdsState::Loaded) return;
  Replace(nativeExpressAdView, {AdFormat::native, nativeAndroid, 320, 150, true}, &ADSController::OnNativeNotice);
  if (!nativeExpressAdView) return;
  nativeState = AdsState::Loading;
  nativeExpressAdView->Load(adRequest);
}

void ADSController::ShowNativeExpress() {
  if (nativeExpressAdView) nativeExpressAdView->Show();
}

void ADSController::HideNativeExpress() {
  if (nativeExpressAdView) nativeExpressAdView->Hide();
}

void ADSController::DestroyNativeExpress() {
  if (nativeExpressAdView) nativeExpressAdView->Destroy();
  nativeExpressAdView.reset();
  // Without this a destroyed advert would still count as Loading or Loaded, and
  // RequestNativeExpressAdView would return early for good.
  nativeState = AdsState::None;
}

// ---------------------------------------------------------------- notices

void ADSController::OnBannerNotice(AdNotice notice) {
  // Logs only: the banner's notices change no state.
  switch (notice) {
    case AdNotice::loaded: engine::Log::Info("Banner: Đã load xong"); break;
    case AdNotice::failedToLoad: engine::Log::Info("Banner: Lỗi khi load"); break;
    case AdNotice::opened: engine::Log::Info("Banner: Đã hiển thị"); break;
    case AdNotice::closed: engine::Log::Info("Banner: Đã đóng"); break;
    case AdNotice::leftApplication: engine::Log::Info("Banner: Rời khỏi ứng dụng"); break;
    default: break;
  }
}

void ADSController::OnInterstitialNotice(AdNotice notice) {
  switch (notice) {
    case AdNotice::loaded:
      engine::Log::Info("Interstitial: Đã load xong");
      interstitialState = AdsState::Loaded;
      // The state is set to Loaded first, because ShowInterstitial sets it back to None; the other
      // order would leave a shown advert marked as ready.
      if (interstitialAutoShow) ShowInterstitial();
      break;
    case AdNotice::failedToLoad:
      engine::Log::Info("Interstitial: Load lỗi");
      // Nothing is retried here; the next RequestInterstitial starts a new load.
      interstitialState = AdsState::Error;
      break;
    case AdNotice::opened:
      engine::Log::Info("Interstitial: Đã show");
      // Counted when the network reports the advert open, not when Show is called, so a show that
      // never opens is not counted.
      ++Stats().advertsShown;
      break;
    case AdNotice::closed: engine::Log::Info("Interstitial: Đã đóng"); break;
    case AdNotice::leftApplication: engine::Log::Info("Interstitial: Rời khỏi ứng dụng"); break;
    default: break;
  }
}

void ADSController::OnNativeNotice(AdNotice notice) {
  switch (notice) {
    case AdNotice::loaded:
      engine::Log::Info("Native express: Đã load xong");
      nativeState = AdsState::Loaded;
      break;
    case AdNotice::failedToLoad:
      engine::Log::Info("Native express: Load lỗi");
      nativeState = AdsState::Error;
      break;
    case AdNotice::opened:
      engine::Log::Info("Native express: Đã show");
      // From here the next request may load a fresh advert, and Replace then destroys the one that
      // was shown.
      nativeState = AdsState::None;
      break;
    case AdNotice::closed: engine::Log::Info("Native express: Đã đóng"); break;
    case AdNotice::leftApplication: engine::Log::Info("Native express: Rời khỏi ứng dụng"); break;
    default: break;
  }
}

void ADSController::OnRewardNotice(AdNotice notice) {
  switch (notice) {
    case AdNotice::loaded:
      engine::Log::Info("Reward Based Video: Đã load xong");
      rewardState = AdsState::Loaded;
      // A handler can be called twice: with false when the load ends, well or badly, and with true
      // once the reward is earned. So false does not mean that the viewer broke off.
      CallBack(callBack, false);
      // Read after the handler has run: if the handler requested with autoShow and the video is
      // already showing, the flag is false again and there is no second Show.
      if (rewardVideoAutoShow) ShowRewardBasedVideo();
      break;
    case AdNotice::failedToLoad:
      engine::Log::Info("Reward Based Video: Load lỗi");
      // Set before the handler runs, so a request made inside it is not turned away as still
      // loading.
      rewardState = AdsState::Error;
      CallBack(callBack, false);
      break;
    case AdNotice::opened:
      engine::Log::Info("Reward Based Video: Đã mở");
      ++Stats().advertsShown;
      break;
    case AdNotice::started: engine::Log::Info("Reward Based Video: Đã bắt đầu chạy"); break;
    case AdNotice::rewarded: {
      engine::Log::Info("Reward Based Video: Đã xem hoàn thành = Xử lý trả thưởng");
      // Paid once: the handler of the video on screen, taken so a second notice pays nothing.
      std::function<void(bool)> paid = std::move(shownCallBack_);
      // A moved-from std::function may still hold something, so it is emptied explicitly before
      // paid runs.
      shownCallBack_ = nullptr;
      if (paid) paid(true);
      break;
    }
    case AdNotice::closed:
      engine::Log::Info("Reward Based Video: Đã đóng");
      // Closing drops the handler without a call, so a reward is paid only if its notice comes
      // before this one.
      shownCallBack_ = nullptr;
      break;
    case AdNotice::leftApplication: engine::Log::Info("Reward Based Video: Rời khỏi ứng dụng"); break;
  }
}

}  // namespace game
