#pragma once
// The clip player: a set of named clips on one object, one playing at a time.
//
// Play(name) replaces the clip playing. Playing the clip that is already playing changes nothing
// (it keeps its time); a clip that has ended or was stopped starts again from its time, which ending
// and stopping rewind to 0. A once clip ends after length / speed seconds of scaled time and holds
// its last pose. A disabled player stands still and keeps its state.
#include <memory>
#include <string_view>
#include <vector>

#include "platform/anim/AnimationClip.h"
#include "platform/anim/ClipBinding.h"
#include "platform/core/Component.h"

namespace engine {

class AnimationSystem;

// The per-player settings of one clip.
class ClipState {
 public:
  const AnimationClip& Clip() const { return *clip_; }
  const std::string& Name() const { return clip_->Name(); }
  float Length() const { return clip_->Length(); }
  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  // Seconds into the clip, counted across the cycles of a looping clip.
  double Time() const { return time_; }
  void SetTime(double seconds) { time_ = seconds < 0 ? 0 : seconds; }
  WrapMode GetWrapMode() const { return wrapMode_; }
  void SetWrapMode(WrapMode mode) { wrapMode_ = mode; }

 private:
  friend class ClipPlayer;
  explicit ClipState(ClipHandle clip) : clip_(std::move(clip)), wrapMode_(clip_->DefaultWrapMode()) {}
  ClipHandle clip_;
  float speed_ = 1;
  double time_ = 0;
  WrapMode wrapMode_;
  bool fresh_ = false;  // started and not yet advanced: events at the start time still fire
  ClipBinding binding_;
};

class ClipPlayer final : public Component {
  ENGINE_COMPONENT(ClipPlayer)

 public:
  ClipPlayer() = default;
  ClipPlayer(const ClipPlayer& other);
  ~ClipPlayer() override;

  // Adds a clip, or returns the state of the clip already added under that name.
  ClipState* AddClip(ClipHandle clip);
  ClipState* GetState(std::string_view name);
  const ClipState* GetState(std::string_view name) const;
  size_t ClipCount() const { return states_.size(); }

  // False (with a log line) when no clip has the name.
  bool Play(std::string_view name);
  void Stop();
  bool IsPlaying() const { return playing_; }
  bool IsPlaying(std::string_view name) const;
  // The clip playing, or the last one played; null before any play.
  const ClipState* Current() const { return current_; }

  // Called by the AnimationSystem once per frame.
  void Advance(float dt);

  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class AnimationSystem;
  class Guard;
  ClipState* Find(std::string_view name) const;
  void EnsureBound(ClipState& state);

  std::vector<std::unique_ptr<ClipState>> states_;
  ClipState* current_ = nullptr;
  bool playing_ = false;
  uint32_t generation_ = 0;  // bumped by every play and stop, so event handlers can be noticed
  AnimationSystem* system_ = nullptr;
  int slot_ = -1;
};

}  // namespace engine
