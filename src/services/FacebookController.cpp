/*
 * Runs the player's side of the social network: login with its coin gift, the profile, sharing,
 * invitations and friends. Start initializes the network and registers the controller as a score
 * source; Update pumps the network. Requests answer through callbacks: those that need the
 * controller hold a weak token from Self() and check it first, while the others capture just what
 * they use. Identity and coins are written to Modules, which the rest of the game reads, and
 * callers learn the outcome through their `done` handler. Login and a changed picture both lead
 * back to ProfileRequests, so the profile is read again after either.
 */
#include "services/FacebookController.h"

#include <cstdio>
#include <set>
#include <sstream>

#include <nlohmann/json.hpp>

#include "online/AvatarDownload.h"
#include "online/ScoreForms.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Math.h"
#include "platform/device/Clock.h"
#include "platform/store/PreferencesStore.h"
#include "services/SocialText.h"
#include "state/AllLanguages.h"
#include "ui/pages/PageAchievement.h"

namespace game {

using engine::sdk::GraphAnswer;
using engine::sdk::GraphMethod;

// A copy shares the network and the two scene references but starts with an empty score list and
// no open panel. Its self_ is not copied: the default initializer makes a fresh token pointing at
// the copy, so answers to the original's requests never reach it.
FacebookController::FacebookController(const FacebookController& other)
    : engine::Component(other),
      SocialScoreSource(),
      panelListFriend(other.panelListFriend),
      loginBox(other.loginBox),
      network_(other.network_) {}

// Clearing the pointer inside the token matters when a callback has already locked it: the
// shared_ptr stays valid there, but the controller it names is gone. This is why callbacks test
// both `alive` and `*alive`.
FacebookController::~FacebookController() {
  *self_ = nullptr;
  SocialScoreSource::Unregister(this);
}

void FacebookController::BindMethods(engine::MethodTable& table) {
  table.Bind<&FacebookController::FBlogin>("FBlogin");
  table.Bind<&FacebookController::ShareGame>("ShareGame");
  table.Bind<&FacebookController::ShareWithFriends>("ShareWithFriends");
  table.Bind<&FacebookController::InviteFriends>("InviteFriends");
}

void FacebookController::SetNetwork(std::shared_ptr<engine::sdk::SocialNetwork> network) {
  network_ = std::move(network);
  // The handler is kept by the network, which may outlive this controller, so it holds the weak
  // token and not `this`.
  if (network_) network_->SetResumeHandler([self = Self()] {
      if (auto alive = self.lock(); alive && *alive) (*alive)->OnResumed();
    });
}

bool FacebookController::IsLoggedIn() const { return network_ && network_->IsLoggedIn(); }

std::string FacebookController::AccountName() const { return network_ ? network_->CurrentUserName() : std::string(); }

// ---------------------------------------------------------------- start-up

void FacebookController::Start() {
  engine::Engine::Get().DontDestroyOnLoad(&Owner());
  if (network_) {
    // A network that is already initialized is used at once; otherwise both calls wait for Init to
    // answer, since the login state is read in ProfileRequests.
    if (!network_->IsInitialized()) {
      network_->Init([self = Self()] {
        if (auto alive = self.lock(); alive && *alive) {
          (*alive)->ReportActivation();
          (*alive)->ProfileRequests();
        }
      });
    } else {
      ReportActivation();
      ProfileRequests();
    }
  } else {
    engine::Log::Warning("the social controller has no network; login, friends and sharing are off");
  }
  // Published and registered even without a network; IsLoggedIn then answers false and the
  // requests report no connection or do nothing.
  Modules::facebookController = ObjectRef(&Owner());
  SocialScoreSource::Register(this);
}

void FacebookController::Update() {
  if (network_) network_->Pump();
}

void FacebookController::OnDestroy() {
  SocialScoreSource::Unregister(this);
  // The reference is cleared only while it still names this object, so a controller published
  // later is not lost when an older one goes.
  if (Modules::facebookController.Get() == &Owner()) Modules::facebookController = ObjectRef();
}

void FacebookController::ReportActivation() {
  if (network_) network_->ActivateApp();
}

void FacebookController::OnResumed() {
  if (!network_) return;
  // Initializing from here reports the activation only; the profile is not requested on this path.
  if (!network_->IsInitialized())
    network_->Init([self = Self()] {
      if (auto alive = self.lock(); alive && *alive) (*alive)->ReportActivation();
    });
  else
    ReportActivation();
}

// Starts two independent requests, the first name and the picture, whose answers may come in
// either order. Without a login nothing is asked and the stored identity stays as it is.
void FacebookController::ProfileRequests() {
  if (!IsLoggedIn()) return;
  // Copied into the picture's callback, so the address is built for the user the request was made
  // for.
  const std::string id = network_->CurrentUserId();
  Modules::fbID = id;
  auto self = Self();
  network_->Graph("/me?fields=first_name", GraphMethod::Get, {}, [](const GraphAnswer& answer) {
    if (!answer.Ok()) {
      engine::Log::Infof("social: first name: %s", answer.error.c_str());
      return;
    }
    // With exceptions off, bad JSON gives a discarded value that is not an object. The object test
    // must come first, because value() throws on other types; a missing name falls back to null,
    // which is not a string, and the old name is kept.
    const nlohmann::json object = nlohmann::json::parse(answer.text, nullptr, false);
    if (object.is_object() && object.value("first_name", nlohmann::json()).is_string())
      Modules::fbName = CleanSocialName(object["first_name"].get<std::string>());
  });
  network_->Graph("/me/picture?type=square&height=128&width=128", GraphMethod::Get, {},
                  [self, id](const GraphAnswer& answer) {
                    auto alive = self.lock();
                    // The token is needed here because PictureAddress is a member; the first-name
                    // callback touches only Modules and does without it.
                    if (!alive || !*alive) return;
                    if (!answer.Ok()) {
                      engine::Log::Infof("social: own picture: %s", answer.error.c_str());
                      return;
                    }
                    if (!answer.picture) return;
                    Modules::fbMyAvatar = CutAvatarSprite(answer.picture);
                    Modules::fbLinkAvatar = (*alive)->PictureAddress(id);
                    // The log gets the address up to its '?', leaving the query out; without one,
                    // find gives npos and the whole address is written.
                    engine::Log::Infof("social: the player's picture is at %s",
                                       Modules::fbLinkAvatar.substr(0, Modules::fbLinkAvatar.find('?')).c_str());
                  });
}

// ---------------------------------------------------------------- login

void FacebookController::FBlogin() {
  engine::GameObject* box = loginBox.Get();
  if (!box) {
    engine::Log::Warning("social: no login box in this scene");
    return;
  }
  box->SetActive(true);
  box->SendMessage("StartShowMessage");
}

void FacebookController::LogIn(const std::string& name, const std::string& password, bool createAccount,
                               std::function<void(const std::string& errorCode)> done) {
  if (!network_) {
    if (done) done(engine::sdk::kSocialNoConnection);
    return;
  }
  // LogInAnswered runs before `done`, so the caller already sees the gift in totalCoin. The name
  // and picture have only been requested by then. `done` is called even when the controller no
  // longer exists.
  network_->LogIn(name, password, createAccount, [self = Self(), done](const std::string& code, bool loggedIn) {
    if (auto alive = self.lock(); alive && *alive) (*alive)->LogInAnswered(code, loggedIn);
    if (done) done(code);
  });
}

void FacebookController::LogInAnswered(const std::string& errorCode, bool loggedIn) {
  if (!errorCode.empty()) {
    engine::Log::Infof("FB login failed: %s", errorCode.c_str());
    return;
  }
  if (!loggedIn) {
    engine::Log::Info("FB is not logged in");
    return;
  }
  engine::Log::Info("FB is logged in");
  // bonusFacebook is the gift's once-only mark: it turns from "No" to "Yes" here and is saved, so
  // later logins skip the block. Coins are saved before the mark.
  if (Modules::bonusFacebook == "No") {
    Modules::totalCoin = engine::AddClamped(Modules::totalCoin, static_cast<int>(kLoginGiftCoins));
    Modules::SaveCoin();
    ShowResultsCoins();
    Modules::bonusFacebook = "Yes";
    Modules::SaveBonusFacebook();
  }
  ProfileRequests();
}

// Rewrites the coin text on results pages that are showing, so that a gift received there is
// visible at once. Every root is searched because the page is not referenced from here.
void FacebookController::ShowResultsCoins() {
  for (const auto& root : engine::Engine::Get().Roots())
    if (auto* page = root->GetComponentInChildren<PageAchievement>(true); page && page->IsShowing() && page->textCoin)
      page->textCoin->SetText(std::to_string(Modules::totalCoin));
}

void FacebookController::LogOut() {
  if (!network_ || !network_->IsLoggedIn()) return;
  network_->LogOut({});
  // The identity goes with the login; the gift stays given.
  Modules::fbID = kNullText;
  Modules::fbName = kNullText;
  Modules::fbLinkAvatar = kNullText;
  Modules::fbMyAvatar = nullptr;
  // The friends panel belongs to the player who is leaving, so it is destroyed and its reference
  // emptied.
  if (engine::GameObject* panel = panelGetInfo.Get()) engine::Engine::Get().Destroy(panel);
  panelGetInfo = ObjectRef();
  engine::Log::Info("FB is logged out");
}

// ---------------------------------------------------------------- share and invitations

void FacebookController::ShareGame() {
  const int language = Modules::indexLanguage;
  char best[32];
  // Seven significant digits: 1234567 prints as it is, while 12345678 becomes 1.234568e+07.
  std::snprintf(best, sizeof best, "%.7g", static_cast<double>(Modules::totalScore));
  const std::string description = std::string(AllLanguages::menuInforDetail[language]) + ". " +
                                  AllLanguages::menuInforStart[language] + " " + best + " " +
                                  AllLanguages::menuInforEnd[language];
  // Captures nothing, so it can run after the controller is gone. The hero code is read when the
  // reward is granted, not when the share begins.
  auto reward = [] {
    // Granted whatever the outcome, once.
    if (Modules::CheckReceivedFB()) return;
    Modules::listHeroUnlock.push_back(Modules::codeHeroReward);
    Modules::SaveListHeroUnlock();
    engine::Log::Infof("the share hero %s is unlocked", Modules::codeHeroReward.c_str());
  };
  // With no network there is no answer to wait for, so the hero is granted straight away.
  if (!network_) {
    reward();
    return;
  }
  network_->ShareLink(Modules::linkChange + Modules::linkStoreGame, "Korrimble", description, Modules::linkIconGame,
                      [reward](const std::string&) { reward(); });
}

void FacebookController::ShareWithFriends() {
  if (network_) network_->ShareLink({}, "Name", "DES", {}, {});
}

void FacebookController::InviteFriends() {
  if (network_)
    network_->AppRequest("This game is awesome, join me. now.", {}, 0, {}, "Invite your friends to join you", {});
}

namespace {

constexpr const char* kInvitedTodayKey = "SocialInvitedToday";

std::string Today() {
  const engine::LocalDateTime now = engine::Engine::Get().GetClock().Now();
  char day[16];
  std::snprintf(day, sizeof day, "%04d-%02d-%02d", now.year, now.month, now.day);
  return day;
}

// The ids paid for today, kept as "day;id,id": a player invited twice in a day pays once.
std::set<std::string> PaidToday() {
  const std::string kept = engine::Engine::Get().Store().GetString(kInvitedTodayKey, "");
  std::set<std::string> ids;
  const std::string today = Today();
  // The day and its ';' must both match. A list from another day, or an empty one, gives an empty
  // set, which is how the daily limit starts afresh.
  if (kept.compare(0, today.size() + 1, today + ";") != 0) return ids;
  std::istringstream list(kept.substr(today.size() + 1));
  for (std::string id; std::getline(list, id, ',');)
    if (!id.empty()) ids.insert(id);
  return ids;
}

// Each id is written with a comma after it, as in "day;a,b,"; reading stops at the last comma
// without producing an empty id. The old text is replaced whole, so ids from earlier days drop
// out.
void KeepPaidToday(const std::set<std::string>& ids) {
  std::string text = Today() + ";";
  for (const std::string& id : ids) text += id + ",";
  engine::PreferencesStore& store = engine::Engine::Get().Store();
  store.SetString(kInvitedTodayKey, text);
  store.Save();
}

}  // namespace

// Sends the invitation and pays for the ids the network answers with, not for the names passed in.
// The callback needs no controller, so coins are paid even if it has gone meanwhile.
void FacebookController::InvitePlayers(const std::vector<std::string>& names,
                                       std::function<void(int coins, int invited)> done) {
  if (!network_ || !network_->IsLoggedIn()) {
    if (done) done(-1, 0);
    return;
  }
  const int language = Modules::indexLanguage;
  network_->AppRequest(AllLanguages::menuMessageInvite[language], names, 100, {}, AllLanguages::menuTitleInvite[language],
                       [done](const std::string& raw) {
                         // An empty answer means the invitation was not sent. Text that does not
                         // parse, or has no "to", counts as sent with nobody invited: `done` gets
                         // 0 and 0.
                         if (raw.empty()) {
                           if (done) done(-1, 0);
                           return;
                         }
                         const nlohmann::json answer = nlohmann::json::parse(raw, nullptr, false);
                         std::string to;
                         if (answer.is_object() && answer.value("to", nlohmann::json()).is_string())
                           to = answer["to"].get<std::string>();
                         int coins = 0;
                         std::set<std::string> paid = PaidToday();
                         long long pieces = 0;
                         int invited = 0;
                         std::istringstream ids(to);
                         for (std::string id; std::getline(ids, id, ',');) {
                           // `invited` counts every non-empty id, `pieces` only those not yet paid
                           // today. With b already paid, "a,b,a" gives 3 invited and 1 piece,
                           // because insert refuses b and the second a.
                           invited += !id.empty();
                           if (!id.empty() && paid.insert(id).second) ++pieces;
                         }
                         if (pieces > 0) {
                           // Ids are kept even when the cap leaves no coins to pay, so they do not
                           // count again today.
                           KeepPaidToday(paid);
                           const long long owed = pieces * Modules::coinBonusInvite;
                           // coinMaxInvite is what may still be paid and shrinks with each
                           // payment. Three pieces at 50 with 120 left owe 150 and pay 120,
                           // leaving 0. The inner max keeps the upper bound from falling below 0,
                           // which std::clamp requires.
                           coins = static_cast<int>(std::clamp<long long>(owed, 0, std::max(0, Modules::coinMaxInvite)));
                           Modules::totalCoin = engine::AddClamped(Modules::totalCoin, coins);
                           Modules::SaveCoin();
                           Modules::coinMaxInvite -= coins;
                           Modules::SaveCheckInviteFB();
                         }
                         if (done) done(coins, invited);
                       });
}

// ---------------------------------------------------------------- friends

void FacebookController::ListFriends(std::function<void(const std::string&, std::vector<SocialFriend>)> done) {
  if (!network_ || !network_->IsLoggedIn()) {
    if (done) done(engine::sdk::kSocialNotLoggedIn, {});
    return;
  }
  network_->Graph("/me/friends", GraphMethod::Get, {}, [done](const GraphAnswer& answer) {
    std::vector<SocialFriend> friends;
    if (answer.Ok()) {
      const nlohmann::json object = nlohmann::json::parse(answer.text, nullptr, false);
      // `data` points into `object`, which must live until the loop ends. The contains test is
      // needed because [] on a const object may not be used with a missing key.
      const nlohmann::json* data = object.is_object() && object.contains("data") ? &object["data"] : nullptr;
      if (data && data->is_array())
        for (const nlohmann::json& entry : *data) {
          if (!entry.is_object()) continue;
          SocialFriend one;
          if (entry.value("id", nlohmann::json()).is_string()) one.id = entry["id"].get<std::string>();
          if (entry.value("name", nlohmann::json()).is_string()) one.name = CleanSocialName(entry["name"].get<std::string>());
          if (entry.value("status", nlohmann::json()).is_string()) one.status = entry["status"].get<std::string>();
          // An entry without an id is dropped, since AcceptFriend needs one; a missing name or
          // status is just left empty.
          if (!one.id.empty()) friends.push_back(std::move(one));
        }
    } else {
      engine::Log::Infof("social: friends: %s", answer.error.c_str());
    }
    // A failed request gives its error code and an empty list. An answer that cannot be read also
    // gives an empty list.
    if (done) done(answer.errorCode, std::move(friends));
  });
}

void FacebookController::AddFriend(const std::string& name,
                                   std::function<void(const std::string&, const std::string&)> done) {
  if (!network_) {
    if (done) done(engine::sdk::kSocialNoConnection, {});
    return;
  }
  // The friend is named by text, not id. `status` stays empty when the request fails or the answer
  // carries none, so the caller should look at the error code first.
  network_->Graph("/me/friends", GraphMethod::Post, {{"name", name}}, [done](const GraphAnswer& answer) {
    std::string status;
    if (answer.Ok()) {
      const nlohmann::json object = nlohmann::json::parse(answer.text, nullptr, false);
      if (object.is_object() && object.value("status", nlohmann::json()).is_string())
        status = object["status"].get<std::string>();
    }
    if (done) done(answer.errorCode, status);
  });
}

void FacebookController::AcceptFriend(const std::string& id, std::function<void(const std::string&)> done) {
  if (!network_) {
    if (done) done(engine::sdk::kSocialNoConnection);
    return;
  }
  network_->Graph("/me/friends/accept", GraphMethod::Post, {{"id", id}}, [done](const GraphAnswer& answer) {
    if (done) done(answer.errorCode);
  });
}

void FacebookController::ChooseAvatar(const std::string& avatarId, std::function<void(const std::string&)> done) {
  if (!network_) {
    if (done) done(engine::sdk::kSocialNoConnection);
    return;
  }
  network_->Graph("/me/picture", GraphMethod::Post, {{"avatar", avatarId}}, [self = Self(), done](const GraphAnswer& answer) {
    // Only an accepted choice reads the profile again, which refreshes fbMyAvatar and
    // fbLinkAvatar. That is a new request, so `done` may run before the new picture has arrived.
    if (auto alive = self.lock(); alive && *alive && answer.Ok()) (*alive)->ProfileRequests();
    if (done) done(answer.errorCode);
  });
}

}  // namespace game
