#pragma once
// An engine service plugged into the frame: physics, animation, rendering, sound, input.
// Each hook runs at its fixed place in Engine::Step.

namespace engine {

class Engine;

class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual const char* Name() const = 0;
  // Start of the frame: read devices and queue input and pointer events.
  virtual void PollInput(Engine&) {}
  // Once per physics step, after the per-step hooks: simulate and deliver contacts.
  virtual void PhysicsStep(Engine&, float) {}
  // After the delayed calls and routines: clip players, animators and their events.
  virtual void Animate(Engine&, float) {}
  // After the late per-frame hooks.
  virtual void Render(Engine&) {}
  virtual void Sound(Engine&) {}
  // After the deferred destroys of the frame.
  virtual void EndFrame(Engine&) {}
  // Whether the system also runs in a held frame (Engine::Hold): the window, input, interface and
  // drawing, so a held game still shows and answers its own controls.
  virtual bool RunsWhileHeld() const { return false; }
};

}  // namespace engine
