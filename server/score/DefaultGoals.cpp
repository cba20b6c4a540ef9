#include "score/DefaultGoals.h"

namespace plimbury_score {

const std::vector<std::string>& DefaultGoals(GoalKind kind) {
  // Only letters, digits and "-;,." so the game's store keeps them verbatim.
  // Missions: id; title; item kind (0 cup, 1 star, 2 gem, 3 heart); count; reward kind
  // (0 coins, 1 keys, 2 hoverboards, 3 head starts, 4 score boosters); amount.
  static const std::vector<std::string> kMissions = {
      "D01;Cup-collector;0;2;0;500",    "D02;Star-catcher;1;2;1;2",     "D03;Gem-hunter;2;3;2;2",
      "D04;Big-heart;3;3;3;1",          "D05;Cup-run;0;3;4;1",          "D06;Starry-road;1;4;0;1000",
      "D07;Gem-rush;2;4;1;3",           "D08;Hearts-on-track;3;4;2;3",  "D09;Trophy-shelf;0;5;3;2",
      "D10;Star-shower;1;5;4;2",        "D11;Treasure-run;2;5;0;2000",  "D12;Full-of-heart;3;6;1;5",
      "D13;Cup-marathon;0;6;2;5",       "D14;Night-sky;1;8;0;3000",
  };
  // Challenges: id; title; word; reward kind; reward range min,max (max not paid).
  static const std::vector<std::string> kChallenges = {
      "W01;Run;RUN;1;2,5",       "W02;Fast;FAST;0;300,700",    "W03;Jump;JUMP;2;1,4",   "W04;Roll;ROLL;3;1,3",
      "W05;Dash;DASH;4;1,3",     "W06;Track;TRACK;1;3,6",      "W07;Coin;COIN;0;500,900", "W08;Board;BOARD;2;2,5",
      "W09;Train;TRAIN;3;1,4",   "W10;Zoom;ZOOM;4;2,4",        "W11;Speed;SPEED;1;4,8", "W12;City;CITY;0;400,800",
      "W13;Zap;ZAP;2;3,6",       "W14;Quick;QUICK;4;1,3",
  };
  return kind == GoalKind::mission ? kMissions : kChallenges;
}

}  // namespace plimbury_score
