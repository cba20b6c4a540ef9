#pragma once
// The gameplay recorder the menus use: start, pause, resume and stop a recording, and share the
// last one. Every operation returns whether it was carried out; all return false while the device
// cannot record (no recording service, or it reported that recording is not possible). The last
// recorder created is the one everybody calls.
#include <functional>
#include <string>

#include "platform/core/Component.h"
#include "platform/sdk/Recording.h"

namespace engine::render {
class Texture;
}

namespace game {

class Recorder final : public engine::Component {
  ENGINE_COMPONENT(Recorder)
 public:
  static Recorder* Instance;

  bool isEnable = false;
  bool isAvailableVideo = false;

  // Set by the scene: the buttons follow the state; the sharing box shows a recording; a recording
  // that stopped by itself (a full disk) is told with its reason.
  std::function<void()> onStateChanged;
  std::function<void(const engine::sdk::RecordingFile& file)> showSharing;
  std::function<void(const std::string& message)> onRecordingEnded;

  static void BindMethods(engine::MethodTable& table);
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

  bool StartRecord();
  bool StopRecord();
  bool PauseRecord();
  bool ResumeRecord();
  bool ShareRecord();
  bool TakeThumbnail();
  bool PlayRecord();
  bool SetThumbnail(engine::render::Texture* picture);
  // The sharing box opened the folder: the video counts as shared.
  void ShareDone();

 private:
  engine::sdk::RecordingService* service_ = nullptr;
  void SetSharedMetadata();
};

}  // namespace game
