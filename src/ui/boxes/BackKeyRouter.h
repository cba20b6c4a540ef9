#pragma once
// Hands each press of the back key to exactly one receiver: the box (or page) opened most recently
// among those still shown. A receiver opened during the frame of the press does not get it, so the
// press that opened a box never also closes it, and one press closes only the topmost box.
//
// Receivers say when they open and close (from OnEnable and OnDisable); the router keeps them in
// a fixed table, so neither the calls nor the per-frame question allocate.
#include <cstdint>

namespace engine {
class GameObject;
}

namespace game {

class BackKeyRouter {
 public:
  static constexpr int kMaxReceivers = 32;

  // The receiver is shown from now on and sits above every receiver opened before it.
  static void Opened(const engine::GameObject& receiver);
  // The receiver is no longer shown.
  static void Closed(const engine::GameObject& receiver);
  // True when the back key went down this frame, the receiver is the topmost shown one opened before
  // this frame, and no receiver took this press yet; the press is then used up.
  static bool TakeBackKey(const engine::GameObject& receiver);
  // Forgets every receiver (a new engine starts from an empty table).
  static void Clear();
};

}  // namespace game
