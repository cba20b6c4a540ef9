#pragma once
// One live view of a race: the writer captures this player's view as a 60 x 80 picture every 0.1 s
// while the round trip to the service is at most 500 ms, and hands the JPEG to its copy's stream only
// when a new one was made; the reader decodes the other player's pictures.
//
// The capture is a plain picture of the right size whose shade steps with every capture, so a race
// without a renderer (a headless game) still sends and receives pictures.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/Texture.h"

namespace game {

class SendViewEnemyNew {
 public:
  static constexpr int widthImage = 60;
  static constexpr int heighImage = 80;
  static constexpr int maxPing = 500;  // milliseconds
  static constexpr float kCaptureSeconds = 0.1f;

  SendViewEnemyNew(int viewId, bool isWriting);

  int ViewId() const { return viewId_; }
  bool IsWriting() const { return isWriting_; }
  // Captures a picture unless the round trip is over maxPing; true when one was made.
  // rendered: the player's view as the live camera drew it, or null without a renderer.
  bool UpdateSendImage(int pingMs, const engine::render::Texture* rendered);
  // The stream's write: the new picture once, then nothing until the next one.
  bool Write(std::vector<uint8_t>& out);
  // The stream's read: true when the bytes were a 60 x 80 JPEG, now in ReceiveImage().
  bool Read(const std::vector<uint8_t>& bytes);
  const std::shared_ptr<engine::render::Texture>& ReceiveImage() const { return receiveImage_; }

 private:
  int viewId_;
  bool isWriting_;
  bool statusSend_ = false;
  int captures_ = 0;
  engine::render::Texture sendImage_;
  std::vector<uint8_t> byteImage_;
  std::shared_ptr<engine::render::Texture> receiveImage_;
};

}  // namespace game
