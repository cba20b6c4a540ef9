#pragma once
// A coin being pulled by a magnet: it leaves its segment, flies a fixed step per physics step
// towards the magnet and, when it arrives, counts as a coin picked up.
//
// The component stays on a coin between pulls, disabled, so that pulls allocate nothing during a
// run: whether a coin is being pulled is IsPulledByMagnet, not whether it carries the component.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "state/Modules.h"

namespace engine {
class Collider;
}

namespace game {

class MoveToMagnet final : public engine::Component {
  ENGINE_COMPONENT(MoveToMagnet)
 public:
  ObjectRef myMagnet;     // the target
  float speedMove = 0.1f;  // units per physics step
  float radiusEnd = 0.1f;  // catch distance
  ObjectRef oldParent;    // the coin's parent before the pull

  static void BindMethods(engine::MethodTable& table) { table.Bind<&MoveToMagnet::DestroyMe>("DestroyMe"); }
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(myMagnet, oldParent); }

  // Starts pulling the coin towards the target (the component is added on a coin's first pull).
  static void StartPull(engine::GameObject& coin, engine::GameObject& target, float speedMove, float radiusEnd);

  void FixedUpdate() override;
  // Ends the pull: the coin goes back to its parent where it was, its collider on, reset and hidden.
  void DestroyMe();
  // Ends every pull under way (the run is over and the menu lays the track again): a coin still in
  // flight would otherwise go back and hide in a segment after the reset has shown it again.
  static void EndAllPulls();

 private:
  void Begin();
  void Catch();

  // Where the coin sat in its parent, so that a later lay of its segment finds it as authored.
  engine::Vector3 originLocalPosition_{0, 0, 0};
  engine::Quaternion originLocalRotation_{1, 0, 0, 0};
  engine::Ref<engine::Collider> collider_;
  // The frame the pull began: a coin pulled before (whose component is already started) waits for
  // the next frame as a first pull does, so a pooled coin moves as a fresh one.
  int64_t begunFrame_ = -1;
};

// Whether a magnet pulls the coin now.
bool IsPulledByMagnet(const engine::GameObject& coin);

}  // namespace game
