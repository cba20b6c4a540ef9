/*
 * Fetches pictures inside routines and hands them on as a cropped sprite or a whole texture. Both
 * routines first check the address, then wait for the request, then decode the body. On failure
 * LoadAvatarRoutine ends without calling its callback, while FetchPictureRoutine still calls done,
 * with null.
 */
#include "online/AvatarDownload.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/net/PictureDecoder.h"
#include "platform/net/WaitRequest.h"
#include "platform/net/WebAddress.h"
#include "platform/net/WebSystem.h"
#include "online/PictureHosts.h"
#include "online/ScoreForms.h"

namespace game {
namespace {

// Picture addresses carry user ids: the log shows them without their query.
std::string ShownAddress(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

}  // namespace

std::shared_ptr<const engine::ui::Sprite> CutAvatarSprite(std::shared_ptr<const engine::render::Texture> picture) {
  if (!picture || picture->Empty()) return nullptr;
  // The picture is cropped, not scaled: 512 x 100 becomes 128 x 100.
  const float width = static_cast<float>(std::min(picture->Width(), kAvatarSide));
  const float height = static_cast<float>(std::min(picture->Height(), kAvatarSide));
  // The sizes are worked out beforehand because the picture is moved away here.
  return engine::ui::Sprite::Create(std::move(picture), engine::ui::Rect{0, 0, width, height}, engine::Vector2{0, 0});
}

// The parameters are taken by value because the routine goes on after the caller's arguments may
// be gone.
engine::Routine LoadAvatarRoutine(std::string url, engine::Ref<engine::ui::Image> target, AvatarCallback onPicture) {
  if (url.empty() || url == kNullText) co_return;
  if (!IsAllowedPictureAddress(url)) {
    engine::Log::Warningf("avatar \"%s\" is not under the social service or the avatar.hosts setting; not fetched",
                          ShownAddress(url).c_str());
    co_return;
  }
  // Noted before the wait: afterwards an empty target could mean either that none was given or
  // that its image has gone.
  const bool hadTarget = static_cast<bool>(target);
  engine::net::WebRequestHandle request = engine::net::Get(url, {kAvatarTimeoutSeconds, kAvatarBodyCap});
  co_await engine::net::WaitRequest{request};
  if (!request->Succeeded()) co_return;  // the web layer logged why; the row keeps its picture
  std::shared_ptr<engine::render::Texture> picture = engine::net::DecodePicture(request->Body(), ShownAddress(url));
  if (!picture) co_return;
  if (hadTarget && !target) {
    engine::Log::Infof("avatar %s arrived after its image was gone", ShownAddress(url).c_str());
    co_return;
  }
  std::shared_ptr<const engine::ui::Sprite> sprite = CutAvatarSprite(std::move(picture));
  if (!sprite) co_return;
  if (engine::ui::Image* image = target.Get()) image->SetSprite(sprite);
  if (onPicture) onPicture(sprite);
}

engine::Routine FetchPictureRoutine(std::string url, PictureDone done) {
  std::shared_ptr<engine::render::Texture> picture;
  // An address that fails a test leaves picture null and falls through to done, so the caller is
  // not left waiting.
  if (!url.empty() && url != kNullText) {
    if (!IsAllowedPictureAddress(url)) {
      engine::Log::Warningf("picture \"%s\" is not under the social service or the avatar.hosts setting; not fetched",
                            ShownAddress(url).c_str());
    } else {
      engine::net::WebRequestHandle request = engine::net::Get(url, {kAvatarTimeoutSeconds, kAvatarBodyCap});
      co_await engine::net::WaitRequest{request};
      if (request->Succeeded()) picture = engine::net::DecodePicture(request->Body(), ShownAddress(url));
    }
  }
  if (done) done(std::move(picture));
}

// The address and callback are moved into the routine, so the caller need not keep them. Whatever
// onPicture captured by reference must still outlive the download.
engine::RoutineId LoadAvatar(engine::Component& owner, std::string url, engine::Ref<engine::ui::Image> target,
                             AvatarCallback onPicture) {
  return owner.StartRoutine(LoadAvatarRoutine(std::move(url), std::move(target), std::move(onPicture)));
}

}  // namespace game
