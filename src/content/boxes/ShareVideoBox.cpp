/*
 * Builds the box that shows a finished recording, and creates the recorder that feeds it.
 * BuildShareVideoBox lays out the thumbnail, file texts and buttons and hands them to
 * MessageShareVideo. BuildRecorder then connects both ways: the page starts, stops and queries the
 * recorder through stored functions, and the recorder reports back to the page and the box through
 * callbacks. The box is built first, since BuildRecorder looks up its component once.
 */
#include "content/boxes/ShareVideoBox.h"

#include "content/boxes/RunBoxParts.h"
#include "content/mainpage/MainPageIcons.h"
#include "content/mainpage/MainPagePalette.h"
#include "content/mainpage/MainPageParts.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/Recorder.h"
#include "state/AllLanguages.h"
#include "state/ServiceNames.h"
#include "ui/boxes/MessageBoxCalls.h"
#include "ui/boxes/MessageShareVideo.h"
#include "ui/pages/PageMainGame.h"

namespace game {
namespace {

using engine::text::TextAnchor;
using mainpage::At;
using mainpage::Fill;

constexpr float kShareWidth = 400, kShareHeight = 560;
// The thumbnail keeps the portrait window's shape.
constexpr float kThumbWidth = 150, kThumbHeight = 250;

}  // namespace

engine::GameObject* BuildShareVideoBox(engine::Engine& engine, engine::GameObject* parent) {
  engine::GameObject* boxObject = runboxes::BoxRoot(engine, kShareVideoBoxName, parent);
  auto* box = boxObject->AddComponent<MessageShareVideo>();
  // The layer has no click method, so a press beside the panel is taken and does nothing; the box
  // is closed by its button.
  runboxes::DimLayer(engine, boxObject, "Dim");
  engine::GameObject* panel = runboxes::Panel(engine, boxObject, {kShareWidth, kShareHeight});

  box->textTitle = mainpage::Caption(engine, "TextTitle", panel, At({0.5f, 1}, {0, -20}, {kShareWidth - 40, 76}), 30,
                                     TextAnchor::MiddleCenter, mainpage::kGold, AllLanguages::menuVideoSaved[kLangEnglish]);
  box->textTitle->SetBestFit(true, 14, 30);
  mainpage::Plain(engine, "ThumbFrame", panel, At({0.5f, 1}, {0, -104}, {kThumbWidth + 6, kThumbHeight + 6}), mainpage::kChip);
  // The thumbnail is 6 smaller each way than its frame and starts 3 lower, so an even edge of 3
  // shows around it. It is made after the frame so that it draws on top.
  engine::GameObject* thumb = mainpage::Rect(engine, "Thumbnail", panel, At({0.5f, 1}, {0, -107}, {kThumbWidth, kThumbHeight}));
  box->imgThumbnail = thumb->AddComponent<engine::ui::Image>();
  // The name and size stay empty until a recording is shown.
  box->textFileName = mainpage::Caption(engine, "TextFileName", panel, At({0.5f, 0}, {0, 150}, {kShareWidth - 40, 36}), 20,
                                        TextAnchor::MiddleCenter, mainpage::kWhite, "");
  box->textFileName->SetBestFit(true, 10, 20);
  box->textFileSize = mainpage::Caption(engine, "TextFileSize", panel, At({0.5f, 0}, {0, 116}, {kShareWidth - 40, 30}), 20,
                                        TextAnchor::MiddleCenter, mainpage::kWhite, "");

  engine::GameObject* open = mainpage::FaceButton(engine, "ButtonOpenFolder", panel, At({0.5f, 0}, {-92, 34}, {170, 60}),
                                                  mainpage::kTeal, box, "ButtonOpenFolder");
  // The whole button object is kept here, not just its caption, so the box can reach the button
  // itself.
  box->buttonOpen = open;
  box->textButtonOpen = mainpage::Caption(engine, "Text", open, Fill(), 22, TextAnchor::MiddleCenter, mainpage::kWhite,
                                          AllLanguages::menuOpenFolder[kLangEnglish]);
  box->textButtonOpen->SetBestFit(true, 10, 22);
  engine::GameObject* close = mainpage::FaceButton(engine, "ButtonClose", panel, At({0.5f, 0}, {92, 34}, {170, 60}),
                                                   mainpage::kRed, box, "ButtonClose");
  box->textButtonClose = mainpage::Caption(engine, "Text", close, Fill(), 22, TextAnchor::MiddleCenter, mainpage::kWhite,
                                           AllLanguages::menuCancel[kLangEnglish]);
  box->textButtonClose->SetBestFit(true, 10, 22);
  runboxes::FinishBox(*boxObject);
  return boxObject;
}

// The functions hold plain pointers to the recorder, the page and the box, so these objects must
// live as long as any of the functions may be called.
void BuildRecorder(engine::Engine& engine, PageMainGame& page, engine::GameObject* shareBox) {
  auto* recorder = engine.CreateObject(kRecorderName)->AddComponent<Recorder>();
  PageMainGame* pagePtr = &page;
  page.recorder.start = [recorder] { return recorder->StartRecord(); };
  page.recorder.pause = [recorder] { return recorder->PauseRecord(); };
  page.recorder.resume = [recorder] { return recorder->ResumeRecord(); };
  page.recorder.stop = [recorder] { return recorder->StopRecord(); };
  // This reads the recorder's field at each call, as enabled does below, so the page sees the
  // current state and not a copy from the build.
  page.recorder.hasVideo = [recorder] { return recorder->isAvailableVideo; };
  page.recorder.shareVideo = [recorder] { return recorder->ShareRecord(); };
  page.recorder.enabled = [recorder] { return recorder->isEnable; };
  // Refreshes both places that depend on the recorder: the page's menu buttons and its share-video
  // button.
  recorder->onStateChanged = [pagePtr] {
    pagePtr->UpdateMenuButtons();
    ShowShareVideoButton(pagePtr->butShareVideo);
  };
  // Null when no box was given or it lacks the component; both callbacks below check for that.
  auto* box = shareBox ? shareBox->GetComponent<MessageShareVideo>() : nullptr;
  recorder->showSharing = [box](const engine::sdk::RecordingFile& file) {
    if (!box) return;
    // The service is looked up at each showing because it may be absent. In that case the folder
    // is taken from the file's own path, so /videos/run.mp4 gives /videos.
    const engine::sdk::RecordingService* service = engine::sdk::Recording();
    box->ShowRecording(file.video, file.thumbnail, file.bytes, service ? service->Folder() : file.video.parent_path());
  };
  // The page is told first and in every case, even without a box; only the message to the player
  // depends on the box.
  recorder->onRecordingEnded = [pagePtr, box](const std::string& message) {
    pagePtr->RecordingEnded();
    if (box) box->ShowStopped(message);
  };
}

}  // namespace game
