#include "platform/anim/ClipEvents.h"

#include <cmath>

#include "platform/core/CallbackGuard.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"

namespace engine {

namespace {

// A frame this long is a stall; the cycles beyond this many are skipped rather than replayed.
constexpr int64_t kMaxCyclesPerAdvance = 64;

// Calls the event's method on each component of the target that binds it. A handler may destroy
// the target on the spot, so its life is checked before every step.
bool Send(const AnimationEvent& event, GameObject& target, const PlaybackGuard& guard) {
  Ref<GameObject> alive(&target);
  const auto& components = target.Components();
  for (size_t i = 0; alive && i < components.size(); ++i) {
    Component& component = *components[i];
    const MethodTable::Entry* entry = component.Methods().Find(event.method);
    if (!entry) continue;
    GuardedCall(CallbackKind::ClipEvent, &component, event.method, [&] { entry->call(component, event.arg); }, &target);
  }
  return guard.StillPlaying();
}

// Sends the events with lo < time <= hi (lo <= time when loClosed).
bool SendWindow(const std::vector<AnimationEvent>& events, double lo, bool loClosed, double hi, GameObject& target,
                const PlaybackGuard& guard) {
  for (const AnimationEvent& event : events) {
    double t = event.time;
    if (t > hi) break;
    if (t < lo || (t == lo && !loClosed)) continue;
    if (!Send(event, target, guard)) return false;
  }
  return true;
}

}  // namespace

bool FireClipEvents(const AnimationClip& clip, double from, double to, bool includeFrom, bool loop,
                    GameObject& target, const PlaybackGuard& guard) {
  const auto& events = clip.Events();
  if (events.empty() || to < from) return true;
  double length = clip.Length();
  if (!loop || length <= 0) return SendWindow(events, from, includeFrom, std::min(to, length), target, guard);

  auto first = static_cast<int64_t>(std::floor(from / length));
  auto last = static_cast<int64_t>(std::floor(to / length));
  if (last - first > kMaxCyclesPerAdvance) {
    Log::Warningf("clip %s on %s skipped %lld cycles of events in one frame", clip.Name().c_str(),
                  target.Path().c_str(), static_cast<long long>(last - first - kMaxCyclesPerAdvance));
    first = last - kMaxCyclesPerAdvance;
    from = static_cast<double>(first) * length;
    includeFrom = true;
  }
  for (int64_t cycle = first; cycle <= last; ++cycle) {
    double base = static_cast<double>(cycle) * length;
    bool firstCycle = cycle == first;
    double lo = firstCycle ? from - base : 0;
    double hi = std::min(to - base, length);
    if (!SendWindow(events, lo, firstCycle ? includeFrom : true, hi, target, guard)) return false;
  }
  return true;
}

}  // namespace engine
