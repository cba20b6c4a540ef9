#pragma once
// The runner's pick-ups and obstacles as content: the components and models of the track's pieces,
// the shared pool of air objects and effects, the magnets and board visuals of the hero's items, the
// hero's power-up effects and the icons of the power-ups.
namespace engine {
class Engine;
}

namespace game {

// Gives the track pieces their components as the track builds its templates: call it before
// BuildTrackContent.
void InstallItemDecorators();

// Builds (once per engine) the pool HighItemsController on Modules::poolOthers (made, kept across
// loads, when missing), the bonus road's falling pieces in the segment templates and pool, the
// magnets and board visuals on the hero's item models and templates, and publishes the icons into
// Modules. Builds the hero content when it is not built yet.
void BuildItemContent(engine::Engine& engine);

}  // namespace game
