/*
 * Binds the /graph paths to the operations of SocialHandlers and turns their answers into HTTP
 * responses. AddSocialRoutes wraps an operation in a closure that gathers headers, id or body into
 * a SocialRequest, asks the admit hook and calls Run, which delivers the SocialAnswer. Refusals
 * made before an operation starts are built with Refuse too, so they have the same JSON form. The
 * closures hold the handlers by reference, so these must live as long as the server can call the
 * routes.
 */
#include "score/SocialRoutes.h"

#include <cctype>

#include "score/PictureCodec.h"

namespace plimbury_score {

namespace {

using Operation = void (SocialHandlers::*)(const SocialRequest&, SocialAnswer&);

void Deliver(const SocialAnswer& answer, httplib::Response& response) {
  response.status = answer.status;
  response.set_content(answer.body, answer.contentType.c_str());
}

// Runs one operation; a failure inside becomes a 500 with one log line (never the request's data).
void Run(SocialHandlers& handlers, Operation operation, const SocialRequest& request, const httplib::Request& http,
         httplib::Response& response, const SocialRouteHooks& hooks) {
  SocialAnswer answer;
  try {
    (handlers.*operation)(request, answer);
  } catch (const std::exception& error) {
    hooks.log("error on " + http.path + ": " + error.what());
    // The exception's text goes to the log only; the client gets a fixed message, so details of
    // the store stay inside.
    SocialHandlers::Refuse(answer, 500, "server", "server error");
  }
  Deliver(answer, response);
}

bool IsUpload(const httplib::Request& request) {
  std::string type = request.get_header_value("Content-Type");
  // The cast matters: std::tolower is undefined for a negative char. "Image/PNG" becomes
  // "image/png" and counts as an upload.
  for (char& c : type) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return type.starts_with("image/");
}

}  // namespace

// Matches "/graph" and "/graph/me" but not "/graphs": after the prefix the path must end or go on
// with a slash.
bool IsGraphPath(std::string_view path) {
  return path == kGraphPrefix || (path.starts_with(kGraphPrefix) && path.size() > kGraphPrefix.size() &&
                                  path[kGraphPrefix.size()] == '/');
}

// The caller sets response.status first, since it selects the code and message. A status without
// its own case is kept and sent with the general "refused" code.
void SetGraphError(httplib::Response& response) {
  SocialAnswer answer;
  switch (response.status) {
    case 404:
      SocialHandlers::Refuse(answer, 404, "not_found", "no such path");
      break;
    case 413:
      SocialHandlers::Refuse(answer, 413, "too_large", "the request is too large");
      break;
    case 414:
      SocialHandlers::Refuse(answer, 414, "too_long", "the path is over 256 bytes");
      break;
    case 429:
      SocialHandlers::Refuse(answer, 429, "slow_down", "too many requests");
      break;
    default:
      SocialHandlers::Refuse(answer, response.status, "refused", "the request was refused");
      break;
  }
  Deliver(answer, response);
}

// Both hooks are called without a test for empty, so both must be set.
void AddSocialRoutes(httplib::Server& http, SocialHandlers& handlers, SocialRouteHooks hooks) {
  const auto get = [&http, &handlers, hooks](const char* pattern, Operation operation) {
    http.Get(pattern, [&handlers, hooks, operation](const httplib::Request& request, httplib::Response& response) {
      if (!hooks.admit(request, response)) return SetGraphError(response);
      SocialRequest social;
      // SocialRequest holds only views, so this string and id below must stay alive until Run
      // returns.
      const std::string authorization = request.get_header_value("Authorization");
      social.authorization = authorization;
      // Match 0 is the whole path and match 1 the id; a pattern without a group leaves pathId
      // empty.
      const std::string id = request.matches.size() > 1 ? request.matches[1].str() : std::string{};
      social.pathId = id;
      Run(handlers, operation, social, request, response, hooks);
    });
  };

  // Bodies are read through a reader so each path keeps its own cap: pictures up to 256 KiB, forms
  // 16 KiB. A request is read to its end before any answer, so the connection stays usable.
  const auto post = [&http, &handlers, hooks](const char* path, Operation operation) {
    http.Post(path, [&handlers, hooks, operation](const httplib::Request& request, httplib::Response& response,
                                                  const httplib::ContentReader& reader) {
      if (request.is_multipart_form_data()) {
        // Multipart bodies need the reader's two-callback form; returning true takes each piece in
        // and drops it.
        reader([](const httplib::MultipartFormData&) { return true; }, [](const char*, size_t) { return true; });
        SocialAnswer answer;
        SocialHandlers::Refuse(answer, 415, "bad_request", "form posts only");
        return Deliver(answer, response);
      }
      const size_t cap = IsUpload(request) ? kMaxUploadBytes : kMaxFormBytes;
      std::string body;
      bool tooLarge = false;
      const bool read = reader([&](const char* data, size_t length) {
        // Tested before appending, so body never grows past cap: with 16000 bytes held and a cap
        // of 16384, a piece of 384 fits and one of 385 stops the read.
        if (body.size() + length > cap) {
          tooLarge = true;
          return false;
        }
        body.append(data, length);
        return true;
      });
      if (tooLarge) {
        response.status = 413;
        // The rest of the body is still unread and would be taken for the next request on a kept
        // connection.
        response.set_header("Connection", "close");
        return SetGraphError(response);
      }
      if (!read) return;
      if (!hooks.admit(request, response)) return SetGraphError(response);
      SocialRequest social;
      const std::string authorization = request.get_header_value("Authorization");
      const std::string contentType = request.get_header_value("Content-Type");
      social.authorization = authorization;
      social.contentType = contentType;
      social.body = body;
      Run(handlers, operation, social, request, response, hooks);
    });
  };

  get("/graph/me", &SocialHandlers::Me);
  get("/graph/me/picture", &SocialHandlers::MyPicture);
  get("/graph/me/friends", &SocialHandlers::Friends);
  get("/graph/avatars", &SocialHandlers::Avatars);
  get(R"(/graph/avatars/(\d{1,2})\.png)", &SocialHandlers::AvatarPicture);
  get("/graph/app/scores", &SocialHandlers::AppScores);
  get(R"(/graph/(\d{1,20})/picture)", &SocialHandlers::UserPicture);
  get(R"(/graph/(\d{1,20})/scores)", &SocialHandlers::UserScores);

  // The picture and friends paths under /graph/me are registered for GET as well; the HTTP method
  // decides which operation runs.
  post("/graph/accounts", &SocialHandlers::CreateAccount);
  post("/graph/login", &SocialHandlers::Login);
  post("/graph/logout", &SocialHandlers::Logout);
  post("/graph/me/picture", &SocialHandlers::SetMyPicture);
  post("/graph/me/scores", &SocialHandlers::PostScore);
  post("/graph/me/friends", &SocialHandlers::RequestFriend);
  post("/graph/me/friends/accept", &SocialHandlers::AcceptFriend);
  post("/graph/me/shares", &SocialHandlers::Share);
  post("/graph/me/apprequests", &SocialHandlers::AppRequest);
}

}  // namespace plimbury_score
