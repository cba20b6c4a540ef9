#pragma once
// The advertising network as the game needs it: a default request, full-screen, banner and native
// adverts made per unit id (load, is-loaded, show, hide, release), and one shared rewarded video.
// Every notice is queued and handed to its handler by Pump() on the main thread, in arrival order;
// a released advert's queued notices are dropped, so a replaced advert can never change state.
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace engine::sdk {

// No targeting: one default request serves every load.
struct AdRequest {};

enum class AdNotice { loaded, failedToLoad, opened, started, rewarded, closed, leftApplication };
const char* AdNoticeName(AdNotice notice);

enum class AdFormat { interstitial, banner, native };

struct AdPlacement {
  AdFormat format = AdFormat::interstitial;
  std::string unitId;
  int width = 0, height = 0;  // 0: the whole screen width (the smart banner)
  bool top = true;
};

using AdNoticeHandler = std::function<void(AdNotice notice, const std::string& message)>;

// Notices posted from any thread, delivered on the main thread.
class AdNoticeQueue {
 public:
  using Slot = std::shared_ptr<AdNoticeHandler>;
  void Post(const Slot& slot, AdNotice notice, std::string message = {});
  // Hands every queued notice to its handler, with those the handlers post meanwhile.
  void Pump();

 private:
  struct Entry {
    std::weak_ptr<AdNoticeHandler> slot;
    AdNotice notice;
    std::string message;
  };
  std::mutex mutex_;
  std::vector<Entry> entries_, delivering_;
};

// One full-screen, banner or native advert.
class AdUnit {
 public:
  explicit AdUnit(AdNoticeQueue& queue) : queue_(queue) {}
  virtual ~AdUnit() = default;
  AdUnit(const AdUnit&) = delete;
  AdUnit& operator=(const AdUnit&) = delete;

  void SetHandler(AdNoticeHandler handler) { slot_ = std::make_shared<AdNoticeHandler>(std::move(handler)); }
  // Detaches the handler (queued notices are dropped) and releases what the advert holds.
  void Destroy();

  virtual void Load(const AdRequest& request) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;
  virtual void Hide() {}

 protected:
  void Notify(AdNotice notice, std::string message = {});
  // A notifier that outlives this object safely: after Destroy its notices go nowhere.
  std::function<void(AdNotice)> Notifier() const;
  virtual void Release() {}

 private:
  AdNoticeQueue& queue_;
  AdNoticeQueue::Slot slot_;
};

// The network's single rewarded-video object; its handler is attached once.
class RewardedVideo {
 public:
  explicit RewardedVideo(AdNoticeQueue& queue) : queue_(queue) {}
  virtual ~RewardedVideo() = default;
  RewardedVideo(const RewardedVideo&) = delete;
  RewardedVideo& operator=(const RewardedVideo&) = delete;

  void SetHandler(AdNoticeHandler handler) { slot_ = std::make_shared<AdNoticeHandler>(std::move(handler)); }
  virtual void Load(const AdRequest& request, const std::string& unitId) = 0;
  virtual bool IsLoaded() const = 0;
  virtual void Show() = 0;

 protected:
  void Notify(AdNotice notice, std::string message = {});
  std::function<void(AdNotice)> Notifier() const;

 private:
  AdNoticeQueue& queue_;
  AdNoticeQueue::Slot slot_;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual std::unique_ptr<AdUnit> MakeAd(const AdPlacement& placement) = 0;
  virtual RewardedVideo& SharedRewardedVideo() = 0;
  // Advances the network's own timing and delivers queued notices; main thread, once a frame.
  virtual void Pump(float unscaledDeltaSeconds) = 0;
  // Adverts shown so far, for the session report.
  virtual int AdvertsShown() const = 0;
};

}  // namespace engine::sdk
