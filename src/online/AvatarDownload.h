#pragma once
// Avatar pictures of board rows and players: a GET of at most 1 MiB within 10 s, decoded to at most
// 1024 x 1024, of which the lower-left corner (at most 128 x 128) is shown.
#include <functional>
#include <memory>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace game {

inline constexpr size_t kAvatarBodyCap = 1024 * 1024;
inline constexpr double kAvatarTimeoutSeconds = 10;
inline constexpr int kAvatarSide = 128;

using AvatarCallback = std::function<void(std::shared_ptr<const engine::ui::Sprite> picture)>;

// The lower-left min(w, 128) x min(h, 128) of the picture, pivot at its lower-left corner.
std::shared_ptr<const engine::ui::Sprite> CutAvatarSprite(std::shared_ptr<const engine::render::Texture> picture);

// Downloads the picture at url and, when it arrives and decodes, shows it in target and hands it
// to onPicture. Nothing is fetched for "Null", an empty address or one PictureHosts refuses. When
// a target was given and is gone by then, nothing is shown and onPicture is not called; without a target (null
// Ref) only onPicture gets it. A failed download leaves the target as it was.
engine::Routine LoadAvatarRoutine(std::string url, engine::Ref<engine::ui::Image> target, AvatarCallback onPicture = {});
// Downloads and decodes the picture at url (same limits) and hands it whole to done, or null when
// there is none to be had ("Null", not a web address, a failed request, not a picture). The
// score-to-beat panel and the ladder of opponents fetch their pictures with it.
using PictureDone = std::function<void(std::shared_ptr<const engine::render::Texture>)>;
engine::Routine FetchPictureRoutine(std::string url, PictureDone done);

engine::RoutineId LoadAvatar(engine::Component& owner, std::string url, engine::Ref<engine::ui::Image> target,
                             AvatarCallback onPicture = {});

}  // namespace game
