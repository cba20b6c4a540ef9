// The hero template: its clips, its bones and the item models hung on them, and display copies.
#include <set>

#include "HeroFixture.h"
#include "content/hero/HeroClipLibrary.h"
#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorController.h"
#include "support/LogCapture.h"

namespace plimbury_test {
namespace {

using game::Modules;

TEST_F(HeroTest, EveryClipIsSetAndEveryClipDrivesTheJoints) {
  // Each clip of the library is on the player, with a name of its own.
  std::set<std::string> names;
  for (const engine::ClipHandle& clip : game::hero::HeroClipLibrary()) {
    EXPECT_TRUE(names.insert(clip->Name()).second) << clip->Name();
    EXPECT_NE(hero->aniHero->GetState(clip->Name()), nullptr) << clip->Name();
  }
  const engine::ClipHandle* singles[] = {
      &hero->aniRunNormal, &hero->aniRunMagnet, &hero->aniRunSkis, &hero->aniRunSkisMagnet, &hero->aniRunRocket,
      &hero->aniRunRocketMagnet, &hero->aniRunJumper, &hero->aniRunCable, &hero->aniRunCableMagnet,
      &hero->aniRunBonus, &hero->aniLeftNormal, &hero->aniRightNormal, &hero->aniLeftMagnet, &hero->aniRightMagnet,
      &hero->aniLeftRocket, &hero->aniRightRocket, &hero->aniLeftRocketMagnet, &hero->aniRightRocketMagnet,
      &hero->aniLeftSkis, &hero->aniRightSkis, &hero->aniLeftSkisMagnet, &hero->aniRightSkisMagnet,
      &hero->aniLeftSkisWall, &hero->aniRightSkisWall, &hero->aniLeftSkisWallMagnet, &hero->aniRightSkisWallMagnet,
      &hero->aniFallNormal, &hero->aniFallMagnet, &hero->aniFallSkis, &hero->aniFallSkisMagnet, &hero->aniFallRocket,
      &hero->aniFallJumper, &hero->aniFallCable, &hero->aniDieFront, &hero->aniDieBack, &hero->aniDieBackScene,
      &hero->aniDieCatch, &hero->aniMoveUp, &hero->aniMoveDown, &hero->aniDriver, &hero->aniIdleMenu,
      &hero->aniActionMenu, &hero->aniOhNoMenu, &hero->aniSideLeft, &hero->aniSideRight, &hero->aniCallSkis};
  for (const engine::ClipHandle* clip : singles) EXPECT_TRUE(*clip);
  const game::ClipList* lists[] = {&hero->aniJumpNormal, &hero->aniJumpMagnet, &hero->aniJumpSkis,
                                   &hero->aniJumpSkisMagnet, &hero->aniJumpPower, &hero->aniJumpMagnetPower,
                                   &hero->aniJumpSkisPower, &hero->aniJumpSkisMagnetPower, &hero->aniDownNormal,
                                   &hero->aniDownMagnet, &hero->aniDownSkis, &hero->aniDownSkisMagnet,
                                   &hero->aniLeftCable, &hero->aniRightCable, &hero->aniLeftCableMagnet,
                                   &hero->aniRightCableMagnet};
  for (const game::ClipList* list : lists) {
    ASSERT_FALSE(list->empty());
    for (const engine::ClipHandle& clip : *list) EXPECT_TRUE(clip);
  }

  // Playing each one binds every track to a joint of the copy (a missing joint is logged) and moves them.
  plimbury_test::LogCapture log;
  engine::Transform& leg = heroObject->Find("Model/Hips/LegUpperL")->GetTransform();
  hero->CallAniMenu(hero->aniRunNormal, 1, true);
  Step();
  const engine::Quaternion before = leg.LocalRotation();
  StepSeconds(0.3f);
  EXPECT_GT(std::abs(glm::dot(before, leg.LocalRotation()) - 1), 1e-4f);
  for (const engine::ClipHandle& clip : game::hero::HeroClipLibrary()) {
    hero->CallAniMenu(clip, 1, false);
    Step(2);
  }
  const std::vector<std::string> complaints = log.Lines(engine::LogLevel::Warning);
  EXPECT_TRUE(complaints.empty()) << complaints.front();
}

TEST_F(HeroTest, MenuClipReportsItsPlayTime) {
  const float length = hero->aniActionMenu->Length();
  EXPECT_FLOAT_EQ(hero->CallAniMenu(hero->aniActionMenu, 2, true), length / 2);
  EXPECT_EQ(hero->mesAniRunNow, game::TypeAniRun::runNormal);  // the clip state is not touched
  EXPECT_EQ(hero->CallAniMenu(hero->aniActionMenu, 0, true), 0);  // a standing clip has no play time
  EXPECT_EQ(hero->CallAniMenu(nullptr, 1, true), 0);
}

TEST_F(HeroTest, EveryItemModelFindsItsBoneOnTheBody) {
  struct Item {
    const char* name;
    engine::GameObject* item;
    const char* bone;
  };
  const Item items[] = {{"ShoeLeft", Modules::itemShoeLeft.Get(), "FootL"},
                        {"ShoeRight", Modules::itemShoeRight.Get(), "FootR"},
                        {"Magnet", Modules::itemMagnet.Get(), "HandR"},
                        {"Rocket", Modules::itemRocket.Get(), "Spine"},
                        {"Cable", Modules::itemCable.Get(), "Hips"},
                        {"Skis", Modules::listSkisUse.empty() ? nullptr : Modules::listSkisUse[0].Get(), "BoardBone"}};
  for (const Item& item : items) {
    SCOPED_TRACE(item.name);
    ASSERT_NE(item.item, nullptr);
    engine::GameObject* copy =
        Modules::SetModelUseItem(heroObject->GetTransform(), hero->codeBody, item.item, item.name, true);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->Parent()->Name(), item.bone);
    EXPECT_TRUE(copy->ActiveInHierarchy());
  }
  // The board bone carries the board alone.
  EXPECT_EQ(heroObject->FindDescendant("BoardBone")->ChildCount(), 1u);
}

TEST_F(HeroTest, ColliderAndProbesAreWhereTheMovementExpectsThem) {
  EXPECT_FLOAT_EQ(hero->originPointY, 0.9f);
  EXPECT_FLOAT_EQ(hero->originScaleY, 1);
  // The probe starts inside the body, below the 5.5 of the ground test.
  const float probe = hero->pointCheckRay->GetTransform().LocalPosition().y;
  EXPECT_GT(probe, 0.2f);
  EXPECT_LT(probe, 1.7f);
  EXPECT_EQ(heroObject->Layer(), Engine().LayerIndex("RVX-Hero"));
  EXPECT_EQ(hero->myCollider->Layer(), Engine().LayerIndex("RVX-Hero"));
  // Things that must stay hidden after the bonus road shows every direct child sit one level down.
  EXPECT_NE(hero->modelIdelWin->Parent(), heroObject);
  EXPECT_FALSE(hero->modelIdelWin->ActiveSelf());
}

TEST_F(HeroTest, DisplayCopyHasNoBodyAndStandsStill) {
  engine::GameObject* copy = game::SpawnHero(Engine(), nullptr);
  auto* shown = copy->GetComponent<game::HeroController>();
  copy->GetTransform().SetPosition({0, 5, 20});
  shown->SetupShowMenu(1);
  Step();
  EXPECT_EQ(copy->GetComponent<engine::RigidBody>(), nullptr);
  EXPECT_EQ(copy->Find("Collider"), nullptr);
  const engine::Vector3 shownAt = copy->GetTransform().Position();  // the body is gone at the frame's end
  shown->ReStart();
  StepSeconds(1);
  EXPECT_EQ(copy->GetTransform().Position(), shownAt);  // no body: nothing falls, ReStart is ignored
  // The playing hero is untouched by the copy.
  EXPECT_NE(heroObject->GetComponent<engine::RigidBody>(), nullptr);
}

// Receives the calls by name the hero sends to the main camera's object.
class CameraCalls final : public engine::Component {
  ENGINE_COMPONENT(CameraCalls)
 public:
  std::vector<int> newScenes;
  int bonusScenes = 0;
  int hiddenMeshes = 0;
  void SetNewScene(int index) { newScenes.push_back(index); }
  void SetBonusScene() { ++bonusScenes; }
  void HideMesh() { ++hiddenMeshes; }
  static void BindMethods(engine::MethodTable& table) {
    table.Bind<&CameraCalls::SetNewScene>("SetNewScene");
    table.Bind<&CameraCalls::SetBonusScene>("SetBonusScene");
    table.Bind<&CameraCalls::HideMesh>("HideMesh");
  }
};

TEST_F(HeroTest, BalloonClimbsAsksForANewSceneAndFalls) {
  engine::GameObject* camera = Engine().CreateObject("MainCamera");
  camera->GetTransform().SetLocalEulerAngles({20, 0, 0});
  auto* calls = camera->AddComponent<CameraCalls>();
  hero->ReStart();  // finds the camera
  Modules::statusGame = game::StatusGame::flyScene;
  hero->CallAniNew(hero->aniMoveUp, game::TypeAniRun::balloonUp, false, 1, 0, -1);
  int frames = 0;
  while (!hero->mesFlyBalloon && frames++ < 100) Step();
  ASSERT_TRUE(hero->mesFlyBalloon);
  EXPECT_EQ(hero->mesAniRunNow, game::TypeAniRun::balloonDriver);
  EXPECT_TRUE(hero->aniHero->IsPlaying("Driver"));
  StepSeconds(0.5f);
  EXPECT_GT(Position().y, 5);
  EXPECT_LT(camera->GetTransform().LocalEulerAngles().x, 20);  // the camera pitches down on the climb
  while (hero->mesFlyBalloon && frames++ < 1000) Step();
  EXPECT_FALSE(hero->mesFlyBalloon);
  EXPECT_TRUE(hero->checkFalling);
  EXPECT_EQ(calls->newScenes, std::vector<int>{-1});
  EXPECT_NEAR(Position().y, hero->balloonHeight, 0.5f);
}

TEST_F(HeroTest, BonusRoadLaunchHidesTheHeroBehindTheOverlayAndDropsItOnTheRoad) {
  engine::GameObject* camera = Engine().CreateObject("MainCamera");
  auto* calls = camera->AddComponent<CameraCalls>();
  engine::GameObject* chaser = Engine().CreateObject("Chaser");
  auto* chaserCalls = chaser->AddComponent<CameraCalls>();
  hero->hooks.enemyLeft = [chaser] { return chaser; };
  // The overlay: hidden until "TriOpen", covering the screen until "TriClose".
  auto controller = std::make_shared<engine::AnimatorController>();
  controller->AddState("Hidden", nullptr).AddState("BGEffectBonusRoadShow", nullptr).AddState("Closing", nullptr);
  controller->AddTriggerTransition("*", "BGEffectBonusRoadShow", "TriOpen");
  controller->AddTriggerTransition("BGEffectBonusRoadShow", "Closing", "TriClose");
  engine::GameObject* overlay = Engine().CreateObject("PanelBGEffectBonus", nullptr, false);
  overlay->AddComponent<engine::Animator>()->SetController(controller);
  Modules::panelBGEffectBonus = overlay;

  hero->ReStart();
  hero->SetLaneFollowItem(5);
  Modules::statusGame = game::StatusGame::bonusEffect;
  hero->JumpHero();  // the bonus-road pick-up's launch
  EXPECT_TRUE(overlay->ActiveSelf());
  int frames = 0;
  while (!hero->hideMeshBonus && frames++ < 200) Step();
  ASSERT_TRUE(hero->hideMeshBonus);
  EXPECT_FLOAT_EQ(Position().x, 0);
  EXPECT_FALSE(hero->myCollider->ActiveSelf());
  EXPECT_EQ(calls->bonusScenes, 1);
  EXPECT_EQ(chaserCalls->hiddenMeshes, 1);
  StepSeconds(1);
  EXPECT_NEAR(Position().y, hero->jumpBonusHeight, 1e-4f);  // held up while the road is laid
  EXPECT_TRUE(overlay->GetComponent<engine::Animator>()->IsInState("Closing"));

  Modules::startBonusRoad = true;  // the track has the road under the hero
  Step();
  EXPECT_EQ(Modules::statusGame, game::StatusGame::play);
  EXPECT_FALSE(hero->hideMeshBonus);
  EXPECT_TRUE(hero->myCollider->ActiveSelf());
  EXPECT_EQ(hero->statusHero, game::StatusHero::fall);
  StepSeconds(3);
  EXPECT_NEAR(Position().y, 0, 0.05f);
  EXPECT_EQ(hero->statusHero, game::StatusHero::run);
}

}  // namespace
}  // namespace plimbury_test
