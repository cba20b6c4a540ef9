/*
 * Assembles the main page on an object the caller supplies: first the PageMainGame component with
 * its roots, camera and swipe distances, then two canvases, then the animator for the page's
 * transitions. The page component has to exist before the widgets, because the run display and
 * menu builders are handed it to fill its fields. MessageCanvas later finds the second canvas by
 * name.
 */
#include "content/mainpage/MainPageContent.h"

#include <memory>

#include "content/mainpage/MainMenuWidgets.h"
#include "content/mainpage/RunDisplayWidgets.h"
#include "content/ui/Widgets.h"
#include "platform/anim/AnimationClip.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "platform/core/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "ui/pages/PageMainGame.h"

namespace game {
namespace {

constexpr float kPlayTransitionSeconds = 0.35f;

// "TriPlay": the menu has gone; a short beat, then the run's intro. "TriReset": back to rest.
engine::ControllerHandle PageController() {
  // Built on the first call; later calls return the same handle.
  static const engine::ControllerHandle controller = [] {
    auto play = std::make_shared<engine::AnimationClip>("PagePlay");
    // The path starts at the page object, which carries the animator, so it has to follow the
    // names of the canvas and the run display below it.
    play->AddScale(std::string(kMainPageCanvas) + "/RunDisplay",
                   {{0, {1.08f, 1.08f, 1}}, {kPlayTransitionSeconds, {1, 1, 1}}});
    // Sits on the clip's last key, at 0.35 s, when the run display has settled from 1.08 to its
    // normal size.
    play->AddEvent(kPlayTransitionSeconds, "StartMainGame");
    auto rest = std::make_shared<engine::AnimationClip>("PageRest");
    rest->AddScale(std::string(kMainPageCanvas) + "/RunDisplay", {{0, {1, 1, 1}}});
    auto built = std::make_shared<engine::AnimatorController>();
    // The triggers start from "*", so a reset need not wait for Play to end. Play and Reset move
    // on by themselves when their clips finish.
    built->AddState("Menu", nullptr)
        .AddState("Play", play)
        .AddState("Playing", nullptr)
        .AddState("Reset", rest)
        .AddTriggerTransition("*", "Play", "TriPlay")
        .AddExitTransition("Play", "Playing")
        .AddTriggerTransition("*", "Reset", "TriReset")
        .AddExitTransition("Reset", "Menu");
    return engine::ControllerHandle(built);
  }();
  return controller;
}

engine::GameObject* MakeCanvas(engine::Engine& engine, engine::GameObject& parent, const char* name, int order) {
  engine::GameObject* object = engine.CreateObject(name, &parent);
  object->AddComponent<engine::ui::RectTransform>();
  auto* canvas = object->AddComponent<engine::ui::Canvas>();
  canvas->SetSortingOrder(order);
  return object;
}

}  // namespace

engine::GameObject* MessageCanvas(engine::GameObject& pageObject) { return pageObject.Find(kMessageCanvas); }

PageMainGame* BuildMainPage(engine::Engine& engine, engine::GameObject& pageObject, engine::GameObject* worldCamera,
                            const PageRoots& roots) {
  auto* page = pageObject.AddComponent<PageMainGame>();
  page->containMainGame = roots.mainGame;
  page->containHeroConstruct = roots.heroConstruct;
  page->containAchievement = roots.achievement;
  page->containShopItem = roots.shopItem;
  page->containHighScore = roots.highScore;
  page->containOpenBox = roots.openBox;
  page->mainCamera = worldCamera;
  // The swipe distances of the scene: 50 reference pixels both ways.
  page->minSwipeDistX = 50;
  page->minSwipeDistY = 50;

  engine::GameObject* canvas = MakeCanvas(engine, pageObject, kMainPageCanvas, 0);
  BuildRunDisplay(engine, *canvas, *page);
  BuildMainMenu(engine, *canvas, *page);
  // Has to stay above the page canvas's order of 0, or boxes would not cover the page.
  MakeCanvas(engine, pageObject, kMessageCanvas, 10);

  auto* animator = pageObject.AddComponent<engine::Animator>();
  animator->SetController(PageController());
  return page;
}

}  // namespace game
