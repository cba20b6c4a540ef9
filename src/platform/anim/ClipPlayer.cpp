/*
 * Plays one named clip at a time by moving its playhead, posing the object tree and then firing
 * the events passed. AddClip on an enabled player, Play and OnEnable see to it that a clip is
 * bound before Advance samples it. Event handlers run inside Advance and may stop, replace or
 * destroy the player, so Play, Stop and a natural end bump a generation that Guard compares after
 * an event.
 */
#include "platform/anim/ClipPlayer.h"

#include <cmath>

#include "platform/anim/AnimationSystem.h"
#include "platform/anim/ClipEvents.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

// Holds a Ref rather than a plain pointer, so the check still works after a handler has destroyed
// the player.
class ClipPlayer::Guard final : public PlaybackGuard {
 public:
  explicit Guard(ClipPlayer& player) : self_(&player), generation_(player.generation_) {}
  bool StillPlaying() const override {
    const ClipPlayer* player = self_.Get();
    return player && player->IsActiveAndEnabled() && player->generation_ == generation_;
  }

 private:
  Ref<ClipPlayer> self_;
  uint32_t generation_;
};

// Clips, speeds and wrap modes are copied. The copy starts stopped, at time 0 and unbound, so it
// resolves tracks against its own tree.
ClipPlayer::ClipPlayer(const ClipPlayer& other) : Component(other) {
  states_.reserve(other.states_.size());
  for (const auto& state : other.states_) {
    auto copy = std::unique_ptr<ClipState>(new ClipState(state->clip_));
    copy->speed_ = state->speed_;
    copy->wrapMode_ = state->wrapMode_;
    states_.push_back(std::move(copy));
  }
}

ClipPlayer::~ClipPlayer() {
  if (system_) system_->Remove(*this);
}

ClipState* ClipPlayer::AddClip(ClipHandle clip) {
  if (!clip) {
    Log::Error("ClipPlayer.AddClip was given no clip");
    return nullptr;
  }
  // The name is the key: a different clip under a name already taken is dropped.
  if (ClipState* existing = Find(clip->Name())) return existing;
  states_.push_back(std::unique_ptr<ClipState>(new ClipState(std::move(clip))));
  ClipState* state = states_.back().get();
  if (IsActiveAndEnabled()) EnsureBound(*state);
  return state;
}

ClipState* ClipPlayer::Find(std::string_view name) const {
  for (const auto& state : states_)
    if (state->Name() == name) return state.get();
  return nullptr;
}

ClipState* ClipPlayer::GetState(std::string_view name) { return Find(name); }
const ClipState* ClipPlayer::GetState(std::string_view name) const { return Find(name); }

void ClipPlayer::EnsureBound(ClipState& state) {
  if (!state.binding_.IsBoundTo(*state.clip_) || !state.binding_.TargetsAlive()) state.binding_.Bind(*state.clip_, Owner());
}

bool ClipPlayer::Play(std::string_view name) {
  ClipState* state = Find(name);
  if (!state) {
    Log::Warningf("ClipPlayer on %s has no clip %.*s", Owner().Path().c_str(), static_cast<int>(name.size()),
                  name.data());
    return false;
  }
  if (playing_ && current_ == state) return true;
  if (current_ && current_ != state) current_->time_ = 0;
  current_ = state;
  playing_ = true;
  state->fresh_ = true;
  ++generation_;
  EnsureBound(*state);
  return true;
}

void ClipPlayer::Stop() {
  if (current_) current_->time_ = 0;
  playing_ = false;
  ++generation_;
}

bool ClipPlayer::IsPlaying(std::string_view name) const { return playing_ && current_ && current_->Name() == name; }

void ClipPlayer::Advance(float dt) {
  if (!playing_ || !current_) return;
  ClipState& state = *current_;
  const double length = state.Length();
  const bool loop = state.wrapMode_ == WrapMode::Loop;
  const double from = state.time_;
  double to = from + static_cast<double>(dt) * state.speed_;
  bool ended = false;
  // A 2 second once clip at 1.9 with a step of 0.2 reaches 2.1, is held at 2 and ends.
  if (!loop && (to >= length || to < 0)) {
    to = to < 0 ? 0 : length;
    ended = true;
  }
  if (loop && to < 0) to = length > 0 ? length + std::fmod(to, length) : 0;  // playing backwards wraps too
  // Looping time grows across cycles and is reduced just for sampling: 4.5 in a 2 second clip
  // samples at 0.5. It is stored before handlers run, so a SetTime they make is not overwritten.
  state.time_ = to;
  double sampleTime = loop && length > 0 ? std::fmod(to, length) : to;
  state.binding_.Sample(static_cast<float>(sampleTime));

  bool includeFrom = state.fresh_;
  // Cleared before events fire, so a handler that restarts this clip can set it again.
  state.fresh_ = false;
  if (to >= from && !state.Clip().Events().empty()) {
    ClipHandle keepAlive = state.clip_;  // a handler may destroy this player and its clips
    Guard guard(*this);
    // On false the player and its state may already be gone, so no member may be touched after
    // this.
    if (!FireClipEvents(*keepAlive, from, to, includeFrom, loop, Owner(), guard)) return;
  }
  // A handler that rewound the clip and played it again wants it to go on.
  if (ended && state.time_ == to) {
    playing_ = false;
    state.time_ = 0;
    ++generation_;
  }
}

void ClipPlayer::OnEnable() {
  // Targets may have been destroyed while the player was disabled, so each binding is checked
  // again.
  for (auto& state : states_) EnsureBound(*state);
  if (!system_) {
    if (AnimationSystem* system = AnimationSystem::Find()) system->Add(*this);
    else Log::Warningf("ClipPlayer on %s: the engine has no AnimationSystem; clips will not advance",
                       Owner().Path().c_str());
  }
}

void ClipPlayer::OnDisable() {
  if (system_) system_->Remove(*this);
}

}  // namespace engine
