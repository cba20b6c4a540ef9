// The recorder as the menus use it: the record buttons, the share-video buttons and the sharing box,
// over a scripted recording service (the real one needs a window; its own tests cover the files).
#include <gtest/gtest.h>

#include "content/MainGameScene.h"
#include "content/boxes/ShareVideoBox.h"
#include "content/mainpage/MainPageContent.h"
#include "platform/sdk/Recording.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/Recorder.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "support/GameHarness.h"
#include "support/TempDir.h"
#include "ui/boxes/MessageShareVideo.h"
#include "ui/pages/PageMainGame.h"

namespace {

// A scripted recording service that the tests drive by hand. Building one registers it as the
// engine's recording service and destroying it clears that registration. The game's button presses
// reach Start, Pause, Resume and Stop, which only move a small state number, while the test itself
// fires callbacks such as onReadyForRecording to play the service's side. No video is written;
// Stop just makes up a file record that sharing later hands on.
class ScriptedRecording final : public engine::sdk::RecordingService {
 public:
  ScriptedRecording() { engine::sdk::SetRecording(this); }
  ~ScriptedRecording() override { engine::sdk::SetRecording(nullptr); }
  // Not ready at the start, so the buttons begin hidden until the test fires
  // onReadyForRecording(true).
  bool IsReady() const override { return false; }
  // The comma expression sets the state, counts the start and yields true. It accepts any state,
  // so it never refuses.
  bool Start() override { return state = 1, ++starts, true; }
  bool Stop() override {
    // Stopping while idle fails and leaves the previous file record as it was.
    if (state == 0) return false;
    state = 0;
    // The size is worked out left to right: 3 * 1024 * 1024 = 3145728, halved to 1572864 bytes,
    // which the sharing box must show as "1.5 MB".
    last = engine::sdk::RecordingFile{folder.Path() / "Plimbury-1.webm", {}, 3 * 1024 * 1024 / 2, 10};
    return true;
  }
  // Only a running recording (1) can be paused; when idle or already paused it returns false and
  // changes nothing.
  bool Pause() override { return state == 1 ? (state = 2, true) : false; }
  bool Resume() override { return state == 2 ? (state = 1, true) : false; }
  bool IsRecording() const override { return state != 0; }
  bool IsPaused() const override { return state == 2; }
  bool TakeThumbnail() override { return false; }
  bool PlayLastRecording() override { return false; }
  void SetMetadata(const std::string& key, const std::string& value) override { metadata[key] = value; }
  // Needs both a finished recording and an installed callback. The callback runs before this
  // returns, so its effects can be checked straight after the call.
  bool ShowSharingDialog() override {
    if (!last || !onShowSharingDialog) return false;
    onShowSharingDialog(*last);
    return true;
  }
  void SetThumbnailTarget(engine::render::Texture*) override {}
  std::optional<engine::sdk::RecordingFile> LastRecording() const override { return last; }
  void CompleteShare() override {
    if (onUploadDidComplete) onUploadDidComplete("video-1");
  }
  std::filesystem::path Folder() const override { return folder.Path(); }

  plimbury_test::TempDir folder;
  // state is 0 when idle, 1 while recording and 2 while paused; IsRecording counts a paused
  // recording as still under way.
  int state = 0, starts = 0;
  std::map<std::string, std::string> metadata;
  // Empty until the first successful Stop, then kept even when a new recording starts.
  std::optional<engine::sdk::RecordingFile> last;
};

// The scene check does not end the test when it fails, so callers must assert that the returned
// page is not null before using it.
game::PageMainGame* MainPage(plimbury_test::GameHarness& harness) {
  EXPECT_TRUE(harness.WaitForScene("MainGame"));
  harness.StepSeconds(1);
  return game::FindPageMainGame();
}

TEST(Recorder, WithoutARecordingServiceTheButtonsStayHiddenAndNothingRecords) {
  plimbury_test::GameHarness harness;
  game::PageMainGame* page = MainPage(harness);
  ASSERT_NE(page, nullptr);
  ASSERT_NE(game::Recorder::Instance, nullptr);
  EXPECT_FALSE(game::Recorder::Instance->isEnable);
  EXPECT_FALSE(page->buttonRecord->ActiveSelf());
  EXPECT_FALSE(page->butShareVideo->ActiveSelf());
  // Called directly although the button is hidden, so the handler itself has to refuse.
  page->ButtonRecord();
  EXPECT_EQ(page->statusRecord, 0) << "the record state does not change when recording is impossible";
  EXPECT_FALSE(game::Recorder::Instance->StartRecord());
  EXPECT_FALSE(game::Recorder::Instance->ShareRecord());
}

TEST(Recorder, RecordPauseResumeStopAndShareThroughTheMenuAndTheSharingBox) {
  // Declared before the harness so that it is registered when the game boots and, as locals are
  // destroyed in reverse order, outlives it.
  ScriptedRecording service;
  plimbury_test::GameHarness harness;
  game::PageMainGame* page = MainPage(harness);
  ASSERT_NE(page, nullptr);
  game::Recorder* recorder = game::Recorder::Instance;
  ASSERT_NE(recorder, nullptr);
  // Not ready yet: hidden.
  EXPECT_FALSE(page->buttonRecord->ActiveSelf());
  service.onReadyForRecording(true);
  EXPECT_TRUE(page->buttonRecord->ActiveSelf());
  EXPECT_TRUE(page->butShareVideo->ActiveSelf());

  EXPECT_FALSE(recorder->PauseRecord()) << "pausing while not recording";
  auto* shareButton = page->butShareVideo->GetComponent<engine::ui::Button>();
  EXPECT_FALSE(shareButton->Interactable()) << "nothing recorded yet";
  page->ButtonRecord();
  EXPECT_EQ(page->statusRecord, 1);
  EXPECT_TRUE(recorder->isAvailableVideo);
  EXPECT_TRUE(shareButton->Interactable()) << "a recording under way can be shared";
  EXPECT_EQ(service.metadata["name"], game::AllLanguages::notifiTitle[game::Modules::indexLanguage]);
  EXPECT_EQ(service.metadata["score"], std::to_string(static_cast<long long>(game::Modules::totalScore)));
  // The same button steps through the states: the first press went 0 to 1, this one pauses (2) and
  // the next resumes (1). Only ButtonStopRecord brings it back to 0.
  page->ButtonRecord();
  EXPECT_EQ(page->statusRecord, 2);
  EXPECT_EQ(service.state, 2);
  page->ButtonRecord();
  EXPECT_EQ(page->statusRecord, 1);
  page->ButtonStopRecord();
  EXPECT_EQ(page->statusRecord, 0);
  EXPECT_EQ(service.state, 0);

  // Sharing opens our box with the file's name and size; opening the folder shares it.
  page->ButtonUploadVideo();
  engine::GameObject* box = harness.Find(std::string(game::kPageMainGame) + "/MainCamera/" + game::kMessageCanvas + "/" +
                                         game::kShareVideoBoxName);
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->ActiveSelf());
  auto* share = box->GetComponent<game::MessageShareVideo>();
  EXPECT_EQ(share->textFileName->GetText(), "Plimbury-1.webm");
  EXPECT_EQ(share->textFileSize->GetText(), "1.5 MB");
  EXPECT_EQ(share->textTitle->GetText(), game::AllLanguages::menuVideoSaved[game::Modules::indexLanguage]);
  // The folder must exist here, because std::filesystem::canonical below throws on a missing path.
  std::filesystem::create_directories(service.folder.Path());
  share->ButtonOpenFolder();
  ASSERT_FALSE(harness.Device().OpenedUrls().empty());
  EXPECT_EQ(harness.Device().OpenedUrls().back(), "file://" + std::filesystem::canonical(service.folder.Path()).string());
  EXPECT_FALSE(recorder->isAvailableVideo) << "uploaded: the share buttons are disabled until the next recording";
  EXPECT_FALSE(shareButton->Interactable());
  harness.StepSeconds(1);
  EXPECT_FALSE(box->ActiveSelf());

  // A recording that stops by itself resets the record button and says so.
  page->ButtonRecord();
  ASSERT_EQ(page->statusRecord, 1);
  // Set by hand before the callback, so the service already reports that it is idle when the game
  // hears of the failure.
  service.state = 0;
  service.onRecordingFailed("the recording could not be written (No space left on device)");
  EXPECT_EQ(page->statusRecord, 0);
  EXPECT_TRUE(box->ActiveSelf());
  EXPECT_EQ(share->textTitle->GetText(), game::AllLanguages::menuRecordingStopped[game::Modules::indexLanguage]);
  EXPECT_FALSE(share->buttonOpen->ActiveSelf());
}

TEST(Recorder, TheSharingBoxOpensOnlyFoldersInsideTheRecordingsFolder) {
  plimbury_test::TempDir root, elsewhere;
  std::filesystem::create_directories(root.Path() / "inner");
  engine::Device device(engine::DeviceProfile{}, root.Path());
  EXPECT_TRUE(device.OpenFolder(root.Path() / "inner", root.Path()));
  EXPECT_FALSE(device.OpenFolder(elsewhere.Path(), root.Path()));
  // The text of this path starts with the root, but inner/../.. resolves to the root's parent, so
  // comparing prefixes of the unresolved path would wrongly accept it.
  EXPECT_FALSE(device.OpenFolder(root.Path() / "inner" / ".." / "..", root.Path()));
  EXPECT_FALSE(device.OpenFolder(root.Path() / "missing", root.Path()));
  std::filesystem::create_directories(root.Path() / "a b%");
  EXPECT_TRUE(device.OpenFolder(root.Path() / "a b%", root.Path()));
  // The last 8 characters are the encoded folder name: the space becomes %20 and the percent sign
  // %25, giving "a%20b%25".
  EXPECT_EQ(device.OpenedUrls().back().substr(device.OpenedUrls().back().size() - 8), "a%20b%25");
}

}  // namespace
