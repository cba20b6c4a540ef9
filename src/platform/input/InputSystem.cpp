/*
 * Turns queued raw events into the touch and key state that the game reads during a frame.
 * Injected input is stamped with the frame it is due, and PollInput applies what is due in queue
 * order. An event can refuse to be applied, in which case it and the due events behind it wait for
 * the next poll, so that a quick press and release are both seen. Scripted gestures are laid out
 * over future frames, each starting after the one before has ended.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cstring>

#include "platform/core/Log.h"
#include "platform/input/Gamepads.h"

namespace engine::input {

InputSystem::InputSystem(int screenWidth, int screenHeight) : screenWidth_(screenWidth), screenHeight_(screenHeight) {
  typedText_.reserve(256);
  keyEvents_.reserve(64);
  queue_.reserve(64);
  deferred_.reserve(64);
  padKeys_.fill(kNoPadKey);
  // Key::Count means the scancode holds no key, which is what ApplyScancode tests before accepting
  // a press.
  scanKeys_.fill(Key::Count);
}

InputSystem::~InputSystem() = default;

void InputSystem::SetScreenSize(int width, int height) {
  if (width <= 0 || height <= 0) {
    engine::Log::Warningf("Input: ignoring screen size %d x %d", width, height);
    return;
  }
  screenWidth_ = width;
  screenHeight_ = height;
}

// The pointer leads into touches_, which PollInput compacts, so it should not be kept across
// polls.
const Touch* InputSystem::FindTouch(int id) const {
  for (int i = 0; i < touchCount_; ++i)
    if (touches_[i].id == id) return &touches_[i];
  return nullptr;
}

Touch* InputSystem::TouchById(int id) {
  for (int i = 0; i < touchCount_; ++i)
    if (touches_[i].id == id) return &touches_[i];
  return nullptr;
}

// Call once per frame: the down and up flags, key events, typed text and touch deltas describe
// just the time since the previous call.
void InputSystem::PollInput(engine::Engine&) {
  // Touches that ended last frame are gone; the rest hold still until an event says otherwise.
  int kept = 0;
  for (int i = 0; i < touchCount_; ++i) {
    if (touches_[i].phase == TouchPhase::Ended) continue;
    touches_[kept] = touches_[i];
    touches_[kept].phase = TouchPhase::Stationary;
    touches_[kept].deltaPosition = {0, 0};
    ++kept;
  }
  touchCount_ = kept;
  for (auto& key : keys_) key.down = key.up = false;
  keyEvents_.clear();
  typedText_.clear();
  navMoveCount_ = 0;
  // Pads are polled before the queue is walked, so events this adds for the current frame are
  // still handled below.
  if (gamepads_) gamepads_->Poll(*this);

  deferred_.clear();
  bool blocked = false;
  // Index loop: applying a key may queue the events of its gesture, which can reallocate the queue.
  for (size_t i = 0; i < queue_.size(); ++i) {
    // Taken by copy, because a reference would dangle if the queue grew during Apply.
    const RawEvent event = queue_[i];
    // An event for a later frame is kept without blocking, so live input queued behind a scripted
    // gesture still gets through.
    const bool due = event.frame <= pollIndex_;
    if (due && !blocked && Apply(event)) continue;
    if (due) blocked = true;  // keep the order: nothing queued after a waiting event overtakes it
    deferred_.push_back(event);
  }
  queue_.swap(deferred_);
  // A gesture already under way is carried on even after keyGestures_ is switched off.
  if (keyGestures_ || gestureKey_ != Key::Count) AdvanceKeyGesture();
  // Raised last, so input stamped with pollIndex_ between two polls is due at the next one.
  ++pollIndex_;
}

// Counts presses rather than asking whether the key is down: press, release, press within one
// frame gives 2.
int InputSystem::KeyPresses(Key key) const {
  int presses = 0;
  for (const KeyEvent& event : keyEvents_) presses += event.key == key && event.down;
  return presses;
}

// Returns false to ask for another try next poll. Events that are ignored return true, otherwise
// they would hold up the queue for good.
bool InputSystem::Apply(const RawEvent& event) {
  switch (event.kind) {
    case EventKind::TouchDown: {
      if (Touch* touch = TouchById(event.id)) {
        if (touch->phase == TouchPhase::Ended) return false;  // a new press after a release: next frame
        // A second down for a live touch is treated as a move.
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        return true;
      }
      if (touchCount_ == kMaxTouches) {
        engine::Log::Warningf("Input: more than %d touches at once; touch %d ignored", kMaxTouches, event.id);
        return true;
      }
      if (event.id != kPadPressTouchId) lastDevice_ = InputDevice::Touch;
      Touch& touch = touches_[touchCount_++];
      touch.id = event.id;
      touch.phase = TouchPhase::Began;
      touch.position = touch.startPosition = event.position;
      touch.deltaPosition = {0, 0};
      return true;
    }
    case EventKind::TouchMove: {
      Touch* touch = TouchById(event.id);
      if (!touch || touch->phase == TouchPhase::Ended) return true;
      // Deltas add up over the frame: moves from 10 to 14 and then to 20 leave a delta of 10.
      touch->deltaPosition += event.position - touch->position;
      touch->position = event.position;
      // Began is kept even if the finger moves in the same frame, so readers do not miss the
      // start.
      if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
      return true;
    }
    // If down and up arrive together at poll 5, the touch is Began at 5, Ended at 6 and removed at
    // 7.
    case EventKind::TouchUp: {
      Touch* touch = TouchById(event.id);
      if (!touch) return true;
      if (touch->phase == TouchPhase::Began) return false;  // readers must see the press first
      if (touch->phase == TouchPhase::Ended) return true;
      touch->deltaPosition += event.position - touch->position;
      touch->position = event.position;
      touch->phase = TouchPhase::Ended;
      return true;
    }
    case EventKind::KeyDown:
      if (event.scancode != kNoScancode) {
        ApplyScancode(event.scancode, true);
        return true;
      }
      lastDevice_ = InputDevice::Keyboard;
      PressKeyState(event.key);
      return true;
    case EventKind::KeyUp:
      if (event.scancode != kNoScancode)
        ApplyScancode(event.scancode, false);
      else
        ReleaseKeyState(event.key);
      return true;
    case EventKind::PadDown:
    case EventKind::PadUp: ApplyPad(event.pad, event.kind == EventKind::PadDown); return true;
    case EventKind::Text:
      typedText_.append(event.text, strnlen(event.text, sizeof(event.text)));
      return true;
  }
  return true;
}

void InputSystem::PressKeyState(Key key) {
  KeyState& state = keys_[Index(key)];
  if (state.held) return;  // auto-repeat, or the same key held by another device
  state.held = state.down = true;
  keyEvents_.push_back({key, true});
  if (keyGestures_) StartKeyGesture(key);
}

// A tap within one frame leaves down and up both true with held false, so readers of held alone
// would miss it.
void InputSystem::ReleaseKeyState(Key key) {
  KeyState& state = keys_[Index(key)];
  if (!state.held) return;
  state.held = false;
  state.up = true;
  keyEvents_.push_back({key, false});
}

// The first frame free for scripted input. A Tap at poll 10 uses frames 10 and 11 and moves
// scriptEnd_ to 12, where the next one begins.
int64_t InputSystem::ScriptStart() const { return std::max(pollIndex_, scriptEnd_); }

void InputSystem::EndScript(int64_t lastFrame) { scriptEnd_ = std::max(scriptEnd_, lastFrame + 1); }

// Waits for running scripts but does not extend them, so successive calls can share a frame.
void InputSystem::InjectTouch(TouchPhase phase, float x, float y, int id) {
  RawEvent event{};
  event.kind = phase == TouchPhase::Began   ? EventKind::TouchDown
               : phase == TouchPhase::Ended ? EventKind::TouchUp
                                            : EventKind::TouchMove;
  event.id = id;
  event.position = {x, y};
  event.frame = ScriptStart();
  Queue(event);
}

void InputSystem::Tap(float x, float y, int id) {
  const int64_t start = ScriptStart();
  RawEvent down{};
  down.kind = EventKind::TouchDown;
  down.id = id;
  down.position = {x, y};
  down.frame = start;
  RawEvent up = down;
  up.kind = EventKind::TouchUp;
  up.frame = start + 1;
  Queue(down);
  Queue(up);
  EndScript(up.frame);
}

// With 4 frames starting at 10, the press is at 10, the moves at 11 to 14 cover a quarter of the
// way each, the release is at 15 and the next script may start at 16.
void InputSystem::Swipe(engine::Vector2 from, engine::Vector2 to, int frames, int id) {
  if (frames < 1) frames = 1;
  const int64_t start = ScriptStart();
  RawEvent event{};
  event.kind = EventKind::TouchDown;
  event.id = id;
  event.position = from;
  event.frame = start;
  Queue(event);
  event.kind = EventKind::TouchMove;
  for (int step = 1; step <= frames; ++step) {
    const float t = static_cast<float>(step) / static_cast<float>(frames);
    event.position = from + (to - from) * t;
    event.frame = start + step;
    Queue(event);
  }
  event.kind = EventKind::TouchUp;
  event.position = to;
  event.frame = start + frames + 1;
  Queue(event);
  EndScript(event.frame);
}

void InputSystem::PressKey(Key key) {
  if (key == Key::Count) return;
  const int64_t start = ScriptStart();
  RawEvent event{};
  event.kind = EventKind::KeyDown;
  event.key = key;
  event.frame = start;
  Queue(event);
  event.kind = EventKind::KeyUp;
  event.frame = start + 1;
  Queue(event);
  EndScript(event.frame);
}

void InputSystem::InjectKey(Key key, bool down) {
  if (key == Key::Count) return;
  RawEvent event{};
  event.kind = down ? EventKind::KeyDown : EventKind::KeyUp;
  event.key = key;
  event.frame = ScriptStart();
  Queue(event);
}

void InputSystem::TypeText(std::string_view utf8) {
  // Split into pieces that fit one event, never inside a UTF-8 sequence.
  while (!utf8.empty()) {
    // One byte is left over so the zeroed buffer still ends the text. If the cut would fall before
    // a continuation byte, it moves back to the start of that character.
    size_t length = std::min(utf8.size(), sizeof(RawEvent::text) - 1);
    while (length < utf8.size() && length > 0 && (static_cast<unsigned char>(utf8[length]) & 0xC0) == 0x80) --length;
    // Malformed text made of nothing but continuation bytes would shrink the piece to zero and
    // loop forever, so it is cut at full size.
    if (length == 0) length = std::min(utf8.size(), sizeof(RawEvent::text) - 1);
    RawEvent event{};
    event.kind = EventKind::Text;
    event.frame = ScriptStart();
    std::memcpy(event.text, utf8.data(), length);
    Queue(event);
    utf8.remove_prefix(length);
  }
}

// Drops waiting input, then queues releases for what is still held. They go through the queue so
// that readers see a normal Ended or up at the next poll.
void InputSystem::ReleaseAll() {
  queue_.clear();
  // A physical release that arrives later finds no key recorded and does nothing.
  scanKeys_.fill(Key::Count);
  pendingCount_ = 0;
  gestureKey_ = Key::Count;
  scriptEnd_ = pollIndex_;
  mouseHeld_ = false;
  for (int i = 0; i < touchCount_; ++i) {
    RawEvent event{};
    event.kind = EventKind::TouchUp;
    event.id = touches_[i].id;
    event.position = touches_[i].position;
    event.frame = pollIndex_;
    Queue(event);
  }
  for (size_t b = 0; b < padHeld_.size(); ++b) {
    if (!padHeld_[b]) continue;
    RawEvent event{};
    event.kind = EventKind::PadUp;
    event.pad = static_cast<PadButton>(b);
    event.frame = pollIndex_;
    Queue(event);
  }
  // These events carry a Key and no scancode, so they reach ReleaseKeyState directly; a key
  // already let go by then is ignored there.
  for (size_t k = 0; k < keys_.size(); ++k) {
    if (!keys_[k].held) continue;
    RawEvent event{};
    event.kind = EventKind::KeyUp;
    event.key = static_cast<Key>(k);
    event.frame = pollIndex_;
    Queue(event);
  }
}

}  // namespace engine::input
