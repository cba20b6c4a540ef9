#pragma once
// The goals inside a run: arming the accepted mission and challenge, the run's mission strip and
// letter strip, and paying a reward through the reward panel (goals and the bonus-road box alike).
#include <string>

namespace game {

class HeroPowerUps;

// Arm the accepted goal for a run (counts back to zero). A stored string that does not read as a
// goal is dropped with one log line, so the run has no goal rather than a broken one.
void ResetMissions();
void ResetChallenge();

// Refresh the run's strips from the counts.
void UpdateValueMissions();
void UpdateValueChallenge();

// A coin reward as paid: at least 100, then to the nearest hundred (halves to the even hundred).
int RoundCoinReward(int amount);
// Pays reward kind indexBonus (0 coins, 1 keys, 2 hoverboards, 3 head starts, 4 score boosters),
// saves it at once and shows the reward panel with the caption (none when empty).
void BonusMissionsChallenge(int indexBonus, const std::string& title, int valueBonus);

// Gives a hero the goal calls its pick-ups make.
void WireGoalHooks(HeroPowerUps& powerUps);

}  // namespace game
