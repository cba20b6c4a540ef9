#pragma once
// The play layer of the main page: the play surface that reads swipes, the coin, score and
// multiplier texts, the score to beat, the tutorial hint and the effect panels of the runner (the
// in-run widgets add their own containers to this layer).
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PageMainGame;

// Builds the layer under canvas and sets the page's run-display fields.
void BuildRunDisplay(engine::Engine& engine, engine::GameObject& canvas, PageMainGame& page);
// The template of the passing effect the track shows when the run overtakes an opponent: an
// "Avatar" image and a "TextHighScore" label. Built once under the engine's template root.
engine::GameObject* PassingEffectTemplate(engine::Engine& engine);


inline constexpr const char* kRunDisplayName = "RunDisplay";
inline constexpr const char* kPlaySurfaceName = "PlaySurface";
inline constexpr const char* kContainEffectAvatarName = "ContainEffectAvatar";

}  // namespace game
