#pragma once
// The sharing box of the last recording: its thumbnail, file name and size, and a button that opens
// the recordings folder in the desktop's file manager (which counts as sharing it). The same box
// tells the player when a recording had to stop (a full disk), without the folder button.
#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class MessageShareVideo final : public engine::Component {
  ENGINE_COMPONENT(MessageShareVideo)
 public:
  engine::Ref<engine::ui::Text> textTitle, textFileName, textFileSize, textButtonOpen, textButtonClose;
  engine::Ref<engine::ui::Image> imgThumbnail;
  engine::Ref<engine::GameObject> buttonOpen;

  // Shown over the menu or the run with the recording's details.
  void ShowRecording(const std::filesystem::path& video, const std::filesystem::path& thumbnail, uintmax_t bytes,
                     const std::filesystem::path& folder);
  void ShowStopped(const std::string& reason);
  void ButtonOpenFolder();
  void ButtonClose();
  void UpdateLanguages();
  // "1.4 MB", "820 KB".
  static std::string SizeText(uintmax_t bytes);

  static void BindMethods(engine::MethodTable& t);
  void VisitRefs(engine::RefVisitor& visitor) override {
    visitor(textTitle, textFileName, textFileSize, textButtonOpen, textButtonClose, imgThumbnail, buttonOpen);
  }

 private:
  std::filesystem::path folder_, video_;
  bool stopped_ = false;
};

}  // namespace game
