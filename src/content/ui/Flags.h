#pragma once
// The flag of each language of the language list, drawn here as small pictures: simple, plain
// designs of the country each language's code names (the codes are country codes).
#include <memory>
#include <vector>

#include "platform/render/Texture.h"

namespace engine::ui {
struct Sprite;
}

namespace game {

inline constexpr int kFlagWidth = 60;
inline constexpr int kFlagHeight = 40;

// The flag of a language index (0 English … 10 Vietnamese); null outside the table.
std::shared_ptr<engine::render::Texture> DrawLanguageFlag(int language);
// Every flag in language order, as sprites for the list rows and the settings box.
std::vector<std::shared_ptr<const engine::ui::Sprite>> MakeLanguageFlags();

}  // namespace game
