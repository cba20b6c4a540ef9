/*
 * Turns a rendered view into JPEG bytes for the stream, and received bytes back into a texture.
 * UpdateSendImage fills byteImage_ and raises statusSend_; Write hands the bytes over and lowers
 * the flag. Read works apart from both and changes only receiveImage_.
 */
#include "online/race/SendViewEnemyNew.h"

#include <cmath>

#include "platform/net/JpegPicture.h"

namespace game {

SendViewEnemyNew::SendViewEnemyNew(int viewId, bool isWriting)
    : viewId_(viewId), isWriting_(isWriting), sendImage_(isWriting ? widthImage : 0, isWriting ? heighImage : 0) {
  receiveImage_ = std::make_shared<engine::render::Texture>(widthImage, heighImage);
}

bool SendViewEnemyNew::UpdateSendImage(int pingMs, const engine::render::Texture* rendered) {
  if (!isWriting_ || pingMs > maxPing) return false;
  ++captures_;
  if (rendered && rendered->Width() == widthImage && rendered->Height() == heighImage) {
    sendImage_.SetPixels(rendered->Pixels().data(), rendered->Pixels().size());
  } else {
    // A plain picture whose shade steps with every capture, so each one is new, as a moving run's are.
    const float shade = 0.25f + 0.5f * (0.5f + 0.5f * std::sin(0.7f * static_cast<float>(captures_)));
    // The shade stays between 0.25 and 0.75: capture 1 has sin(0.7), about 0.64, which gives 0.66.
    sendImage_.Fill(engine::Color{shade, shade * 0.8f, 1.f - shade, 1.f});
  }
  // Encoding into a local vector keeps the last good bytes and flag when it fails. A picture not
  // yet written is replaced by the newer one.
  std::vector<uint8_t> encoded = engine::net::EncodeJpeg(sendImage_);
  if (encoded.empty()) return false;
  byteImage_.swap(encoded);
  statusSend_ = true;
  return true;
}

bool SendViewEnemyNew::Write(std::vector<uint8_t>& out) {
  if (!statusSend_) return false;
  statusSend_ = false;
  out = byteImage_;
  return true;
}

bool SendViewEnemyNew::Read(const std::vector<uint8_t>& bytes) {
  auto picture = engine::net::DecodeJpeg(bytes, {widthImage, heighImage, true}, "a live picture of the other player");
  // Bytes that do not decode leave the previous picture in place.
  if (!picture) return false;
  receiveImage_ = std::move(picture);
  return true;
}

}  // namespace game
