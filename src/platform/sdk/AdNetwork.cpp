/*
 * Carries advert notices from the thread that raises them to a handler on the thread that calls
 * Pump. An advert owns its handler slot while the queue holds it only weakly, so dropping or
 * replacing the slot also silences notices already queued.
 */
#include "platform/sdk/AdNetwork.h"

namespace engine::sdk {

const char* AdNoticeName(AdNotice notice) {
  switch (notice) {
    case AdNotice::loaded: return "loaded";
    case AdNotice::failedToLoad: return "failed to load";
    case AdNotice::opened: return "opened";
    case AdNotice::started: return "started";
    case AdNotice::rewarded: return "rewarded";
    case AdNotice::closed: return "closed";
    case AdNotice::leftApplication: return "left the application";
  }
  return "unknown";
}

void AdNoticeQueue::Post(const Slot& slot, AdNotice notice, std::string message) {
  if (!slot) return;
  std::lock_guard lock(mutex_);
  entries_.push_back({slot, notice, std::move(message)});
}

void AdNoticeQueue::Pump() {
  // Notices a handler causes (a loaded advert shown at once) are handed over in the same pump;
  // the bound keeps a network that answers every notice with another from holding the frame.
  for (int round = 0; round < 16; ++round) {
    {
      // The lock covers only the swap. Handlers run without it, so they can Post again without a
      // deadlock.
      std::lock_guard lock(mutex_);
      if (entries_.empty()) return;
      delivering_.swap(entries_);
    }
    // Locking the slot keeps a handler alive through its own call, even if that call destroys its
    // advert.
    for (Entry& entry : delivering_)
      if (Slot slot = entry.slot.lock(); slot && *slot) (*slot)(entry.notice, entry.message);
    delivering_.clear();
  }
}

void AdUnit::Destroy() {
  // Goes first, so a notice raised by Release finds no slot and is dropped.
  slot_.reset();
  Release();
}

void AdUnit::Notify(AdNotice notice, std::string message) { queue_.Post(slot_, notice, std::move(message)); }

namespace {
// The queue is held by reference, so it must live as long as any slot does.
std::function<void(AdNotice)> MakeNotifier(AdNoticeQueue& queue, const AdNoticeQueue::Slot& slot) {
  std::weak_ptr<AdNoticeHandler> weak = slot;
  return [&queue, weak](AdNotice notice) {
    if (AdNoticeQueue::Slot live = weak.lock()) queue.Post(live, notice);
  };
}
}  // namespace

std::function<void(AdNotice)> AdUnit::Notifier() const { return MakeNotifier(queue_, slot_); }
std::function<void(AdNotice)> RewardedVideo::Notifier() const { return MakeNotifier(queue_, slot_); }

void RewardedVideo::Notify(AdNotice notice, std::string message) { queue_.Post(slot_, notice, std::move(message)); }

}  // namespace engine::sdk
