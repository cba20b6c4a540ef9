#pragma once
// The social side of the scene: the controller (made once, kept across scene loads, talking to our
// account service under the score server's "/graph"), the account and friends boxes over the
// results page, the share and invitation boxes of the main page, and their wiring.
namespace engine {
class Engine;
class GameObject;
}  // namespace engine

namespace game {

class PageMainGame;
class PageAchievement;

inline constexpr const char* kLoginBoxName = "LoginBox";
inline constexpr const char* kFriendsBoxName = "FriendsBox";
inline constexpr const char* kShareFBBoxName = "ShareFBBox";
inline constexpr const char* kInviteFBBoxName = "InviteFBBox";
inline constexpr const char* kSocialControllerName = "FacebookController";

// messages: the main page's message canvas; results: the results page (its canvas takes the boxes).
void BuildSocial(engine::Engine& engine, engine::GameObject* messages, PageMainGame& page, PageAchievement& results);

}  // namespace game
