/*
 * Plays the service side of logins, graph requests, shares and invitations, and records what was
 * asked. Requests put a callback in a queue that Pump runs later, so the answer does not arrive
 * inside the asking call; with holdAnswers set, graph answers go to a second list that Release
 * empties one at a time. Graph answers are fixed when asked, while login, share and invitation
 * results are read from the script at delivery.
 */
#include "support/FakeSocialNetwork.h"

#include <algorithm>
#include <vector>

namespace plimbury_test {

void FakeSocialNetwork::Answer(const std::string& path, std::string json) {
  engine::sdk::GraphAnswer answer;
  answer.text = std::move(json);
  answers[path] = std::move(answer);
}

void FakeSocialNetwork::AnswerPicture(const std::string& path, int side) {
  engine::sdk::GraphAnswer answer;
  auto picture = std::make_shared<engine::render::Texture>(side, side);
  picture->Fill({0.8f, 0.5f, 0.2f, 1});
  answer.picture = std::move(picture);
  answers[path] = std::move(answer);
}

int FakeSocialNetwork::CallsTo(const std::string& path) const {
  return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const Call& call) { return call.path == path; }));
}

void FakeSocialNetwork::Release(size_t index) {
  if (index >= held_.size()) return;
  // The call leaves the list before it runs, because its callback may ask again and append to
  // held_.
  auto call = std::move(held_[index]);
  held_.erase(held_.begin() + static_cast<std::ptrdiff_t>(index));
  call();
}

void FakeSocialNetwork::Init(std::function<void()> done) {
  initialized_ = true;
  if (done) queued_.push_back(std::move(done));
}

void FakeSocialNetwork::LogIn(const std::string&, const std::string&, bool, engine::sdk::LogInDone done) {
  ++logIns;
  queued_.push_back([this, done] {
    // Read at delivery, so a test can still change logInError after the request; an error leaves
    // loggedIn as it was.
    if (logInError.empty()) loggedIn = true;
    if (done) done(logInError, loggedIn);
  });
}

void FakeSocialNetwork::LogOut(std::function<void()> done) {
  ++logOuts;
  loggedIn = false;
  if (done) queued_.push_back(std::move(done));
}

void FakeSocialNetwork::Graph(const std::string& path, engine::sdk::GraphMethod method,
                              const engine::sdk::GraphForm& form, engine::sdk::GraphDone done) {
  calls.push_back({path, method, form});
  engine::sdk::GraphAnswer answer;
  if (auto found = answers.find(path); found != answers.end()) {
    // Copied now, so changing the table later does not alter a request already made.
    answer = found->second;
  } else {
    answer.errorCode = "not_found";
    answer.error = "no canned answer for " + path;
  }
  auto deliver = [answer, done] {
    if (done) done(answer);
  };
  if (holdAnswers)
    held_.push_back(std::move(deliver));
  else
    queued_.push_back(std::move(deliver));
}

void FakeSocialNetwork::ShareLink(const std::string&, const std::string&, const std::string&, const std::string&,
                                  std::function<void(const std::string& errorCode)> done) {
  ++shares;
  queued_.push_back([this, done] {
    if (done) done(shareError);
  });
}

void FakeSocialNetwork::AppRequest(const std::string&, const std::vector<std::string>& to, int, const std::string&,
                                   const std::string&, std::function<void(const std::string& raw)> done) {
  ++appRequests;
  invitedNames.insert(invitedNames.end(), to.begin(), to.end());
  queued_.push_back([this, done] {
    if (done) done(appRequestAnswer);
  });
}

void FakeSocialNetwork::Pump() {
  DeliverResume();
  // Answers may ask again; those wait for the next pump.
  std::vector<std::function<void()>> now;
  // Swapping empties queued_ before the calls run, so pushes made by a callback go to another
  // vector and cannot invalidate this loop.
  now.swap(queued_);
  for (auto& call : now) call();
}

}  // namespace plimbury_test
