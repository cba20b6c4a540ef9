#pragma once
// Our own adverts on screen: a full-screen page about a hero, a board, the race mode or the daily
// goals, whose close button comes after 5 s; and the rewarded showcase, 15 s with a count-down, a
// running strip of the cast and a close button (closing early earns nothing). Times are real time:
// the run may be paused under them.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/sdk/HouseAdNetwork.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace game {

class HouseAdverts final : public engine::Component, public engine::sdk::HouseAdPresenter {
  ENGINE_COMPONENT(HouseAdverts)
 public:
  float secondsBeforeClose = 5;
  float secondsVideo = 15;

  engine::Ref<engine::GameObject> pageFullScreen, pageVideo, buttonCloseFullScreen, showcase;
  engine::Ref<engine::ui::Text> textTitle, textNote, textVideoTitle, textCount;
  engine::Ref<engine::ui::Image> progressFill, picture;
  // The picture of each full-screen advert, by its name in the settings' list.
  std::vector<std::pair<std::string, std::shared_ptr<const engine::ui::Sprite>>> advertPictures;

  void ShowFullScreen(const std::string& advert, std::function<void()> closed) override;
  void ShowRewarded(const std::string& advert, std::function<void()> completed, std::function<void()> closed) override;

  void ButtonCloseFullScreen();
  void ButtonCloseVideo();
  bool Showing() const { return fullScreenShown_ || videoShown_; }
  // True while an advert of the scene is on screen; waiting times of the run hold meanwhile.
  static bool AnyShowing() { return live_ && live_->Showing(); }

  HouseAdverts() = default;
  HouseAdverts(const HouseAdverts& other);
  ~HouseAdverts() override;
  void Awake() override { live_ = this; }
  float VideoSecondsLeft() const;

  void Update() override;

  static void BindMethods(engine::MethodTable& t) {
    t.Bind<&HouseAdverts::ButtonCloseFullScreen>("ButtonCloseFullScreen");
    t.Bind<&HouseAdverts::ButtonCloseVideo>("ButtonCloseVideo");
  }
  void VisitRefs(engine::RefVisitor& v) override {
    v(pageFullScreen, pageVideo, buttonCloseFullScreen, showcase, textTitle, textNote, textVideoTitle, textCount,
      progressFill, picture);
  }

 private:
  void Label(const std::string& advert, const engine::Ref<engine::ui::Text>& title,
             const engine::Ref<engine::ui::Text>& note);
  void ShowCount();

  static inline HouseAdverts* live_ = nullptr;
  bool fullScreenShown_ = false, videoShown_ = false, completedSent_ = false;
  float shownFor_ = 0;
  int countShown_ = -1;
  std::function<void()> fullScreenClosed_, videoCompleted_, videoClosed_;
};

}  // namespace game
