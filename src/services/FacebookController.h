#pragma once
// The social network controller: one object kept across scene loads, published as
// Modules::facebookController. It owns the login (with its one-time coin gift), the player's first
// name and picture, the score exchanges with the network (own stored score, post, the scores of the
// player and their friends), the friends board panel built from them, friends as the run's
// opponents, the share that unlocks a hero and the invitations that pay coins.
//
// Every scores request keeps its own mode (own score or friends' scores), so two answers in flight
// are each read the way they were asked.
//
// Where its methods live:
//   FacebookController.cpp  Start-up, login, profile, share, invitations and friends
//   FacebookScores.cpp      The score post, the scores requests and the friends board
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "online/SocialScoreSource.h"
#include "platform/core/Component.h"
#include "platform/sdk/SocialNetwork.h"
#include "state/Modules.h"

namespace game {

struct SocialScoreEntry {
  long long score = 0;
  std::string name, id;
};

struct SocialFriend {
  std::string id, name, status;  // status: "friends", "incoming" or "outgoing"
};

inline constexpr long long kLoginGiftCoins = 10000;

class FacebookController final : public engine::Component, public SocialScoreSource {
  ENGINE_COMPONENT(FacebookController)
 public:
  // The friends board template: "Content" whose first child "Item" is the row (Avatar, Name, Score, Index).
  ObjectRef panelListFriend;
  ObjectRef panelGetInfo;
  // The login box the results page's login button opens (ours: name and password).
  ObjectRef loginBox;
  bool checkScore = true;
  int oldScore = 0;
  bool postNewScore = true;
  std::vector<SocialScoreEntry> scoresList;

  FacebookController() = default;
  FacebookController(const FacebookController& other);
  ~FacebookController() override;

  void SetNetwork(std::shared_ptr<engine::sdk::SocialNetwork> network);
  engine::sdk::SocialNetwork* Network() const { return network_.get(); }

  // ---- SocialScoreSource ----
  bool IsLoggedIn() const override;
  void PostScore(bool check) override;
  void GetScores() override;

  // Opens the login box.
  void FBlogin();
  // The login box's send: logs in (or creates the account first); done gets the error code (empty: in).
  void LogIn(const std::string& name, const std::string& password, bool createAccount,
             std::function<void(const std::string& errorCode)> done);
  void LogOut();
  std::string AccountName() const;

  // The share of the game; whatever its outcome the share hero is unlocked (once).
  void ShareGame();
  void ShareWithFriends();
  void InviteFriends();
  // Invites the named players; the coins of the answer's ids are paid (capped by coinMaxInvite).
  // done gets the coins paid and the players invited, or -1 and 0 when the invitation could not be sent.
  void InvitePlayers(const std::vector<std::string>& names, std::function<void(int coins, int invited)> done);

  // ---- friends (the friends box and the invitation's picker) ----
  void ListFriends(std::function<void(const std::string& errorCode, std::vector<SocialFriend>)> done);
  void AddFriend(const std::string& name, std::function<void(const std::string& errorCode, const std::string& status)> done);
  void AcceptFriend(const std::string& id, std::function<void(const std::string& errorCode)> done);
  // Chooses one of the service's built-in pictures; the profile is read again after.
  void ChooseAvatar(const std::string& avatarId, std::function<void(const std::string& errorCode)> done);

  static std::vector<SocialScoreEntry> DeserializeScores(const std::string& text);
  static std::string GetPictureURL(const std::string& userId, const std::string& width = {},
                                   const std::string& height = {}, const std::string& type = {});
  // The graph address + the friend's picture path, as the boards and opponents download it.
  std::string PictureAddress(const std::string& userId) const;

  static void BindMethods(engine::MethodTable& table);
  void VisitRefs(engine::RefVisitor& visitor) override { visitor(panelListFriend, panelGetInfo, loginBox); }
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void ProfileRequests();
  void ReportActivation();
  void OnResumed();
  void LogInAnswered(const std::string& errorCode, bool loggedIn);
  void RequestScores(bool own);
  void ScoresAnswered(bool own, const engine::sdk::GraphAnswer& answer);
  engine::GameObject* BuildPanel();
  void FillRow(engine::GameObject& row, size_t index, const SocialScoreEntry& entry, bool takeOpponents);
  void RequestRowPicture(engine::GameObject& row, const std::string& userId);
  void ShowResultsCoins();

  std::shared_ptr<engine::sdk::SocialNetwork> network_;
  // Answers that come after this controller is gone find it no more.
  std::shared_ptr<FacebookController*> self_ = std::make_shared<FacebookController*>(this);
  std::weak_ptr<FacebookController*> Self() const { return self_; }
};

}  // namespace game
