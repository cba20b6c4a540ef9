// The hero's power-ups: lifecycle, calls by name, touching a pick-up and the seconds each timed item
// is on.
#include "runner/hero/HeroPowerUps.h"

#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/physics/Collider.h"
#include "runner/hero/HeroCollisionLinks.h"
#include "runner/hero/HeroController.h"
#include "state/EnumNames.h"
#include "state/Modules.h"
#include "state/RunStats.h"

namespace game {

// An early look-up only; Hero() repeats it when the controller was not there yet.
void HeroPowerUps::Awake() { hero_ = Owner().GetComponent<HeroController>(); }

// Gives null, with an error logged, when the object has no controller, so callers test the result
// before use.
HeroController* HeroPowerUps::Hero() {
  if (!hero_) hero_ = Owner().GetComponent<HeroController>();
  // The styles, flights and boards all act on the controller beside this component.
  ENGINE_FAIL_NULL_ON_V_MSG(hero_.Get(), &Owner(), nullptr, "HeroPowerUps finds no HeroController beside it");
  return hero_.Get();
}

engine::Transform& HeroPowerUps::HeroTransform() { return Owner().GetTransform(); }

// Makes these methods reachable by name, for the delayed calls of this component and for
// HeroController::InvokeOnHero, which picks the first component that binds the name. A name
// changed here must change at its callers too.
void HeroPowerUps::BindMethods(engine::MethodTable& table) {
  table.Bind<&HeroPowerUps::UseSkis>("UseSkis");
  table.Bind<&HeroPowerUps::RemoveSkisItem>("RemoveSkisItem");
  table.Bind<&HeroPowerUps::RemovePowerItem>("RemovePowerItem");
  table.Bind<&HeroPowerUps::RemoveMagnetItem>("RemoveMagnetItem");
  table.Bind<&HeroPowerUps::RemoveXPointItem>("RemoveXPointItem");
  table.Bind<&HeroPowerUps::RemoveRocketItem>("RemoveRocketItem");
  table.Bind<&HeroPowerUps::RemoveJumperItem>("RemoveJumperItem");
  table.Bind<&HeroPowerUps::RemoveCableItem>("RemoveCableItem");
  table.Bind<&HeroPowerUps::ResetItemUse>("ResetItemUse");
  table.Bind<&HeroPowerUps::UpdateXPoint>("UpdateXPoint");
  table.Bind<&HeroPowerUps::AudoHideChallenge>("AudoHideChallenge");
}

// ---------------------------------------------------------------- touching a pick-up

void HeroPowerUps::OnTriggerEnter(engine::Collider& other) {
  // The menu check is made here alone; TouchItem does not repeat it for callers that come to it
  // directly.
  HeroController* hero = Hero();
  if (!hero || hero->IsShowMenu()) return;
  TouchItem(other.Owner());
}

// Returns the balloon the hero will wear. A parked spare of the same name is used again; otherwise
// the spare is destroyed and the touched balloon is copied. The touched one stays a pick-up, which
// TouchItem resets and hides.
engine::GameObject* HeroPowerUps::WearBalloon(engine::GameObject& touched) {
  engine::GameObject* spare = spareBalloon_.Get();
  // Cleared before either path, so a balloon now worn or destroyed is no longer held as the spare.
  spareBalloon_ = nullptr;
  if (spare && spare->Name() == touched.Name()) {
    spare->SetParentObject(&Owner(), false);
    spare->GetTransform().SetPosition(touched.GetTransform().Position());
    spare->GetTransform().SetRotation(touched.GetTransform().Rotation());
    spare->SetActive(true);
    return spare;
  }
  engine::Engine& engine = engine::Engine::Get();
  if (spare) engine.Destroy(spare);
  engine::GameObject* worn = engine.Instantiate(touched, &Owner(), true);
  // The worn copy is scenery now: it neither touches the hero nor lives as a pick-up.
  wornColliders_.clear();
  worn->GetComponentsInChildren(wornColliders_, true);
  for (engine::Collider* collider : wornColliders_) collider->SetEnabled(false);
  wornColliders_.clear();
  return worn;
}

// Keeps at most one spare, inactive under the hero. A different spare is destroyed first; parking
// the same balloon again leaves it alive.
void HeroPowerUps::ParkBalloon(engine::GameObject& balloon) {
  if (spareBalloon_ && spareBalloon_.Get() != &balloon) engine::Engine::Get().Destroy(spareBalloon_.Get());
  balloon.SetActive(false);
  balloon.SetParentObject(&Owner(), false);
  spareBalloon_ = &balloon;
}

void HeroPowerUps::TouchItem(engine::GameObject& object) {
  HeroController* hero = Hero();
  if (!hero || Modules::statusGame != StatusGame::play) return;  // it stays for later
  const TouchedItem item = ReadTouchedItem(object);
  if (!item.valid) return;
  const double now = engine::Engine::Get().Time().fixedTime;
  // An object can report several contacts in one physics step, for instance through two colliders.
  // Within a step fixedTime is the same value, so the repeat is dropped and a coin counts once,
  // not twice. In a later step the same object counts again.
  if (lastTouched_ == &object && lastTouchedTime_ == now) return;
  lastTouched_ = &object;
  lastTouchedTime_ = now;

  const engine::Vector3 itemPosition = object.GetTransform().Position();
  switch (item.typeItem) {
    case TypeItems::trampoline:
    case TypeItems::roadBonus: HeroTransform().SetPosition(itemPosition); break;
    case TypeItems::balloon: {
      HeroTransform().SetPosition(itemPosition);
      // Parked before WearBalloon runs, so that the balloon worn last time can serve as the spare
      // it looks for.
      if (hero->myHotAirBalloon) ParkBalloon(*hero->myHotAirBalloon);
      engine::GameObject* worn = WearBalloon(object);
      hero->myHotAirBalloon = worn;
      ResetTouchedItem(*worn);
      break;
    }
    // CountChallengeLetter reads the letter and its index from the hero, so both must be stored
    // before RunFunctionItem is called below.
    case TypeItems::challenge:
      hero->valueChallenge = item.valueText;
      hero->indexChallenge = item.indexText;
      break;
    case TypeItems::nextGate:
      if (item.pointFllow) {
        // A gate taken while another still holds the camera: that one is done with.
        if (hero->itemCamera && hero->itemCamera != &object) engine::Engine::Get().Destroy(hero->itemCamera.Get());
        hero->itemCamera = &object;
        // Detached from its parent, so the camera's target does not go away together with that
        // parent.
        object.SetParentObject(nullptr, true);
        CameraFollowObject(item.pointFllow);
        CameraSetTimeFollow(0.5f);
        for (const auto& component : Owner().Components()) {
          if (!component->Methods().Find("SetBackObjectFollow")) continue;
          // A call left from an earlier gate is dropped, giving this one its full two seconds:
          // gates at 0 and 1.5 seconds bring the call at 3.5, not at 2.
          component->CancelInvoke("SetBackObjectFollow");
          component->Invoke("SetBackObjectFollow", 2);
        }
      }
      // Gates and tunnel marks return from the switch: no pick-up effect, no reset, no hiding and
      // no RunFunctionItem.
      return;
    case TypeItems::startTunner: Modules::SetAllowHoverbike(false); return;
    case TypeItems::endTunner: Modules::SetAllowHoverbike(true); return;
    default: break;
  }

  if (item.typeItem == TypeItems::coin) {
    // A coin on its way to a magnet is counted by the magnet; a hidden coin is not there.
    if (item.pulledByMagnet) return;
    engine::GameObject* shown = object.GetChild(0);
    if (shown && !shown->ActiveSelf()) return;
    PlayEatEffect(true, itemPosition);
  } else {
    PlayEatEffect(false, itemPosition);
  }
  ResetTouchedItem(object);
  // The trampoline and the bonus road entry stay visible after use; other pick-ups vanish.
  if (item.typeItem != TypeItems::trampoline && item.typeItem != TypeItems::roadBonus) object.SetActive(false);
  // The x was read before the reset, so the lane is right even if the reset moves the object.
  RunFunctionItem(item.typeItem, itemPosition.x, false);
}

// ---------------------------------------------------------------- seconds on

void HeroPowerUps::FixedUpdate() {
  HeroController* hero = Hero();
  if (!hero || hero->IsShowMenu()) return;
  const StatusGame status = Modules::statusGame;
  // Seconds count during play, the balloon flight and the bonus road; in any other status they
  // stand still.
  if (status != StatusGame::play && status != StatusGame::flyScene && status != StatusGame::bonusEffect) return;
  CountActiveSeconds(engine::Engine::Get().Time().fixedDeltaTime);
}

// Items that run together each get the full step: at 0.02 seconds a step, 50 steps with magnet and
// sneakers on add one second to both. A board hidden during a flight counts on while useSkis is
// set.
void HeroPowerUps::CountActiveSeconds(float dt) {
  struct Timed {
    const bool& on;
    TypeItems kind;
  };
  const Timed timed[] = {{Modules::useSkis, TypeItems::hoverboard}, {Modules::usePower, TypeItems::sneaker},
                         {Modules::useMagnet, TypeItems::magnet},   {Modules::useRocket, TypeItems::jetpack},
                         {Modules::useXPoint, TypeItems::xpoint},   {Modules::useCable, TypeItems::hoverbike}};
  for (const Timed& item : timed)
    if (item.on) Stats().powerUpSeconds[TypeItemsName(item.kind)] += dt;
}

}  // namespace game
