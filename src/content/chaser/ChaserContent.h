#pragma once
// The chaser template and the main camera's follower with its menu animation.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

// Builds the chaser template "Chaser" (the guard and his dog, their clips and the EnemyController
// with its depths) under engine.TemplateRoot(). Building again in the same engine changes nothing.
void BuildChaserContent(engine::Engine& engine);

// The chaser template (built on first use); the main page keeps it as its chaser template and reads
// its aniRun, aniIdleStart and pointX.
engine::GameObject* ChaserTemplate(engine::Engine& engine);

// A live, active copy of the chaser under parent (the roots when null), at the parent's origin.
engine::GameObject* BuildChaser(engine::Engine& engine, engine::GameObject* parent);

// Puts the CameraController on the main camera's object with its start pose and follow time, and the
// camera's menu animation: the state machine whose state "CameraMenuRun" is reached after "TriPlay"
// ("TriReset" goes back to the menu view). Attaching again keeps the components already there.
void AttachCameraController(engine::Engine& engine, engine::GameObject* mainCamera);

}  // namespace game
