#pragma once
// Enumerations shared by every subsystem. Their numbers are stored in fields and compared by value,
// so they are fixed.

namespace game {

// The game phase held in Modules::statusGame.
enum class StatusGame : int {
  menu = 0,
  start = 1,
  play = 2,
  pause = 3,  // declared only: pausing freezes engine time and leaves the phase at play
  flyScene = 4,
  over = 5,
  bonusEffect = 6,
  stop = 7,
};

// The kind of a pick-up or boost; also the index of its icon.
enum class TypeItems : int {
  coin = 0,
  key = 1,
  sneaker = 2,
  magnet = 3,
  jetpack = 4,
  trampoline = 5,
  xpoint = 6,
  hoverboard = 7,
  scoreBooster = 8,
  headStart = 9,
  mysteryBox = 10,
  hoverbike = 11,
  balloon = 12,
  missions = 13,
  challenge = 14,
  nextGate = 15,
  roadBonus = 16,
  boxBonus = 17,
  startTunner = 18,
  endTunner = 19,
};

// How a crash looks.
enum class TypeFalling : int { front = 0, back = 1, backScene = 2, policeCatch = 3 };

// How an obstacle treats the hero.
enum class TypeBarrier : int { normal = 0, alwaysFall = 1, neverFall = 2, slowSpeed = 3 };

// What attracts coins.
enum class TypeMagnet : int { magnet = 0, sneaker = 1, hoverboard = 2 };

}  // namespace game
