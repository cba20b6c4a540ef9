#pragma once
// The settings box: a dimmed full-screen box with a panel of rows (a label and a value button
// each; the language row shows the flag, the sensitivity row a slider), the privacy-policy and
// quit buttons and a close button. Built hidden under the message canvas; the main page opens it.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

inline constexpr const char* kSettingsBoxName = "SettingBox";

// languageList is the language list box the language row opens (it relabels this box after a
// switch); worldCamera holds the world-bending object "CurvedWorld" when the track built one.
engine::GameObject* BuildSettingsBox(engine::Engine& engine, engine::GameObject* parent,
                                     engine::GameObject* languageList, engine::GameObject* worldCamera);

}  // namespace game
