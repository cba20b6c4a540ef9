#pragma once
// Every sound clip of the game, synthesised once per process on first use. The names are the clip
// names the game tests ("EatCoin" is the coin, played on the rising coin pitch).
#include "platform/audio/AudioClip.h"

namespace game::sound {

struct GameSounds {
  engine::AudioClipHandle coin;            // "EatCoin"
  engine::AudioClipHandle button;          // "Button": every button click
  engine::AudioClipHandle tapPlay;         // "TapPlay": the play buttons
  engine::AudioClipHandle swipeMove;       // "SwipeMove": a lane change
  engine::AudioClipHandle swipeUp;         // "SwipeUp": a jump
  engine::AudioClipHandle swipeDown;       // "SwipeDown": a roll
  engine::AudioClipHandle stumble;         // "Collider": a side contact
  engine::AudioClipHandle crash;           // "ColliderDie": a fatal crash
  engine::AudioClipHandle brokenGlass;     // "BrokenGlass": the crack panel
  engine::AudioClipHandle rocket;          // "Rocket": jetpack take-off
  engine::AudioClipHandle cable;           // "Cable": hoverbike
  engine::AudioClipHandle trampoline;      // "Trampoline"
  engine::AudioClipHandle upSkis;          // "UpSkis": the hoverboard starts
  engine::AudioClipHandle reborn;          // "ParReborn": a continue
  engine::AudioClipHandle skisCrash;       // "ParColSkis": the hoverboard absorbs a crash
  engine::AudioClipHandle powerUp;         // "PowerUp": a power-up is picked up
  engine::AudioClipHandle bonusBox;        // "EatBonusBox": a bonus box is picked up
  engine::AudioClipHandle roadBonus;       // "RoadBonus": the bonus road starts
  engine::AudioClipHandle openBox;         // "OpenBox": a mystery box opens
  engine::AudioClipHandle showMessage;     // "ShowMessage": a message box appears
  engine::AudioClipHandle bonusText;       // "BonusText": a bonus text pops up
  engine::AudioClipHandle surprise;        // "Surprise": the run's start animation
  engine::AudioClipHandle chaserStart;     // "PoStart": the chaser sets off
  engine::AudioClipHandle chaserNear;      // "PoNear": the chaser comes close
  engine::AudioClipHandle chaserFar;       // "PoFar": the chaser falls back
  engine::AudioClipHandle horn;            // "Horn"
  engine::AudioClipHandle music;           // "Background": the looping music

  // Made on the first call (a few milliseconds), then shared.
  static const GameSounds& Get();
  static GameSounds Make();
};

}  // namespace game::sound
