/*
 * Sends real requests over loopback and checks what the web layer reports for answers, errors,
 * limits and shutdown. A test sets the server's handlers first, then builds the engine, starts a
 * request and steps until its handle is done, since answers are taken in by stepping. Handlers run
 * on the server's threads, so what they capture is read after the request is done. Addresses that
 * are refused, and requests made with no web system, fail at once without a step.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Component.h"
#include "platform/core/GameObject.h"
#include "platform/net/FormEncoding.h"
#include "platform/net/WaitRequest.h"
#include "platform/net/WebSystem.h"
#include "platform/net/NetTestSupport.h"
#include "platform/net/TestHttpServer.h"
#include "platform/net/WebFixture.h"
#include "support/EngineFixture.h"

namespace {

using plimbury_test::LogCapture;
using plimbury_test::TestHttpServer;
using plimbury_test::WebEngine;

// Encoding works on bytes, not characters, so é becomes two escapes. A space becomes %20 and not a
// plus sign, and a plus in the text has to be escaped itself, as form decoding would read it as a
// space.
TEST(FormEncodingTest, PercentEncodesEveryByteButTheUnreservedOnes) {
  struct Case {
    const char* text;
    const char* encoded;
  } cases[] = {
      {"Anna", "Anna"},
      {"a-b.c_d~e", "a-b.c_d~e"},
      {"two words", "two%20words"},
      {"Ann&B=C+%;x", "Ann%26B%3DC%2B%25%3Bx"},
      {"\xC3\xA9", "%C3%A9"},                // é as UTF-8
      {"\xE6\x97\xA5", "%E6%97%A5"},        // a CJK character
      {"http://h/p?g&w=1", "http%3A%2F%2Fh%2Fp%3Fg%26w%3D1"},
      {"", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::net::PercentEncode(c.text), c.encoded) << c.text;
}

TEST(WebSystemTest, PostSendsTheFieldsInOrderAsAnUrlEncodedForm) {
  TestHttpServer server;
  std::string decodedName, decodedAvatar;
  server.Server().Post("/PostScoreQZ.php", [&](const httplib::Request& request, httplib::Response& response) {
    decodedName = request.get_param_value("name");
    decodedAvatar = request.get_param_value("avatar");
    response.set_content("Done", "text/plain");
  });
  WebEngine web;
  engine::net::WebForm form;
  form.AddField("table", "usePlimbury");
  form.AddField("name", "Ann&B=C+\xC3\xA9;x");
  form.AddField("avatar", "http://127.0.0.1:1/1001/picture?g&width=128");
  form.AddField("score", 12);
  engine::net::WebRequestHandle request = web.Web().PostForm(server.Url("/PostScoreQZ.php"), form);
  ASSERT_TRUE(web.StepUntilDone(request));

  EXPECT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_EQ(request->Status(), 200);
  EXPECT_EQ(request->Body(), "Done");
  auto recorded = server.RecordedAt("/PostScoreQZ.php");
  ASSERT_EQ(recorded.size(), 1u);
  EXPECT_EQ(recorded[0].method, "POST");
  EXPECT_EQ(recorded[0].contentType, "application/x-www-form-urlencoded");
  // The avatar's own & is sent as %26. Left as it is, it would end the field there, and the server
  // would see a separate field named width.
  EXPECT_EQ(recorded[0].body,
            "table=usePlimbury&name=Ann%26B%3DC%2B%C3%A9%3Bx"
            "&avatar=http%3A%2F%2F127.0.0.1%3A1%2F1001%2Fpicture%3Fg%26width%3D128&score=12");
  // The server reads back exactly what was sent.
  EXPECT_EQ(decodedName, "Ann&B=C+\xC3\xA9;x");
  EXPECT_EQ(decodedAvatar, "http://127.0.0.1:1/1001/picture?g&width=128");
}

TEST(WebSystemTest, GetKeepsABinaryBodyByteForByte) {
  TestHttpServer server;
  // The length is passed because the data holds zero bytes; without it the string would end after
  // its first four bytes.
  const std::string bytes("\x89PNG\0\xFF\x00\x01end", 11);
  server.Server().Get("/picture", [&](const httplib::Request&, httplib::Response& response) {
    response.set_content(bytes, "image/png");
  });
  WebEngine web;
  engine::net::WebRequestHandle request = web.Web().Get(server.Url("/picture"));
  ASSERT_TRUE(web.StepUntilDone(request));
  EXPECT_TRUE(request->Succeeded()) << request->Error();
  EXPECT_EQ(request->Body(), bytes);
  EXPECT_EQ(web.Web().InFlight(), 0u);
}

TEST(WebSystemTest, AnErrorStatusFailsButKeepsTheServersBody) {
  TestHttpServer server;
  server.Server().Post("/fail", [](const httplib::Request&, httplib::Response& response) {
    response.status = 500;
    response.set_content("oops", "text/plain");
  });
  WebEngine web;
  LogCapture log;
  engine::net::WebRequestHandle request = web.Web().PostForm(server.Url("/fail"), engine::net::WebForm{});
  ASSERT_TRUE(web.StepUntilDone(request));
  EXPECT_TRUE(request->Failed());
  EXPECT_EQ(request->Status(), 500);
  // A failure by status keeps the body, unlike a timeout or a body over the cap, which leave it
  // empty.
  EXPECT_EQ(request->Body(), "oops");
  EXPECT_TRUE(log.Contains("HTTP status 500"));
}

TEST(WebSystemTest, AStalledServerEndsAsFailedAfterTheTimeoutSetting) {
  TestHttpServer server;
  server.Server().Post("/stall", [&](const httplib::Request&, httplib::Response& response) {
    // Waits up to 10 seconds, far longer than the client's timeout, so the client gives up first.
    server.HoldUntilReleased();
    response.set_content("Done", "text/plain");
  });
  engine::Settings settings;
  // Set before the engine is built, because WebEngine takes its own copy of the settings.
  settings.Set(engine::net::kSettingTimeout, "0.4");
  WebEngine web(settings);
  LogCapture log;
  const auto started = std::chrono::steady_clock::now();
  engine::net::WebRequestHandle request = web.Web().PostForm(server.Url("/stall"), engine::net::WebForm{});
  ASSERT_TRUE(web.StepUntilDone(request, 5));
  const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // Frees the handler's thread now, so that it does not sit out the rest of its hold.
  server.Release();
  EXPECT_TRUE(request->Failed());
  EXPECT_TRUE(request->Body().empty());
  EXPECT_NE(request->Error().find("within 0.4 s"), std::string::npos) << request->Error();
  EXPECT_TRUE(log.Contains("/stall failed"));
  // Shows that the request really waited instead of failing at once; the bound lies a little under
  // 0.4 to allow for timing.
  EXPECT_GE(waited, 0.35);
}

TEST(WebSystemTest, ABodyOverTheCapFailsWhetherOrNotItsLengthIsAnnounced) {
  TestHttpServer server;
  // Being constexpr, it can be used in the handlers below without a capture.
  constexpr size_t kCap = 4096;
  server.Server().Get("/exact", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(std::string(kCap, 'a'), "text/plain");
  });
  server.Server().Get("/announced", [](const httplib::Request&, httplib::Response& response) {
    response.set_content(std::string(kCap + 1, 'a'), "text/plain");
  });
  server.Server().Get("/chunked", [](const httplib::Request&, httplib::Response& response) {
    // A chunked answer states no total length, so the client can find the excess only by counting
    // what arrives. Pieces of 1000 bytes pass the cap of 4096 with the fifth; left alone, the
    // server would stop at 17000, the first offset not below 16384.
    response.set_chunked_content_provider("text/plain", [](size_t offset, httplib::DataSink& sink) {
      if (offset >= 4 * kCap) {
        sink.done();
        return true;
      }
      const std::string piece(1000, 'b');
      return sink.write(piece.data(), piece.size());
    });
  });
  WebEngine web;
  struct Case {
    const char* path;
    bool fits;
  } cases[] = {{"/exact", true}, {"/announced", false}, {"/chunked", false}};
  for (const Case& c : cases) {
    LogCapture log;
    engine::net::WebRequestHandle request = web.Web().Get(server.Url(c.path), {0, kCap});
    ASSERT_TRUE(web.StepUntilDone(request)) << c.path;
    EXPECT_EQ(request->Succeeded(), c.fits) << c.path << ": " << request->Error();
    if (c.fits) {
      EXPECT_EQ(request->Body().size(), kCap);
    } else {
      // The part that arrived before the cap was passed is not handed out.
      EXPECT_TRUE(request->Body().empty()) << c.path;
      EXPECT_TRUE(log.Contains("longer than 4096 bytes")) << c.path;
    }
  }
}

TEST(WebSystemTest, OnlyHttpAndHttpsAddressesAreFetched) {
  TestHttpServer server;
  server.Server().Get("/to-file", [](const httplib::Request&, httplib::Response& response) {
    response.set_redirect("file:///etc/passwd");
  });
  WebEngine web;
  // Besides other schemes, the list has http addresses with an empty host or a space in the host,
  // and an address with no scheme at all.
  const char* refused[] = {"file:///etc/passwd", "ftp://127.0.0.1/x", "gopher://127.0.0.1/", "http://",
                           "https:///path", "javascript:alert(1)", "127.0.0.1/no-scheme", "http://a b/", ""};
  for (const char* url : refused) {
    LogCapture log;
    engine::net::WebRequestHandle request = web.Web().Get(url);
    // The engine has not been stepped since the call, so the refusal is already in the handle when
    // Get returns.
    EXPECT_TRUE(request->Failed()) << url;
    EXPECT_TRUE(log.Contains("not an http or https address")) << url;
  }
  EXPECT_EQ(web.Web().InFlight(), 0u);

  // A redirect does not lead out of http either.
  engine::net::WebRequestHandle redirected = web.Web().Get(server.Url("/to-file"));
  // The first address is a good one, so this failure shows only once the server has answered and
  // the engine has been stepped.
  ASSERT_TRUE(web.StepUntilDone(redirected));
  EXPECT_TRUE(redirected->Failed());
  EXPECT_TRUE(redirected->Body().empty());
}

class AwaitingComponent : public engine::Component {
  ENGINE_COMPONENT(AwaitingComponent)
 public:
  // The address is taken by value so that the coroutine keeps its own copy. A reference would
  // point to the temporary string of the StartRoutine call, which is gone when that statement
  // ends.
  engine::Routine Fetch(std::string url) {
    engine::net::WebRequestHandle request = engine::net::Get(url);
    const int64_t askedAt = engine::Engine::Get().Time().frameCount;
    // The result is a reference, so the local handle must stay alive while it is read.
    const engine::net::WebRequest& finished = co_await engine::net::WaitRequest{request};
    body = finished.Body();
    framesWaited = engine::Engine::Get().Time().frameCount - askedAt;
    // Set last, so a test that sees done finds the body and the frame count filled in.
    done = true;
  }
  std::string body;
  int64_t framesWaited = 0;
  bool done = false;
};

TEST(WebSystemTest, ARoutineAwaitsARequestAndResumesWithTheAnswer) {
  TestHttpServer server;
  server.Server().Get("/text", [](const httplib::Request&, httplib::Response& response) {
    response.set_content("hello", "text/plain");
  });
  WebEngine web;
  engine::GameObject* object = web.Engine().CreateObject("Fetcher");
  auto* fetcher = object->AddComponent<AwaitingComponent>();
  fetcher->StartRoutine(fetcher->Fetch(server.Url("/text")));
  ASSERT_TRUE(plimbury_test::StepUntilWall(web.Engine(), [&] { return fetcher->done; }));
  EXPECT_EQ(fetcher->body, "hello");
  // The routine cannot resume in the frame that asked, as the answer comes in with a later step.
  EXPECT_GE(fetcher->framesWaited, 1);
}

TEST(WebSystemTest, WithoutAWebSystemARequestFailsAtOnce) {
  // Declared before the request is made, so that the error it logs is expected and does not fail
  // the test.
  plimbury_test::ExpectErrors expected{"no web system runs"};
  plimbury_test::BareEngine bare;
  engine::net::WebRequestHandle request = engine::net::Get("http://127.0.0.1:1/");
  EXPECT_TRUE(request->Failed());
}

TEST(WebSystemTest, StoppingTheEngineFinishesRequestsInFlightAsFailed) {
  TestHttpServer server;
  server.Server().Get("/stall", [&](const httplib::Request&, httplib::Response& response) {
    server.HoldUntilReleased(2);
    response.set_content("late", "text/plain");
  });
  WebEngine web;
  engine::net::WebRequestHandle request = web.Web().Get(server.Url("/stall"));
  // The handler is still holding its answer, so one step cannot finish the request.
  web.Engine().Step(1.0f / 60);
  EXPECT_FALSE(request->Done());
  // The engine stops before the handler is released, so the failure comes from stopping and not
  // from an answer. The handle can still be read after the web system is gone, and the late text
  // never reaches it.
  web.StopEngine();
  server.Release();
  EXPECT_TRUE(request->Failed());
  EXPECT_EQ(request->Body(), "");
}

}  // namespace
