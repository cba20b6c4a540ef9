/*
 * Builds keyframed animation clips for the hero in code. Small pose functions give joint angles
 * for a moment of movement, clip functions string those poses onto timed keys, and BuildLibrary
 * collects the results under names. The list is built on the first request and then kept, and
 * AssignHeroClips looks the clips up by name to fill the fields of a hero controller. Names are
 * the link between the two halves, so a clip renamed on one side leaves a null handle in the field
 * that asked for it.
 */
#include "content/hero/HeroClipLibrary.h"

#include "content/hero/HeroPose.h"
#include "runner/hero/HeroController.h"

namespace game::hero {
namespace {

using engine::KeyInterpolation;
using engine::WrapMode;

// ---------------------------------------------------------------- styles: the pose a style holds

enum class Style { normal, magnet, skis, skisMagnet, rocket, rocketMagnet, cable, cableMagnet };

// These four tests split a style into its way of moving and whether the magnet is held. Board,
// flying and riding exclude each other; normal and magnet match none of the three and so count as
// running.
bool HasMagnet(Style s) {
  return s == Style::magnet || s == Style::skisMagnet || s == Style::rocketMagnet || s == Style::cableMagnet;
}
bool OnBoard(Style s) { return s == Style::skis || s == Style::skisMagnet; }
bool Flying(Style s) { return s == Style::rocket || s == Style::rocketMagnet; }
bool Riding(Style s) { return s == Style::cable || s == Style::cableMagnet; }

// The magnet is held out ahead in the right hand.
void HoldMagnet(Pose& p) {
  // This sets the right arm only, so it has to come after any Arms call on the same pose, which
  // would take the arm back.
  p.Rot(kArmUpperR, -85, 0, 10).Rot(kArmLowerR, -10).Rot(kHandR, 0);
}

Pose BoardStance(float bob) {
  Pose p;
  p.Legs(-35, 60, -35, 60).Arms(-10, -25, -10, -25, 40).Lift(-0.17f + bob);
  p.Rot(kSpine, 18, 0, 0).Rot(kHead, -10);
  return p;
}

// The whole model pitches 22 forward and the head tips back 20, which keeps the face turned ahead.
// The legs trail at slightly different angles so that they do not look locked together.
Pose FlyPose(float bob) {
  Pose p;
  p.Legs(18, 25, 24, 30).Arms(25, -15, 25, -15, 15).Lift(bob);
  p.Rot(kModel, 22).Rot(kHead, -20);
  return p;
}

// Thighs at -85 with knees at 85 make a seated figure, lowered by 0.33 to match the folded legs.
Pose RidePose(float bob) {
  Pose p;
  p.Legs(-85, 85, -85, 85).Arms(-70, -25, -70, -25, 6).Lift(-0.33f + bob);
  p.Rot(kSpine, 22).Rot(kHead, -15);
  return p;
}

// One key of the run cycle: phase 0 left foot ahead, 1 passing, 2 right foot ahead, 3 passing.
Pose RunKey(int phase) {
  // Phases 2 and 3 are phases 0 and 1 with left and right swapped, so a change to one key belongs
  // in its mirror too. A negative upper angle swings a limb forward: in phase 0 the left leg is at
  // -38 while the left arm is at 38, giving the opposed swing of a run.
  Pose p;
  p.Rot(kSpine, 12).Rot(kHead, -6);
  switch (phase % 4) {
    case 0: p.Legs(-38, 12, 32, 58).Arms(38, -55, -42, -65).Lift(-0.03f); break;
    case 1: p.Legs(-5, 25, -20, 95).Arms(5, -60, -5, -60).Lift(0.05f); break;
    case 2: p.Legs(32, 58, -38, 12).Arms(-42, -65, 38, -55).Lift(-0.03f); break;
    default: p.Legs(-20, 95, -5, 25).Arms(-5, -60, 5, -60).Lift(0.05f); break;
  }
  return p;
}

// The pose a style holds at a moment of its cycle (phase 0 to 3).
Pose StyleKey(Style style, int phase) {
  // Even phases sit low and odd ones high, so a held stance bobs twice in a four-key cycle. Flying
  // widens this to ±0.045 and riding narrows it to ±0.015; running ignores it because RunKey
  // carries its own lift.
  const float bob = (phase % 2 == 0) ? -0.03f : 0.03f;
  Pose p = OnBoard(style)  ? BoardStance(bob)
           : Flying(style) ? FlyPose(bob * 1.5f)
           : Riding(style) ? RidePose(bob * 0.5f)
                           : RunKey(phase);
  // Applied last, since every stance above poses both arms and the magnet needs the right one.
  if (HasMagnet(style)) HoldMagnet(p);
  return p;
}

// These words become part of clip names such as "RunSkisMagnet", which AssignHeroClips spells out
// in full. Changing one here means changing its entries there.
const char* StyleName(Style style) {
  switch (style) {
    case Style::normal: return "Normal";
    case Style::magnet: return "Magnet";
    case Style::skis: return "Skis";
    case Style::skisMagnet: return "SkisMagnet";
    case Style::rocket: return "Rocket";
    case Style::rocketMagnet: return "RocketMagnet";
    case Style::cable: return "Cable";
    case Style::cableMagnet: return "CableMagnet";
  }
  return "Normal";
}

// ---------------------------------------------------------------- clips

// A looping run cycle of 1.05 s (0.6 s at the running clips' speed 1.75).
engine::ClipHandle RunCycle(Style style) {
  // Keys lie 0.2625 s apart. The fifth repeats phase 0 at 1.05 s, so the loop closes on the pose
  // it starts from.
  const float step = 1.05f / 4;
  return MakePoseClip(std::string("Run") + StyleName(style), WrapMode::Loop,
                      {{0, StyleKey(style, 0)},
                       {step, StyleKey(style, 1)},
                       {2 * step, StyleKey(style, 2)},
                       {3 * step, StyleKey(style, 3)},
                       {4 * step, StyleKey(style, 0)}});
}

// A side step of 0.6 s (0.27 s at the side clips' speed 2.25): lean and step towards the side.
engine::ClipHandle SideStep(Style style, bool left, const char* variant = "", float lean = 18) {
  // The step runs through phases 0, 1 and 2 of the style's own cycle, so a runner sets off with
  // one foot ahead and ends with the other.
  Pose start = StyleKey(style, 0);
  Pose mid = StyleKey(style, 1);
  const float sign = left ? 1.0f : -1.0f;  // a positive z turns the top of the body to the left
  // Styles that hold a stance lean as one piece through the model joint, by 1.4 times the lean: 18
  // gives 25.2. The present x angle is passed back in so that the forward pitch of 22 in flight is
  // kept.
  if (OnBoard(style) || Flying(style) || Riding(style)) {
    mid.Rot(kModel, mid.angles[kModel].x, 0, sign * lean * 1.4f);
  } else {
    // A runner bends at the spine instead, so the hips stay upright over the stepping legs.
    mid.Rot(kSpine, 10, 0, sign * lean);
    // The leg on the side of the step swings out while the opposite arm spreads to balance it.
    // Only z is written, which keeps the forward and back swing of the run key.
    mid.angles[left ? kLegUpperL : kLegUpperR].z = left ? -25.0f : 25.0f;
    mid.angles[left ? kArmUpperR : kArmUpperL].z = left ? 45.0f : -45.0f;
  }
  // The variant goes last, as in "LeftCableMagnetA"; the lookup table relies on this order.
  const std::string name = std::string(left ? "Left" : "Right") + StyleName(style) + variant;
  return MakePoseClip(name, WrapMode::Once, {{0, start}, {0.25f, mid}, {0.6f, StyleKey(style, 2)}});
}

// The board pressed to a wall: the body tilted away from it.
engine::ClipHandle WallRide(bool left, bool magnet) {
  Pose p = BoardStance(0);
  if (magnet) HoldMagnet(p);
  // The sign is the reverse of the one in SideStep: a wall on the left gives -28, which turns the
  // top of the body to the right.
  p.Rot(kModel, 0, 0, left ? -28.0f : 28.0f);
  Pose start = BoardStance(0);
  if (magnet) HoldMagnet(start);
  // The tilt is reached at 0.3 s and the same pose is keyed again at 1.8 s, so the rider holds
  // still between them. "Magnet" follows "Wall" in these names, unlike the side steps, where it
  // directly follows "Skis".
  return MakePoseClip(std::string(left ? "LeftSkisWall" : "RightSkisWall") + (magnet ? "Magnet" : ""), WrapMode::Once,
                      {{0, start}, {0.3f, p}, {1.8f, p}});
}

// A jump of 3.4 s (0.65 s at the jump speed 5.25): crouch, push off, tuck and open for the landing.
engine::ClipHandle Jump(const std::string& name, Style style, bool split) {
  Pose crouch, push, tuck, open;
  // On the board there is one kind of jump, so split has no effect in this branch.
  if (OnBoard(style)) {
    crouch = BoardStance(-0.1f);
    push = BoardStance(0.05f);
    tuck = BoardStance(0.15f);
    // Legs returns the pose, so the offset set at the end of the chain belongs to tuck: the board
    // rises 0.35 as the legs fold.
    tuck.Legs(-80, 115, -80, 115).board = engine::Vector3(0, 0.35f, 0);
    tuck.Rot(kArmUpperR, -30, 0, 20).Rot(kArmLowerR, 0);  // grabs the board
    open = BoardStance(0);
  } else {
    crouch.Legs(-25, 50, -25, 50).Arms(20, -30, 20, -30).Lift(-0.15f).Rot(kSpine, 20);
    push.Legs(5, 5, 10, 10).Arms(-150, -10, -150, -10, 15).Rot(kSpine, 5);
    // The split jump throws the left leg ahead (-70) and the right one behind (45); the plain one
    // pulls both knees up evenly and lifts the body by 0.15.
    tuck = split ? Pose().Legs(-70, 20, 45, 60).Arms(-40, -30, 60, -20, 30)
                 : Pose().Legs(-75, 110, -75, 110).Arms(-60, -50, -60, -50, 20).Lift(0.15f);
    tuck.Rot(kSpine, 15);
    open.Legs(-30, 40, -20, 35).Arms(-30, -30, -30, -30, 25).Rot(kSpine, 10);
  }
  // All four keys get the hold, otherwise the arm would swing away from the magnet between keys.
  // For the board this also replaces the grab in the tuck.
  if (HasMagnet(style))
    for (Pose* p : {&crouch, &push, &tuck, &open}) HoldMagnet(*p);
  // At speed 5.25 the tuck is reached after about 0.27 s, which leaves about 0.38 s to open up for
  // the landing.
  return MakePoseClip(name, WrapMode::Once, {{0, crouch}, {0.5f, push}, {1.4f, tuck}, {3.4f, open}});
}

// A looping spin for the super-sneaker jumps: a flip over the hips, or a spin of the board.
engine::ClipHandle SpinJump(const std::string& name, Style style) {
  const float cycle = 2.4f;  // 0.4 s a turn at the super-sneaker jump speed 6
  Pose keys[5];
  // Five keys step through 0, -90, -180, -270 and -360. The last looks like the first but keeps
  // counting down, so the turn goes on in one direction and the loop joins without a visible jump.
  for (int i = 0; i < 5; ++i) {
    Pose& p = keys[i];
    if (OnBoard(style)) {
      p = BoardStance(0.1f);
      // The board spins flat about the upright axis through the model joint; on foot the body
      // tumbles about the hips.
      p.Rot(kModel, 0, -90.0f * static_cast<float>(i), 0);
    } else {
      p.Legs(-80, 115, -80, 115).Arms(-70, -60, -70, -60, 15).Lift(0.2f);
      p.Rot(kHips, -90.0f * static_cast<float>(i));
    }
    if (HasMagnet(style)) HoldMagnet(p);
  }
  // Linear keys keep the spin at an even rate, a quarter turn for each 0.6 s of clip time.
  return MakePoseClip(
      name, WrapMode::Loop,
      {{0, keys[0]}, {cycle / 4, keys[1]}, {cycle / 2, keys[2]}, {cycle * 3 / 4, keys[3]}, {cycle, keys[4]}},
      KeyInterpolation::Linear);
}

// A roll of 1.8 s (0.6 s at the roll speed 3), or a low slide.
engine::ClipHandle Roll(const std::string& name, Style style, bool slide) {
  Pose start, low, under, up;
  // The board test comes first, so on a board the slide flag is ignored and the rider just
  // crouches low.
  if (OnBoard(style)) {
    start = BoardStance(0);
    low = BoardStance(-0.3f);
    low.Legs(-90, 130, -90, 130).Arms(-60, -40, -60, -40, 30).Rot(kSpine, 45);
    // Copying low holds the pose from 0.35 s to 1.3 s, the stretch in which the hero stays down.
    under = low;
    up = BoardStance(0);
  } else if (slide) {
    start = RunKey(0);
    low.Legs(-75, 10, -60, 40).Arms(40, -20, 40, -20, 40).Lift(-0.55f).Rot(kSpine, -35).Rot(kHead, 20);
    under = low;
    up = RunKey(2);
  } else {
    start = RunKey(0);
    low.Legs(-90, 130, -90, 130).Arms(-80, -60, -80, -60).Lift(-0.45f).Rot(kHips, 120).Rot(kHead, 30);
    under = low;
    // Only the hips differ from low: they go from 120 to 300, half a turn, while the body stays
    // tucked.
    under.Rot(kHips, 300);
    up = RunKey(2);
  }
  // Done after the branches because each of them poses the arms, directly or through a stance.
  if (HasMagnet(style))
    for (Pose* p : {&start, &low, &under, &up}) HoldMagnet(*p);
  return MakePoseClip(name, WrapMode::Once, {{0, start}, {0.35f, low}, {1.3f, under}, {1.8f, up}});
}

// A fall of 1.5 s (0.5 s at the fall speed 3): arms thrown up, then the landing pose held.
engine::ClipHandle Fall(const std::string& name, const Pose& base, bool armsUp = true) {
  // Arms replaces both arms of the base pose, so a base that holds the magnet would lose it here.
  // The magnet falls are therefore keyed separately in BuildLibrary.
  Pose flail = base;
  if (armsUp) flail.Arms(-20, -20, -20, -20, 150);
  Pose hold = flail;
  // The landing legs are offsets from whatever the base has, uneven so that one foot reaches
  // first. From RunKey(1), the left leg goes from -5, 25 to -20, 45 and the right from -20, 95 to
  // -10, 120. The old angles are read as arguments before Legs overwrites them.
  hold.Legs(hold.angles[kLegUpperL].x - 15, hold.angles[kLegLowerL].x + 20, hold.angles[kLegUpperR].x + 10,
            hold.angles[kLegLowerR].x + 25);
  return MakePoseClip(name, WrapMode::Once, {{0, base}, {0.4f, flail}, {1.5f, hold}});
}

// A crash of 3 s (1 s at speed 3): knocked over and lying still.
engine::ClipHandle Crash(const std::string& name, float pitch, float roll, float sink) {
  // A negative pitch throws the hero onto the back, so spine and head whip backwards at the hit; a
  // positive one folds them forward.
  Pose hit = RunKey(0);
  hit.Rot(kSpine, pitch < 0 ? -30.0f : 40.0f).Rot(kHead, pitch < 0 ? -30.0f : 20.0f);
  // Starts from a fresh pose, so nothing of the running stride remains in the lying body. At speed
  // 3 it is reached after 0.4 s and then held to the end.
  Pose down;
  down.Legs(-10, 20, 10, 30).Arms(-20, -10, -20, -10, 60).Lift(sink);
  down.Rot(kModel, pitch, 0, roll);
  return MakePoseClip(name, WrapMode::Once, {{0, RunKey(0)}, {0.3f, hit}, {1.2f, down}, {3, down}});
}

// Breathe bends the spine and look turns the head sideways. With both at 0 this is the neutral
// pose that the menu clips start from, and the looping ones also return to.
Pose Standing(float breathe = 0, float look = 0) {
  Pose p;
  p.Arms(2, -8, 2, -8, 6).Rot(kSpine, breathe).Rot(kHead, 0, look, 0);
  return p;
}

// HeroClip returns the first match, so each name added here must be unique or the later clip
// cannot be found by name.
void BuildLibrary(std::vector<engine::ClipHandle>& clips) {
  const Style styles[] = {Style::normal, Style::magnet, Style::skis,  Style::skisMagnet,
                          Style::rocket, Style::rocketMagnet, Style::cable, Style::cableMagnet};
  for (Style style : styles) clips.push_back(RunCycle(style));
  // The trampoline launch: a stretched bounce, once.
  {
    Pose crouch = Pose().Legs(-30, 60, -30, 60).Arms(30, -20, 30, -20).Lift(-0.2f);
    Pose stretch = Pose().Legs(10, 0, 10, 0).Arms(-170, 0, -170, 0, 10);
    Pose star = Pose().Legs(0, 10, 0, 10).Arms(-90, 0, -90, 0, 80);
    // The legs are spread outwards after Legs has set their bend: negative z moves the left leg
    // out, positive z the right.
    star.angles[kLegUpperL].z = -30;
    star.angles[kLegUpperR].z = 30;
    clips.push_back(
        MakePoseClip("RunJumper", WrapMode::Once, {{0, crouch}, {0.4f, stretch}, {1.2f, star}, {2.4f, stretch}}));
  }
  // The bonus road: two running steps with the arms up in joy.
  {
    // Only the two keys with a foot ahead are used, and Arms replaces their running swing with
    // raised arms.
    Pose a = RunKey(0).Arms(-160, -10, -160, -10, 20);
    Pose b = RunKey(2).Arms(-160, -10, -160, -10, 20);
    clips.push_back(MakePoseClip("RunBonus", WrapMode::Once, {{0, a}, {0.5f, b}, {1, a}, {1.5f, b}}));
  }
  for (Style style :
       {Style::normal, Style::magnet, Style::skis, Style::skisMagnet, Style::rocket, Style::rocketMagnet}) {
    clips.push_back(SideStep(style, true));
    clips.push_back(SideStep(style, false));
  }
  // The cable styles get two side steps each way, told apart by the suffix and the lean: 16 tilts
  // the model by 22.4, 26 by 36.4. They are left out of the loop above because no field asks for a
  // cable step without a suffix.
  for (Style style : {Style::cable, Style::cableMagnet})
    for (bool left : {true, false}) {
      clips.push_back(SideStep(style, left, "A", 16));
      clips.push_back(SideStep(style, left, "B", 26));
    }
  for (bool magnet : {false, true})
    for (bool left : {true, false}) clips.push_back(WallRide(left, magnet));

  // For jumps on foot, A is the tuck and B the split. AssignHeroClips puts both in one list.
  clips.push_back(Jump("JumpNormalA", Style::normal, false));
  clips.push_back(Jump("JumpNormalB", Style::normal, true));
  clips.push_back(Jump("JumpMagnetA", Style::magnet, false));
  clips.push_back(Jump("JumpMagnetB", Style::magnet, true));
  clips.push_back(Jump("JumpSkis", Style::skis, false));
  clips.push_back(Jump("JumpSkisMagnet", Style::skisMagnet, false));
  clips.push_back(SpinJump("JumpPower", Style::normal));
  clips.push_back(SpinJump("JumpMagnetPower", Style::magnet));
  clips.push_back(SpinJump("JumpSkisPower", Style::skis));
  clips.push_back(SpinJump("JumpSkisMagnetPower", Style::skisMagnet));

  // Here A is the tumbling roll and B the low slide, again paired in one list per style.
  clips.push_back(Roll("DownNormalA", Style::normal, false));
  clips.push_back(Roll("DownNormalB", Style::normal, true));
  clips.push_back(Roll("DownMagnetA", Style::magnet, false));
  clips.push_back(Roll("DownMagnetB", Style::magnet, true));
  clips.push_back(Roll("DownSkis", Style::skis, false));
  clips.push_back(Roll("DownSkisMagnet", Style::skisMagnet, false));

  clips.push_back(Fall("FallNormal", RunKey(1)));
  {
    // Fall would throw up both arms, so this clip raises the left one alone and leaves the right
    // arm holding the magnet.
    Pose magnet = RunKey(1);
    HoldMagnet(magnet);
    Pose flail = magnet;
    flail.Rot(kArmUpperL, -20, 0, -150);
    clips.push_back(MakePoseClip("FallMagnet", WrapMode::Once, {{0, magnet}, {0.4f, flail}, {1.5f, flail}}));
  }
  clips.push_back(Fall("FallSkis", BoardStance(0)));
  {
    Pose skis = BoardStance(0);
    HoldMagnet(skis);
    clips.push_back(MakePoseClip("FallSkisMagnet", WrapMode::Once, {{0, skis}, {1.5f, BoardStance(0.1f)}}));
  }
  clips.push_back(Fall("FallRocket", FlyPose(0)));
  // The base repeats the arms and knee bend of the star pose in "RunJumper", so a fall after the
  // launch starts close to that shape.
  clips.push_back(Fall("FallJumper", Pose().Legs(0, 10, 0, 10).Arms(-90, 0, -90, 0, 80)));
  clips.push_back(Fall("FallCable", RidePose(0)));

  // The names tell where the blow comes from: "DieFront" pitches by -90 and lands on the back,
  // "DieBack" by 90 and lands on the face. "DieBackScene" stops at -60 with a slight roll and
  // sinks 0.3 lower than the neutral height.
  clips.push_back(Crash("DieFront", -90, 0, 0.05f));
  clips.push_back(Crash("DieBack", 90, 0, 0.05f));
  clips.push_back(Crash("DieBackScene", -60, 15, -0.3f));
  {
    // Caught: hands up, knees giving way.
    Pose caught = Pose().Legs(-60, 110, -60, 110).Arms(-20, -30, -20, -30, 160).Lift(-0.4f).Rot(kHead, 25);
    // Runs 3 s like the other crashes, with the caught pose held from 0.4 s on.
    clips.push_back(MakePoseClip("DieCatch", WrapMode::Once, {{0, RunKey(0)}, {0.4f, caught}, {3, caught}}));
  }

  clips.push_back(
      MakePoseClip("IdleMenu", WrapMode::Loop,
                   {{0, Standing(0, 0)}, {0.8f, Standing(4, 12)}, {1.6f, Standing(1, -10)}, {2.4f, Standing(0, 0)}}));
  {
    Pose wave = Standing(0, 10);
    // The upper arm stays raised at 150 and the wave comes from the forearm alone, which swings
    // between 25 and -25.
    wave.Rot(kArmUpperR, 0, 0, 150).Rot(kArmLowerR, 0, 0, 25);
    Pose waveBack = wave;
    waveBack.Rot(kArmLowerR, 0, 0, -25);
    clips.push_back(MakePoseClip(
        "ActionMenu", WrapMode::Loop,
        {{0, Standing()}, {0.4f, wave}, {0.8f, waveBack}, {1.2f, wave}, {1.6f, waveBack}, {2.2f, Standing()}}));
  }
  {
    Pose head = Standing(15, 0);
    head.Arms(-150, -100, -150, -100, 30).Rot(kHead, 20);
    clips.push_back(MakePoseClip("OhNoMenu", WrapMode::Once, {{0, Standing()}, {0.5f, head}, {1.5f, head}}));
  }
  {
    // Stunned after a crash: knees soft, arms hanging, the body swaying in a slow circle while the
    // head lolls against it, as if the world still spun.
    auto dizzy = [](float swayZ, float swayX, float headZ, float headX, float knees) {
      Pose p;
      // One knee value drives both the bend and the drop of the body, so the feet stay near the
      // ground: 12 lowers it by 0.06, 16 by 0.08. The right leg bends less than the left, for an
      // uneven stance.
      p.Legs(-knees, knees * 1.8f, -knees * 0.6f, knees * 1.4f).Arms(8, -20, 4, -28, 14).Lift(-0.06f * knees / 12);
      p.Rot(kModel, 0, 0, swayZ).Rot(kSpine, 10 + swayX, 0, swayZ * 0.6f).Rot(kHead, 18 + headX, 0, headZ);
      return p;
    };
    // Side sway runs 6, 0, -6, 0 while the forward sway runs 0, 6, 0, -4; being a quarter cycle
    // apart, they add up to a circle. The head's side tilt takes the opposite sign, -22 against 6,
    // and the last key repeats the first to close the loop.
    clips.push_back(MakePoseClip("IdleStun", WrapMode::Loop,
                                 {{0, dizzy(6, 0, -22, 6, 12)},
                                  {0.7f, dizzy(0, 6, -8, 18, 16)},
                                  {1.4f, dizzy(-6, 0, 22, 6, 12)},
                                  {2.1f, dizzy(0, -4, 8, -6, 8)},
                                  {2.8f, dizzy(6, 0, -22, 6, 12)}}));
  }
  for (bool right : {false, true}) {
    // A look back over the shoulder while running.
    Pose look = RunKey(1);
    // Spine and head share the turn, 45 and 40, so neither joint has to twist the whole way.
    look.Rot(kSpine, 5, right ? 45.0f : -45.0f, 0).Rot(kHead, -5, right ? 40.0f : -40.0f, 0);
    clips.push_back(MakePoseClip(right ? "SideRight" : "SideLeft", WrapMode::Once,
                                 {{0, RunKey(0)}, {0.45f, look}, {1.2f, look}, {1.8f, RunKey(2)}}));
  }
  {
    // The board is called: a hop onto it.
    Pose hop = Pose().Legs(-70, 110, -70, 110).Arms(-40, -30, -40, -30, 40).Lift(0.4f);
    clips.push_back(MakePoseClip("CallSkis", WrapMode::Once, {{0, RunKey(0)}, {0.5f, hop}, {1.5f, BoardStance(0)}}));
  }
  {
    // The balloon: grab its line, hang below it, let go and land.
    Pose hang = Pose().Legs(-10, 15, 5, 20).Arms(-172, 0, -172, 0, 4).Rot(kHead, -20);
    Pose swing = hang;
    // Only the legs change, so the hands stay on the line while the body swings.
    swing.Legs(-25, 25, 15, 10);
    Pose land = Pose().Legs(-30, 60, -30, 60).Arms(-20, -20, -20, -20, 40).Lift(-0.25f);
    // The three balloon clips meet in the hang pose: the first ends on it, the loop starts and
    // ends on it, and the last begins with it. Changing it in one clip alone would make the
    // hand-over jump.
    clips.push_back(MakePoseClip("MoveUp", WrapMode::Once, {{0, RunKey(0)}, {0.6f, hang}, {1.5f, hang}}));
    clips.push_back(MakePoseClip("Driver", WrapMode::Loop, {{0, hang}, {1, swing}, {2, hang}}));
    clips.push_back(MakePoseClip("MoveDown", WrapMode::Once, {{0, hang}, {0.6f, land}, {1.5f, RunKey(0)}}));
  }
}

}  // namespace

const std::vector<engine::ClipHandle>& HeroClipLibrary() {
  // A function-local static is built once, on the first call, even if several threads arrive
  // together. The returned reference stays valid until the program shuts down.
  static const std::vector<engine::ClipHandle> clips = [] {
    std::vector<engine::ClipHandle> built;
    BuildLibrary(built);
    return built;
  }();
  return clips;
}

// A linear search with an exact, case-sensitive match. It suits filling a hero's fields once, less
// so a lookup in every frame.
engine::ClipHandle HeroClip(std::string_view name) {
  for (const engine::ClipHandle& clip : HeroClipLibrary())
    if (clip->Name() == name) return clip;
  return nullptr;
}

void AssignHeroClips(HeroController& hero) {
  // Pairs a controller field, as a pointer to member, with the clip name that fills it. A new
  // single clip needs a field, an entry in this table and a clip built under the same name.
  struct Single {
    engine::ClipHandle HeroController::*field;
    const char* name;
  };
  static constexpr Single kSingles[] = {
      {&HeroController::aniRunNormal, "RunNormal"},
      {&HeroController::aniRunMagnet, "RunMagnet"},
      {&HeroController::aniRunSkis, "RunSkis"},
      {&HeroController::aniRunSkisMagnet, "RunSkisMagnet"},
      {&HeroController::aniRunRocket, "RunRocket"},
      {&HeroController::aniRunRocketMagnet, "RunRocketMagnet"},
      {&HeroController::aniRunJumper, "RunJumper"},
      {&HeroController::aniRunCable, "RunCable"},
      {&HeroController::aniRunCableMagnet, "RunCableMagnet"},
      {&HeroController::aniRunBonus, "RunBonus"},
      {&HeroController::aniLeftNormal, "LeftNormal"},
      {&HeroController::aniRightNormal, "RightNormal"},
      {&HeroController::aniLeftMagnet, "LeftMagnet"},
      {&HeroController::aniRightMagnet, "RightMagnet"},
      {&HeroController::aniLeftRocket, "LeftRocket"},
      {&HeroController::aniRightRocket, "RightRocket"},
      {&HeroController::aniLeftRocketMagnet, "LeftRocketMagnet"},
      {&HeroController::aniRightRocketMagnet, "RightRocketMagnet"},
      {&HeroController::aniLeftSkis, "LeftSkis"},
      {&HeroController::aniRightSkis, "RightSkis"},
      {&HeroController::aniLeftSkisMagnet, "LeftSkisMagnet"},
      {&HeroController::aniRightSkisMagnet, "RightSkisMagnet"},
      {&HeroController::aniLeftSkisWall, "LeftSkisWall"},
      {&HeroController::aniRightSkisWall, "RightSkisWall"},
      {&HeroController::aniLeftSkisWallMagnet, "LeftSkisWallMagnet"},
      {&HeroController::aniRightSkisWallMagnet, "RightSkisWallMagnet"},
      {&HeroController::aniFallNormal, "FallNormal"},
      {&HeroController::aniFallMagnet, "FallMagnet"},
      {&HeroController::aniFallSkis, "FallSkis"},
      {&HeroController::aniFallSkisMagnet, "FallSkisMagnet"},
      {&HeroController::aniFallRocket, "FallRocket"},
      {&HeroController::aniFallJumper, "FallJumper"},
      {&HeroController::aniFallCable, "FallCable"},
      {&HeroController::aniDieFront, "DieFront"},
      {&HeroController::aniDieBack, "DieBack"},
      {&HeroController::aniDieBackScene, "DieBackScene"},
      {&HeroController::aniDieCatch, "DieCatch"},
      {&HeroController::aniMoveUp, "MoveUp"},
      {&HeroController::aniMoveDown, "MoveDown"},
      {&HeroController::aniDriver, "Driver"},
      {&HeroController::aniIdleMenu, "IdleMenu"},
      {&HeroController::aniActionMenu, "ActionMenu"},
      {&HeroController::aniOhNoMenu, "OhNoMenu"},
      {&HeroController::aniIdleStun, "IdleStun"},
      {&HeroController::aniSideLeft, "SideLeft"},
      {&HeroController::aniSideRight, "SideRight"},
      {&HeroController::aniCallSkis, "CallSkis"},
  };
  // A name the library lacks stores null here without any error, so a typing slip shows up only
  // when the clip is needed.
  for (const Single& single : kSingles) hero.*single.field = HeroClip(single.name);

  // A field that holds several variants of one move. There is room for two names; a single variant
  // fills the second place with nullptr.
  struct List {
    ClipList HeroController::*field;
    const char* names[2];
  };
  static constexpr List kLists[] = {
      {&HeroController::aniJumpNormal, {"JumpNormalA", "JumpNormalB"}},
      {&HeroController::aniJumpMagnet, {"JumpMagnetA", "JumpMagnetB"}},
      {&HeroController::aniJumpSkis, {"JumpSkis", nullptr}},
      {&HeroController::aniJumpSkisMagnet, {"JumpSkisMagnet", nullptr}},
      {&HeroController::aniJumpPower, {"JumpPower", nullptr}},
      {&HeroController::aniJumpMagnetPower, {"JumpMagnetPower", nullptr}},
      {&HeroController::aniJumpSkisPower, {"JumpSkisPower", nullptr}},
      {&HeroController::aniJumpSkisMagnetPower, {"JumpSkisMagnetPower", nullptr}},
      {&HeroController::aniDownNormal, {"DownNormalA", "DownNormalB"}},
      {&HeroController::aniDownMagnet, {"DownMagnetA", "DownMagnetB"}},
      {&HeroController::aniDownSkis, {"DownSkis", nullptr}},
      {&HeroController::aniDownSkisMagnet, {"DownSkisMagnet", nullptr}},
      {&HeroController::aniLeftCable, {"LeftCableA", "LeftCableB"}},
      {&HeroController::aniRightCable, {"RightCableA", "RightCableB"}},
      {&HeroController::aniLeftCableMagnet, {"LeftCableMagnetA", "LeftCableMagnetB"}},
      {&HeroController::aniRightCableMagnet, {"RightCableMagnetA", "RightCableMagnetB"}},
  };
  for (const List& list : kLists) {
    ClipList& clips = hero.*list.field;
    // Emptied first, so assigning the same hero again replaces the variants and does not add them
    // twice.
    clips.clear();
    // The test skips the unused second place, so one-variant lists hold a single clip and no null
    // entry for the gap.
    for (const char* name : list.names)
      if (name) clips.push_back(HeroClip(name));
  }
}

}  // namespace game::hero
