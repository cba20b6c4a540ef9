#pragma once
// Whether the game's window has the keyboard focus, with listeners told of each change (the sound
// layer pauses while the window is in the background). Listeners run on the main thread; one that
// throws is logged and the others still run.
#include <functional>
#include <vector>

namespace engine::render {

class FocusState {
 public:
  using Listener = std::function<void(bool hasFocus)>;

  bool HasFocus() const { return hasFocus_; }
  // Returns an id for RemoveListener.
  int AddListener(Listener listener);
  void RemoveListener(int id);
  // Tells the listeners when the value changes; the same value again is not news.
  void Set(bool hasFocus);

 private:
  struct Entry {
    int id;
    Listener listener;
  };
  bool hasFocus_ = true;  // a game starts in front
  int nextId_ = 1;
  std::vector<Entry> listeners_;
};

}  // namespace engine::render
