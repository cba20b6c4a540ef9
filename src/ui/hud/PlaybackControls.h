#pragma once
// The bar over a replay being watched: pause and resume, the four speeds, how far the run has
// played, and at the end a panel saying so with a button to leave. Keys: Space pauses or resumes,
// 1 to 4 pick 0.5x, 1x, 2x and 4x. The session reads what was chosen each display frame; the game's
// own frames stay 1/60 s, and a speed only changes how many of them a display frame steps.
#include <array>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace engine::input {
class InputSystem;
}

namespace game {

inline constexpr std::array<double, 4> kPlaybackSpeeds{0.5, 1, 2, 4};
inline constexpr const char* kPlaybackControlsName = "PlaybackControls";

class PlaybackControls final : public engine::Component {
  ENGINE_COMPONENT(PlaybackControls)
 public:
  engine::Ref<engine::GameObject> barFill;   // stretched from the left as far as the run has played
  engine::Ref<engine::GameObject> endPanel;  // shown once the playback has ended
  engine::Ref<engine::GameObject> iconPause, iconResume;
  engine::Ref<engine::ui::Image> faceSpeedHalf, faceSpeed1, faceSpeed2, faceSpeed4;
  engine::Ref<engine::ui::Text> textTitle, textFinished, textLeave;
  // What the leave button says: back to the menu (watched from the game) or close (the program).
  bool leaveToMenu = false;

  void ClickPause();
  void ClickSpeedHalf() { SetSpeed(0); }
  void ClickSpeed1() { SetSpeed(1); }
  void ClickSpeed2() { SetSpeed(2); }
  void ClickSpeed4() { SetSpeed(3); }
  void ClickLeave() { leaveAsked_ = true; }
  void UpdateLanguages();

  // The keys pressed in the frame just run.
  void ReadKeys(const engine::input::InputSystem& input);
  // Shows progress (0 to 1) and, once finished, the end panel.
  void Show(float progress, bool finished);

  bool Paused() const { return paused_; }
  double Speed() const { return kPlaybackSpeeds[speed_]; }
  bool LeaveAsked() const { return leaveAsked_; }

  void Start() override;

  static void BindMethods(engine::MethodTable& t) {
    t.Bind<&PlaybackControls::ClickPause>("ClickPause");
    t.Bind<&PlaybackControls::ClickSpeedHalf>("ClickSpeedHalf");
    t.Bind<&PlaybackControls::ClickSpeed1>("ClickSpeed1");
    t.Bind<&PlaybackControls::ClickSpeed2>("ClickSpeed2");
    t.Bind<&PlaybackControls::ClickSpeed4>("ClickSpeed4");
    t.Bind<&PlaybackControls::ClickLeave>("ClickLeave");
    t.Bind<&PlaybackControls::UpdateLanguages>("UpdateLanguages");
  }
  void VisitRefs(engine::RefVisitor& visitor) override {
    visitor(barFill, endPanel, iconPause, iconResume, faceSpeedHalf, faceSpeed1, faceSpeed2, faceSpeed4, textTitle,
            textFinished, textLeave);
  }

 private:
  void SetSpeed(size_t index);
  void ShowChoices();

  bool paused_ = false;
  size_t speed_ = 1;
  bool finished_ = false;
  bool leaveAsked_ = false;
  float shownProgress_ = -1;
};

}  // namespace game
