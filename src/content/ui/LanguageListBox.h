#pragma once
// The language list box: a dimmed full-screen box with a panel, its title and a scrolling list
// whose template row ("Item": flag "Avatar", native name "Name", a ButtonLanguage) the box copies
// once per language each time it opens. Built hidden; the settings box opens it ("TriOpen", then
// MessageListLanguage::StartShowMessage) and sets its settingBox and pauseBox.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

engine::GameObject* BuildLanguageListBox(engine::Engine& engine, engine::GameObject* parent);

}  // namespace game
