#pragma once
// Scenes by name. A scene is built by a function that creates its objects; loading replaces every
// root that is not kept across loads. Loads finish at the end of a later frame, never mid-frame.
#include <functional>
#include <map>
#include <memory>
#include <string>

namespace engine {

class Engine;

struct SceneLoad {
  std::string name;
  float progress = 0;
  bool isDone = false;
};

class SceneManager {
 public:
  using Builder = std::function<void(Engine&)>;
  void Register(std::string name, Builder builder);
  bool Has(const std::string& name) const { return builders_.count(name) > 0; }
  // Starts an asynchronous load; an unknown name logs an error and returns nothing.
  std::shared_ptr<SceneLoad> LoadAsync(const std::string& name);
  const std::string& ActiveScene() const { return active_; }

 private:
  friend class Engine;
  // Called by the engine at the end of a frame.
  void FinishPendingLoad(Engine& engine);

  std::map<std::string, Builder> builders_;
  std::shared_ptr<SceneLoad> pending_;
  std::string active_;
};

}  // namespace engine
