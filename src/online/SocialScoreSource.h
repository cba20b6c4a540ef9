#pragma once
// What the opponent loader needs from the social network controller for the friends' scores: the
// login state, the score post and the friends board with its done flags. The controller registers
// itself while it lives; until one does, the friends path keeps waiting.
namespace game {

class SocialScoreSource {
 public:
  virtual ~SocialScoreSource();
  virtual bool IsLoggedIn() const = 0;
  // Posts the player's score to the network (check: only when better); sets isPostDone when answered.
  virtual void PostScore(bool check) = 0;
  // Asks for the friends' scores; sets isGetDone, and with getEnemy fills the opponent lists.
  virtual void GetScores() = 0;

  bool isPostDone = false;
  bool isGetDone = false;
  bool getEnemy = true;

  // The registered controller, or null.
  static SocialScoreSource* Current();
  static void Register(SocialScoreSource* source);
  static void Unregister(SocialScoreSource* source);
};

}  // namespace game
