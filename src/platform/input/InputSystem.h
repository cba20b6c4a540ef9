#pragma once
// The input service: touches with phases, the few keys the game reads, typed text for input
// fields, and an injection API for tests. Raw events (SDL through the window's sink, or injected)
// queue up and are turned into this frame's state at PollInput, the first thing of a frame.
//
// A touch's press and its release never land in the same frame: when a touch would both begin and
// end in one frame, the end (and everything queued after it) waits for the next frame, so every
// reader sees Began and then Ended.
//
// Keys are events, not a sampled state: every press and release of a frame is kept, in order, in
// KeyEvents(), however short the press (a tap and its release may arrive within one frame, as
// from a fast typist or key repeat). GetKeyDown and GetKeyUp say whether the frame had any.
//
// On desktops the keys also drive the same gestures as the touch screen (key gestures, on by
// default): arrows or WASD make a swipe from the screen centre, Space a double tap and Enter a tap
// at the centre. They arrive as a touch of their own id, exactly like a finger would, one step a
// frame; the gestures of presses that come faster wait their turn, so none is lost.
//
// Game controllers (once EnableGamepads is called) feed the same keys: D-pad and stick swipe, A
// jumps (up), B rolls (down), X is the double tap, Back is the back key and Start the key the game
// gives it (the back key, which pauses a run, or Enter, which starts one). While the game
// says the player is in menus (SetMenuNavigation), the D-pad walks the interface's focus instead and
// A presses the focused button (NavigationMoves, read by the interface system).
//
// Where its methods live:
//   InputSystem.cpp         Touches, pointer and key events of each frame, and the back key
//   KeyGestures.cpp         The desktop keys acting as touch gestures, so the game's one gesture …
//   PadInput.cpp            Pad buttons as keys or as steps of the interface's focus
//   BoundKeys.cpp           Physical keys through the player's bindings, and press-to-assign
//   SdlInputTranslator.cpp  The one place that knows SDL's events (Gamepads.cpp its controllers)
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/EngineSystem.h"
#include "platform/input/Bindings.h"
#include "platform/input/InputTypes.h"

union SDL_Event;

namespace engine::input {

class Gamepads;

class InputSystem : public engine::EngineSystem {
 public:
  static constexpr int kMaxTouches = 10;

  explicit InputSystem(int screenWidth = 480, int screenHeight = 800);
  ~InputSystem() override;
  const char* Name() const override { return "Input"; }
  void PollInput(engine::Engine& engine) override;
  bool RunsWhileHeld() const override { return true; }

  // ---- this frame ----
  std::span<const Touch> Touches() const { return {touches_.data(), static_cast<size_t>(touchCount_)}; }
  int TouchCount() const { return touchCount_; }
  // The touch with that id this frame, or null.
  const Touch* FindTouch(int id) const;
  bool GetKeyDown(Key key) const { return keys_[Index(key)].down; }  // went down this frame
  bool GetKey(Key key) const { return keys_[Index(key)].held; }      // is held
  bool GetKeyUp(Key key) const { return keys_[Index(key)].up; }      // went up this frame
  // Every press and release of this frame, in the order they came.
  std::span<const KeyEvent> KeyEvents() const { return keyEvents_; }
  // How many times the key went down this frame.
  int KeyPresses(Key key) const;
  bool BackKeyDown() const { return GetKeyDown(Key::Escape); }
  // Takes this frame's press of the key away from whatever reads keys after now (a playback keeps
  // its viewer's back key from the game it shows).
  void ConsumeKeyDown(Key key) { keys_[Index(key)].down = false; }
  // UTF-8 text typed this frame (for a focused input field).
  std::string_view TypedText() const { return typedText_; }
  int64_t FrameIndex() const { return pollIndex_; }

  // The device of the newest press (touch, key or pad button).
  InputDevice LastDevice() const { return lastDevice_; }
  // The pad's steps through the interface this frame (only while menu navigation is on).
  std::span<const NavMove> NavigationMoves() const { return {navMoves_.data(), navMoveCount_}; }
  bool PadButtonHeld(PadButton button) const { return padHeld_[PadIndex(button)]; }

  // ---- keys a player can change ----
  const Bindings& GetBindings() const { return bindings_; }
  // Takes effect for the next press; keys held now let go of what they pressed.
  void SetBindings(const Bindings& bindings) { bindings_ = bindings; }
  // The next key or pad button pressed is not played but kept for TakeCapture (press-to-assign).
  void BeginCapture();
  void CancelCapture() { capturing_ = false; captured_ = {}; }
  bool Capturing() const { return capturing_; }
  struct Capture {
    bool pad = false;
    int scancode = kNoScancode;
    PadButton button = PadButton::Count;
  };
  // The press caught since BeginCapture, once; false while none came.
  bool TakeCapture(Capture& out);

  // ---- game controllers ----
  // Starts reading game controllers (false when SDL's controller layer is missing here).
  // mappingsFile: extra controller mappings, may be empty.
  bool EnableGamepads(const std::string& mappingsFile = {});
  int GamepadsConnected() const;
  // In menus the D-pad moves the interface's focus; in a run it swipes. Takes effect at the next press.
  void SetMenuNavigation(bool on) { menuNavigation_ = on; }
  bool MenuNavigation() const { return menuNavigation_; }
  // The key the pad's Start stands for: the back key (pause) by default, Enter where it starts a run.
  void SetPadStartKey(Key key) { padStartKey_ = key; }

  int ScreenWidth() const { return screenWidth_; }
  int ScreenHeight() const { return screenHeight_; }
  void SetScreenSize(int width, int height);
  // Drawable pixels per window point (a high-density screen has 2): mouse positions come in points
  // and are scaled to the pixels the interface is laid out in.
  void SetPointerScale(float x, float y) { pointerScale_ = {x > 0 ? x : 1, y > 0 ? y : 1}; }

  // ---- raw feeds ----
  // One SDL event from the window; translated in SdlInputTranslator.cpp.
  void HandleSdlEvent(const SDL_Event& event);
  // A sink for Window::SetEventSink.
  std::function<void(const SDL_Event&)> SdlSink();

  // ---- injection (tests, the autoplay bot) ----
  // One raw touch event, applied at the next poll (after anything already scripted).
  void InjectTouch(TouchPhase phase, float x, float y, int id = kMouseTouchId);
  // Press at (x, y) on the next frame, release on the frame after.
  void Tap(float x, float y, int id = kMouseTouchId);
  // Press at from, move in `frames` equal steps to `to` (one per frame), release at `to` the frame after.
  void Swipe(engine::Vector2 from, engine::Vector2 to, int frames, int id = kMouseTouchId);
  // Key down on the next frame, up on the frame after.
  void PressKey(Key key);
  void InjectKey(Key key, bool down);
  // A physical key by its scancode, read through the bindings, as the keyboard sends it.
  void InjectScancode(int scancode, bool down);
  // A pad button going down or up, applied at the next poll (the pads themselves come this way).
  void InjectPadButton(PadButton button, bool down);
  void TypeText(std::string_view utf8);
  // Drops every queued event and releases every touch and key at the next poll.
  void ReleaseAll();

  void SetKeyGestures(bool enabled) { keyGestures_ = enabled; }
  bool KeyGestures() const { return keyGestures_; }

 private:
  enum class EventKind : uint8_t { TouchDown, TouchMove, TouchUp, KeyDown, KeyUp, PadDown, PadUp, Text };
  struct RawEvent {
    EventKind kind;
    Key key = Key::Count;
    PadButton pad = PadButton::Count;
    int scancode = kNoScancode;  // a physical key, resolved through the bindings when applied
    int id = 0;
    engine::Vector2 position{0, 0};
    int64_t frame = 0;  // the poll that may apply it
    char text[32] = {};
  };
  struct KeyState {
    bool held = false, down = false, up = false;
  };

  static size_t Index(Key key) { return static_cast<size_t>(key); }
  static size_t PadIndex(PadButton button) { return static_cast<size_t>(button); }
  static constexpr Key kNoPadKey = Key::Count;
  void PressKeyState(Key key);
  void ReleaseKeyState(Key key);
  void ApplyPad(PadButton button, bool down);
  void ApplyScancode(int scancode, bool down);
  static Key FixedKeyOf(int scancode);
  void Queue(const RawEvent& event) { queue_.push_back(event); }
  int64_t ScriptStart() const;
  void EndScript(int64_t lastFrame);
  // Applies one event; false when it must wait for the next frame.
  bool Apply(const RawEvent& event);
  Touch* TouchById(int id);
  // Queues the gesture of a pressed key; AdvanceKeyGesture plays one step of the queue a frame.
  void StartKeyGesture(Key key);
  void AdvanceKeyGesture();

  int screenWidth_, screenHeight_;
  std::array<Touch, kMaxTouches> touches_{};
  int touchCount_ = 0;
  std::array<bool, kMaxTouches> touchChanged_{};
  std::array<KeyState, static_cast<size_t>(Key::Count)> keys_{};
  std::array<bool, static_cast<size_t>(Key::Count)> keyChanged_{};
  std::vector<KeyEvent> keyEvents_;
  static constexpr size_t kMaxPendingGestures = 32;
  std::array<Key, kMaxPendingGestures> pendingGestures_{};  // ring of keys whose gesture waits
  size_t pendingFirst_ = 0, pendingCount_ = 0;
  Key gestureKey_ = Key::Count;  // the gesture being played, Count when none
  int gestureStep_ = 0;
  std::string typedText_;
  std::vector<RawEvent> queue_;
  std::vector<RawEvent> deferred_;  // scratch of the poll, kept for its capacity
  int64_t pollIndex_ = 0;           // polls done so far; the next poll applies frame == pollIndex_
  int64_t scriptEnd_ = 0;           // first frame free of scripted gestures
  bool keyGestures_ = true;
  bool mouseHeld_ = false;
  engine::Vector2 pointerScale_{1, 1};
  std::unique_ptr<Gamepads> gamepads_;
  // The key each held pad button pressed (kNoPadKey: not held, or held as a focus step), so its
  // release lets go of that same key even when the menus came or went in between.
  std::array<Key, static_cast<size_t>(PadButton::Count)> padKeys_{};
  std::array<bool, static_cast<size_t>(PadButton::Count)> padHeld_{};
  static constexpr size_t kMaxNavMoves = 16;
  std::array<NavMove, kMaxNavMoves> navMoves_{};
  size_t navMoveCount_ = 0;
  Bindings bindings_ = Bindings::Defaults();
  // The key each held physical key pressed, so a change of bindings never leaves a key stuck.
  std::array<Key, kScancodeCount> scanKeys_{};
  bool capturing_ = false;
  Capture captured_{};
  bool menuNavigation_ = false;
  Key padStartKey_ = Key::Escape;
  InputDevice lastDevice_ = InputDevice::Touch;
};

}  // namespace engine::input
