/*
 * Fills and opens one message box for two cases: a saved recording, with its thumbnail, name, size
 * and folder button, or a recording that stopped, with those parts blanked or hidden. Each Show
 * call first sets stopped_, which the title is chosen from, then fills the parts and opens the box
 * last. The folder button works from the paths that the last ShowRecording stored.
 */
#include "ui/boxes/MessageShareVideo.h"

#include <cstdio>
#include <fstream>
#include <iterator>

#include "platform/core/Engine.h"
#include "platform/device/Device.h"
#include "platform/net/PictureDecoder.h"
#include "platform/ui/Sprite.h"
#include "state/AllLanguages.h"
#include "state/ServiceNames.h"
#include "ui/boxes/MessageBoxCalls.h"
#include "ui/pages/PageParts.h"

namespace game {

void MessageShareVideo::BindMethods(engine::MethodTable& t) {
  t.Bind<&MessageShareVideo::ButtonOpenFolder>("ButtonOpenFolder");
  t.Bind<&MessageShareVideo::ButtonClose>("ButtonClose");
  t.Bind<&MessageShareVideo::UpdateLanguages>("UpdateLanguages");
  // StartShowMessage only relabels the box: the file details set by the Show calls stay as they
  // are.
  t.Bind<&MessageShareVideo::UpdateLanguages>("StartShowMessage");
}

std::string MessageShareVideo::SizeText(uintmax_t bytes) {
  char text[32];
  // Kilobytes are rounded up, so a 1-byte file reads 1 KB and not 0 KB; 1,572,864 bytes read 1.5
  // MB.
  if (bytes >= 1024 * 1024)
    std::snprintf(text, sizeof text, "%.1f MB", static_cast<double>(bytes) / (1024.0 * 1024.0));
  else
    std::snprintf(text, sizeof text, "%ju KB", (bytes + 1023) / 1024);
  return text;
}

void MessageShareVideo::UpdateLanguages() {
  SetLangText(textTitle, stopped_ ? AllLanguages::menuRecordingStopped : AllLanguages::menuVideoSaved);
  SetLangText(textButtonOpen, AllLanguages::menuOpenFolder);
  SetLangText(textButtonClose, AllLanguages::menuCancel);
}

void MessageShareVideo::ShowRecording(const std::filesystem::path& video, const std::filesystem::path& thumbnail,
                                      uintmax_t bytes, const std::filesystem::path& folder) {
  stopped_ = false;
  folder_ = folder;
  video_ = video;
  UpdateLanguages();
  if (engine::ui::Text* name = textFileName.Get()) name->SetText(video.filename().string());
  if (engine::ui::Text* size = textFileSize.Get()) size->SetText(SizeText(bytes));
  if (engine::ui::Image* image = imgThumbnail.Get()) {
    std::shared_ptr<engine::render::Texture> picture;
    if (!thumbnail.empty()) {
      std::ifstream in(thumbnail, std::ios::binary);
      const std::string data{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
      // A missing or unreadable file reads as empty data, so the picture stays null and the image
      // is hidden below.
      if (!data.empty()) picture = engine::net::DecodePicture(data, "the recording's thumbnail");
    }
    image->SetSprite(picture ? engine::ui::Sprite::WholeTexture(picture) : nullptr);
    image->Owner().SetActive(static_cast<bool>(picture));
  }
  if (buttonOpen) buttonOpen->SetActive(true);
  OpenMessageBox(&Owner());
}

void MessageShareVideo::ShowStopped(const std::string& reason) {
  stopped_ = true;
  // With no video path, ButtonOpenFolder stops right after its sound, even if it is called while
  // its button is hidden.
  video_.clear();
  UpdateLanguages();
  // The reason is in the log; the box says it in the player's language.
  (void)reason;
  if (engine::ui::Text* name = textFileName.Get()) name->SetText("");
  if (engine::ui::Text* size = textFileSize.Get()) size->SetText("");
  if (engine::ui::Image* image = imgThumbnail.Get()) image->Owner().SetActive(false);
  if (buttonOpen) buttonOpen->SetActive(false);
  OpenMessageBox(&Owner());
}

void MessageShareVideo::ButtonOpenFolder() {
  PlayButtonSound();
  if (video_.empty()) return;
  engine::Engine& engine = engine::Engine::Get();
  // When OpenFolder returns false the box stays up and ShareDone isn't sent, so only a successful
  // opening counts as a share.
  if (!engine.GetDevice().OpenFolder(video_.parent_path(), folder_)) return;
  if (engine::GameObject* recorder = engine.Find(kRecorderName, true)) recorder->SendMessage("ShareDone");
  CloseMessageBox(Owner());
}

void MessageShareVideo::ButtonClose() {
  PlayButtonSound();
  CloseMessageBox(Owner());
}

}  // namespace game
