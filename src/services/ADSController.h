#pragma once
// The adverts controller: one load-and-show state per advert kind over the advertising network,
// the full-screen advert preloaded before every run, and the shared rewarded video the reward
// buttons ask for. The last controller made is Instance. Notices arrive on the main thread (the
// controller pumps the network once a frame) and each writes its line to the log.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/sdk/AdNetwork.h"

namespace game {

enum class AdsState { None = 0, Created = 1, Loading = 2, Loaded = 3, Error = 4 };

class ADSController final : public engine::Component {
  ENGINE_COMPONENT(ADSController)
 public:
  static inline ADSController* Instance = nullptr;

  std::shared_ptr<engine::sdk::AdUnit> bannerView, interstitial, nativeExpressAdView;
  engine::sdk::RewardedVideo* rewardBasedVideo = nullptr;
  engine::sdk::AdRequest adRequest;
  std::string bannerAndroid, bannerIOS, interstitialAndroid, interstitialIOS, nativeAndroid, nativeIOS, rewardAndroid,
      rewardIOS;
  bool interstitialAutoShow = false;
  AdsState interstitialState = AdsState::None;
  AdsState nativeState = AdsState::None;
  bool rewardVideoAutoShow = false;
  AdsState rewardState = AdsState::None;
  std::function<void(bool)> callBack;

  ADSController();
  ADSController(const ADSController& other);
  ~ADSController() override;

  // Attaches the network: takes its rewarded video and attaches the video's handler once.
  void SetNetwork(std::shared_ptr<engine::sdk::AdNetwork> network);
  engine::sdk::AdNetwork* Network() const { return network_.get(); }
  // Reads the unit ids from the settings (defaults name the house units).
  void ReadUnitIds();

  void RequestInterstitial(bool autoShow);
  void ShowInterstitial();
  void DestroyInterstitial();
  void RequestRewardBasedVideo(bool autoShow, std::function<void(bool)> handler);
  void ShowRewardBasedVideo();
  void RequestBanner();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void RequestNativeExpressAdView();
  void ShowNativeExpress();
  void HideNativeExpress();
  void DestroyNativeExpress();

  void Update() override;
  void OnDestroy() override;

 private:
  void OnBannerNotice(engine::sdk::AdNotice notice);
  void OnInterstitialNotice(engine::sdk::AdNotice notice);
  void OnNativeNotice(engine::sdk::AdNotice notice);
  void OnRewardNotice(engine::sdk::AdNotice notice);
  void CallBack(std::function<void(bool)>& handler, bool watched);
  void Replace(std::shared_ptr<engine::sdk::AdUnit>& slot, const engine::sdk::AdPlacement& placement,
               void (ADSController::*handler)(engine::sdk::AdNotice));

  std::shared_ptr<engine::sdk::AdNetwork> network_;
  // The handler of the video on screen: its reward is its own, whatever is requested meanwhile.
  std::function<void(bool)> shownCallBack_;
};

}  // namespace game
