/*
 * Stands between the menus and the platform's recording service: recording and sharing calls are
 * passed on only while isEnable is set and a service exists, and the service's reports are turned
 * into the scene's callbacks. Awake hooks into the service and takes its present state, Start
 * passes that on, and OnDestroy takes the hooks out again.
 */
#include "services/Recorder.h"

#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"

namespace game {

Recorder* Recorder::Instance = nullptr;

void Recorder::BindMethods(engine::MethodTable& table) {
  table.Bind<&Recorder::ShareDone>("ShareDone");
}

void Recorder::Awake() {
  Instance = this;
  service_ = engine::sdk::Recording();
  if (!service_) return;
  service_->onReadyForRecording = [this](bool ready) {
    isEnable = ready;
    if (onStateChanged) onStateChanged();
  };
  service_->onUploadDidComplete = [this](const std::string&) {
    isAvailableVideo = false;
    if (onStateChanged) onStateChanged();
  };
  service_->onRecordingFailed = [this](const std::string& message) {
    if (onRecordingEnded) onRecordingEnded(message);
  };
  service_->onShowSharingDialog = [this](const engine::sdk::RecordingFile& file) {
    if (showSharing) showSharing(file);
  };
  // The service may have told before this scene was built.
  isEnable = service_->IsReady();
}

// Awake reads the state without telling anyone; this passes an early ready on to the buttons.
void Recorder::Start() {
  if (isEnable && onStateChanged) onStateChanged();
}

void Recorder::OnDestroy() {
  if (Instance == this) Instance = nullptr;
  // The hooks capture this, so they must not outlive the component; a service that is no longer
  // the current one is not touched.
  if (!service_ || engine::sdk::Recording() != service_) return;
  service_->onReadyForRecording = nullptr;
  service_->onUploadDidComplete = nullptr;
  service_->onRecordingFailed = nullptr;
  service_->onShowSharingDialog = nullptr;
}

// Needs a service: StartRecord and ShareRecord test for one before they call.
void Recorder::SetSharedMetadata() {
  service_->SetMetadata("name", AllLanguages::notifiTitle[Modules::indexLanguage]);
  service_->SetMetadata("score", std::to_string(engine::RoundToInt64(Modules::totalScore)));
}

bool Recorder::StartRecord() {
  if (!isEnable || !service_) return false;
  // A file keeps what it was given when it began: the name and best score go in now.
  SetSharedMetadata();
  if (!service_->Start()) return false;
  isAvailableVideo = true;
  if (onStateChanged) onStateChanged();
  return true;
}

bool Recorder::StopRecord() {
  if (!isEnable || !service_ || !service_->IsRecording()) return false;
  return service_->Stop();
}

bool Recorder::PauseRecord() {
  if (!isEnable || !service_ || !service_->IsRecording() || service_->IsPaused()) return false;
  return service_->Pause();
}

bool Recorder::ResumeRecord() {
  if (!isEnable || !service_ || !service_->IsPaused()) return false;
  return service_->Resume();
}

bool Recorder::ShareRecord() {
  if (!isEnable || !service_) return false;
  // Sent again because the score may have changed since StartRecord.
  SetSharedMetadata();
  // A recording still under way is ended first, so there is a file to share.
  if (service_->IsRecording()) service_->Stop();
  return service_->ShowSharingDialog();
}

// The chain stops at the first false, so a missing service is not called.
bool Recorder::TakeThumbnail() { return isEnable && service_ && service_->TakeThumbnail(); }
bool Recorder::PlayRecord() { return isEnable && service_ && service_->PlayLastRecording(); }

bool Recorder::SetThumbnail(engine::render::Texture* picture) {
  if (!isEnable || !service_ || !picture) return false;
  // The result true means the target was handed over, not that a thumbnail was taken.
  service_->SetThumbnailTarget(picture);
  return true;
}

void Recorder::ShareDone() {
  if (service_) service_->CompleteShare();
}

}  // namespace game
