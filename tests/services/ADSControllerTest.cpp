// The adverts controller over a scripted network: each case is a short sequence of requests,
// network answers and showings, with the states, the handler calls and the showings it must give.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <string>

#include "services/ADSController.h"
#include "support/EngineFixture.h"
#include "support/FakeAdNetwork.h"
#include "support/LogCapture.h"

namespace plimbury_test {
namespace {

using game::ADSController;
using game::AdsState;

// One controller on a bare engine, sharing its fake network with the test so that the test can
// script answers and read counts. The handlers keep a pointer to this Rig, so it must stay in
// place while the controller can still call them.
struct Rig {
  BareEngine bare;
  std::shared_ptr<FakeAdNetwork> network = std::make_shared<FakeAdNetwork>();
  ADSController* ads = nullptr;
  std::string calls, other;  // what the handlers heard: F for false, T for true

  Rig() {
    ads = bare->CreateObject("Adverts")->AddComponent<ADSController>();
    ads->ReadUnitIds();
    ads->SetNetwork(network);
  }
  // Each call adds one letter, so both number and order are checked: "FT" is one false followed by
  // one true.
  std::function<void(bool)> Handler() {
    return [this](bool watched) { calls += watched ? 'T' : 'F'; };
  }
  // Writes to a string of its own, which shows whose request was answered when a case makes two.
  std::function<void(bool)> OtherHandler() {
    return [this](bool watched) { other += watched ? 'T' : 'F'; };
  }
  // Moves the fake network on by this many seconds and lets due answers arrive. Zero is enough for
  // a load scripted without a delay.
  void Pump(float seconds = 0) { network->Pump(seconds); }
};

// The script runs on a fresh Rig; the other fields are compared after it, so counts and state are
// those at the end of the sequence.
struct Case {
  const char* name;
  std::function<void(Rig&)> script;
  std::string calls;       // what the last handler heard
  std::string otherCalls;  // what a replaced (or earlier) handler heard
  int videoLoads, videoShows;
  AdsState rewardState;
};

// The flag of RequestRewardBasedVideo says whether to show the video as soon as it is loaded. A
// handler hears false when the load ends, well or badly, and true once the video has been watched
// for its reward, so a full viewing reads "FT".
const Case kVideoCases[] = {
    {"load then show, watched",
     [](Rig& r) {
       r.ads->RequestRewardBasedVideo(false, r.Handler());
       r.Pump();
       EXPECT_EQ(r.ads->rewardState, AdsState::Loaded);
       r.ads->ShowRewardBasedVideo();
       r.network->FinishVideo();
       r.Pump();
     },
     "FT", "", 1, 1, AdsState::None},
    {"closed early gives only the false of the load",
     [](Rig& r) {
       // The video closes without a reward: no true follows the load's false, and the state still
       // goes back to None.
       r.network->videoRewards = false;
       r.ads->RequestRewardBasedVideo(true, r.Handler());
       r.Pump();
       r.network->FinishVideo();
       r.Pump();
     },
     "F", "", 1, 1, AdsState::None},
    {"two presses while loading: one load, shown once on arrival",
     [](Rig& r) {
       r.network->videoScript.loadSeconds = 1;
       r.ads->RequestRewardBasedVideo(true, r.Handler());
       // Joins the load already under way: the load count stays 1 and the handler hears a single
       // false.
       r.ads->RequestRewardBasedVideo(true, r.Handler());
       r.Pump(0.5f);
       EXPECT_EQ(r.ads->rewardState, AdsState::Loading);
       // 0.5 + 0.6 passes the one second the load takes, so the video arrives in this step and is
       // shown at once.
       r.Pump(0.6f);
       r.network->FinishVideo();
       r.Pump();
     },
     "FT", "", 1, 1, AdsState::None},
    {"an expired loaded video is loaded again, then shown",
     [](Rig& r) {
       r.ads->RequestRewardBasedVideo(false, r.OtherHandler());
       r.Pump();
       // The loaded video can no longer be played, so the next request must load again instead of
       // showing it. That gives two loads but one showing.
       r.network->ExpireVideo();
       r.ads->RequestRewardBasedVideo(true, r.Handler());
       r.Pump();
       r.network->FinishVideo();
       r.Pump();
     },
     "FT", "F", 2, 1, AdsState::None},
    {"a replaced handler never fires",
     [](Rig& r) {
       r.network->videoScript.loadSeconds = 1;
       r.ads->RequestRewardBasedVideo(true, r.OtherHandler());
       // The second request takes over the answer before the load ends. The first handler hears
       // nothing, not even the false, though its request began the load.
       r.ads->RequestRewardBasedVideo(true, r.Handler());
       r.Pump(1);
       r.network->FinishVideo();
       r.Pump();
     },
     "FT", "", 1, 1, AdsState::None},
    {"the video on screen pays its own requester, not one who asked meanwhile",
     [](Rig& r) {
       r.ads->RequestRewardBasedVideo(true, r.OtherHandler());
       r.Pump();  // loaded and shown
       // Five seconds keep the second load unfinished to the end, which is why the final state is
       // Loading and the new handler has heard nothing.
       r.network->videoScript.loadSeconds = 5;
       // Asking while a video is on screen starts another load, but the reward of the running one
       // still belongs to the handler it was shown for.
       r.ads->RequestRewardBasedVideo(true, r.Handler());
       r.network->FinishVideo();
       r.Pump();
     },
     "", "FT", 2, 1, AdsState::Loading},
    {"a failed load answers false, and the next request loads again",
     [](Rig& r) {
       r.network->videoScript.loadSucceeds = false;
       // Although a showing was asked for, a failed load gives none; the handler hears false.
       r.ads->RequestRewardBasedVideo(true, r.OtherHandler());
       r.Pump();
       EXPECT_EQ(r.ads->rewardState, AdsState::Error);
       r.network->videoScript.loadSucceeds = true;
       // Error does not block a new request: this is the second load and the only showing.
       r.ads->RequestRewardBasedVideo(true, r.Handler());
       r.Pump();
       r.network->FinishVideo();
       r.Pump();
     },
     "FT", "F", 2, 1, AdsState::None},
};

class VideoSequences : public testing::TestWithParam<Case> {};

TEST_P(VideoSequences, GiveTheirStatesCallsAndShowings) {
  const Case& c = GetParam();
  // A new Rig for each case starts all counts at zero and both strings empty.
  Rig rig;
  c.script(rig);
  EXPECT_EQ(rig.calls, c.calls);
  EXPECT_EQ(rig.other, c.otherCalls);
  EXPECT_EQ(rig.network->videoLoads, c.videoLoads);
  EXPECT_EQ(rig.network->videoShows, c.videoShows);
  EXPECT_EQ(rig.ads->rewardState, c.rewardState);
}

INSTANTIATE_TEST_SUITE_P(Adverts, VideoSequences, testing::ValuesIn(kVideoCases),
                         [](const testing::TestParamInfo<Case>& step) {
                           // GoogleTest does not accept spaces or punctuation in a test name, so
                           // only letters and digits are kept: "load then show, watched" becomes
                           // "loadthenshowwatched". Case names must still differ after that.
                           std::string name;
                           for (const char* c = step.param.name; *c; ++c)
                             if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
                           return name;
                         });

TEST(FullScreenAdverts, LoadShowAutoShowFailureAndRetry) {
  Rig r;
  r.ads->RequestInterstitial(false);
  r.Pump();
  EXPECT_EQ(r.ads->interstitialState, AdsState::Loaded);
  r.ads->RequestInterstitial(false);  // already loaded: nothing new is made
  EXPECT_EQ(r.network->interstitialsMade, 1);
  r.ads->ShowInterstitial();
  EXPECT_EQ(r.network->interstitialShows, 1);
  // The state is None as soon as the showing is asked for, without another Pump; that is why the
  // next ShowInterstitial has nothing to show.
  EXPECT_EQ(r.ads->interstitialState, AdsState::None);
  r.ads->ShowInterstitial();  // nothing loaded: nothing shown, the game goes on
  EXPECT_EQ(r.network->interstitialShows, 1);

  // Auto-show while loading: shown as it arrives.
  r.network->interstitialScript.loadSeconds = 1;
  r.ads->RequestInterstitial(true);
  r.ads->RequestInterstitial(true);
  // One load from the start of the test and one for the two requests above: the second joined the
  // load in progress.
  EXPECT_EQ(r.network->interstitialLoads, 2);
  r.Pump(1);
  EXPECT_EQ(r.network->interstitialShows, 2);

  // A failure, then a request loads again.
  r.network->interstitialScript = {0, false};
  r.ads->RequestInterstitial(false);
  r.Pump();
  EXPECT_EQ(r.ads->interstitialState, AdsState::Error);
  r.network->interstitialScript = {0, true};
  // The request both leaves the Error state behind and shows on arrival, taking the showings from
  // two to three.
  r.ads->RequestInterstitial(true);
  r.Pump();
  EXPECT_EQ(r.network->interstitialShows, 3);
}

TEST(FullScreenAdverts, AReplacedAdvertIsReleasedAndItsLateNoticesAreDropped) {
  Rig r;
  // The script holds the load time in seconds, then whether the load succeeds.
  r.network->interstitialScript = {0, false};
  r.ads->RequestInterstitial(false);
  r.Pump();
  ASSERT_EQ(r.ads->interstitialState, AdsState::Error);
  // A weak pointer watches the advert without keeping it alive; it expires when the last owner
  // lets go.
  std::weak_ptr<bool> oldAlive = r.network->lastAdAlive;
  r.network->LateInterstitialLoaded();  // queued before the replacement
  // The slow load keeps the new advert in Loading, so an old notice that got through would show as
  // a change to Loaded.
  r.network->interstitialScript = {5, true};
  r.ads->RequestInterstitial(false);
  r.Pump();
  EXPECT_EQ(r.network->interstitialsReleased, 1);
  EXPECT_EQ(r.network->interstitialsMade, 2);
  EXPECT_TRUE(oldAlive.expired());
  EXPECT_EQ(r.ads->interstitialState, AdsState::Loading) << "the old advert's notice changed nothing";
}

TEST(AdvertNotices, WriteTheirLinesExactly) {
  // Set up before the Rig, so lines written while the controller is being made would be caught
  // too.
  LogCapture log;
  Rig r;
  // Loading with the show flag gives three lines in one go: loaded, shown and closed. The failing
  // request after it adds one.
  r.ads->RequestInterstitial(true);
  r.Pump();
  r.network->interstitialScript = {0, false};
  r.ads->RequestInterstitial(false);
  r.Pump();
  // On arrival the video logs that it is loaded, opened and started; the reward and the closing
  // come only after FinishVideo.
  r.ads->RequestRewardBasedVideo(true, r.Handler());
  r.Pump();
  r.network->FinishVideo();
  r.Pump();
  r.network->videoScript.loadSucceeds = false;
  r.ads->RequestRewardBasedVideo(true, r.Handler());
  r.Pump();
  const std::vector<std::string> expected = {
      "Interstitial: Đã load xong",
      "Interstitial: Đã show",
      "Interstitial: Đã đóng",
      "Interstitial: Load lỗi",
      "Reward Based Video: Đã load xong",
      "Reward Based Video: Đã mở",
      "Reward Based Video: Đã bắt đầu chạy",
      "Reward Based Video: Đã xem hoàn thành = Xử lý trả thưởng",
      "Reward Based Video: Đã đóng",
      "Reward Based Video: Load lỗi",
  };
  // Compares the full list, so a missing, extra, reordered or misspelt Info line fails.
  EXPECT_EQ(log.Lines(engine::LogLevel::Info), expected);
}

TEST(AdvertNotices, BannerAndNativeWriteTheirLinesAndTheNativeKeepsItsState) {
  LogCapture log;
  Rig r;
  r.ads->RequestBanner();
  r.Pump();
  r.ads->ShowBanner();
  r.Pump();
  r.ads->RequestNativeExpressAdView();
  r.Pump();
  EXPECT_EQ(r.ads->nativeState, AdsState::Loaded);
  r.ads->RequestNativeExpressAdView();  // loaded: nothing new
  r.ads->ShowNativeExpress();
  r.Pump();
  EXPECT_EQ(r.ads->nativeState, AdsState::None);
  // The fake network serves banners and native adverts through its interstitial script and
  // counters.
  r.network->interstitialScript.loadSucceeds = false;
  r.ads->RequestBanner();
  r.ads->RequestNativeExpressAdView();
  r.Pump();
  EXPECT_EQ(r.ads->nativeState, AdsState::Error);
  // Two banners and two native adverts; the request made while one was already loaded added none.
  EXPECT_EQ(r.network->interstitialsMade, 4);
  EXPECT_EQ(r.network->interstitialsReleased, 2) << "each replaced banner and native advert was released";
  const std::vector<std::string> expected = {
      "Banner: Đã load xong",         "Banner: Đã hiển thị",      "Banner: Đã đóng",
      "Native express: Đã load xong", "Native express: Đã show",  "Native express: Đã đóng",
      "Banner: Lỗi khi load",         "Native express: Load lỗi",
  };
  EXPECT_EQ(log.Lines(engine::LogLevel::Info), expected);
}

}  // namespace
}  // namespace plimbury_test
