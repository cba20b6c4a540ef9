// The player's country from the device's location: the request, the answers that are refused and
// the stand-in's countries, against the real stand-in and, for answers it never gives, a scripted one.
#include <gtest/gtest.h>
#include <httplib.h>

#include <atomic>

#include <memory>
#include <string>

#include "online/GeocodeExchange.h"
#include "online/GetCountryPlayer.h"
#include "platform/net/TestHttpServer.h"
#include "platform/net/WebFixture.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "support/LogCapture.h"

#include "GeoServerProgram.h"

namespace plimbury_test {
namespace {

// A device location that stays where the test puts it: after a start it reports afterStart, or
// first Initializing for a number of reads when asked to.
class ScriptedLocation final : public engine::LocationSource {
 public:
  ScriptedLocation(engine::LocationStatus afterStart, engine::LocationFix fix, int initializingReads)
      : afterStart_(afterStart), fix_(fix), initializingReads_(initializingReads) {}
  // Each start reloads the countdown of Initializing reads. The count of starts lets a test show
  // that the device was never asked at all.
  void Start() override {
    status_ = afterStart_;
    readsLeft_ = initializingReads_;
    ++starts;
  }
  void Stop() override { status_ = engine::LocationStatus::Stopped; }
  // The countdown is spent by reads, not by time: with 2, the first two reads after a start give
  // Initializing and the third gives afterStart_. Once stopped, the status reads Stopped at once,
  // whatever is left of the countdown.
  engine::LocationStatus Status() override {
    if (status_ != engine::LocationStatus::Stopped && readsLeft_ > 0) {
      --readsLeft_;
      return engine::LocationStatus::Initializing;
    }
    return status_;
  }
  engine::LocationFix LastFix() const override { return fix_; }
  int starts = 0;

 private:
  engine::LocationStatus afterStart_;
  engine::LocationStatus status_ = engine::LocationStatus::Stopped;
  engine::LocationFix fix_;
  int initializingReads_ = 0, readsLeft_ = 0;
};

// Four decimals, so the full position (21.0285,105.8048) can be told from the rounded one in the
// log (21.0,105.8).
constexpr engine::LocationFix kHanoi{21.0285f, 105.8048f};

// What a test needs after the run. The location is shared with the device profile, so its status
// and starts can still be read here. The finder belongs to an object of the engine inside web, so
// the pointer is good only as long as web lives.
struct CountryRun {
  std::shared_ptr<ScriptedLocation> location;
  std::unique_ptr<WebEngine> web;
  game::GetCountryPlayer* finder = nullptr;
};

// A game state with "CodeCountry" preset, then the component created as the scene creates it.
CountryRun RunCountryPlayer(const std::string& geocodeBase, const std::string& preset, bool allowed,
                            engine::LocationStatus afterStart = engine::LocationStatus::Running,
                            engine::LocationFix fix = kHanoi, bool switchedOffAtOnce = false) {
  CountryRun run;
  engine::Settings settings;
  // Kept low so that the request to the stalled service ends as a failure before the wait at the
  // end of this function runs out.
  settings.Set("net.timeout", "1");
  settings.Set(game::kSettingGeocodeServer, geocodeBase);
  engine::DeviceProfile profile;
  profile.uniqueIdentifier = "device-country";
  // Japanese gives "JP", a code that differs from the "VN" of the default position, so a test can
  // tell which of the two was stored.
  profile.language = engine::SystemLanguage::Japanese;
  profile.locationEnabledByUser = allowed;
  // Only the switched-off case gets Initializing reads. They hold the start open, so that location
  // can be turned off before a position is there to send.
  run.location = std::make_shared<ScriptedLocation>(afterStart, fix, switchedOffAtOnce ? 2 : 0);
  profile.locationSource = run.location;
  run.web = std::make_unique<WebEngine>(settings, profile);
  game::ResetModules();
  // Has to be stored before the component exists, because the component goes by the code already
  // kept. An empty preset writes nothing, as on a first start.
  if (!preset.empty()) game::SaveLoadData::SaveData("CodeCountry", preset, true);
  run.finder = run.web->Engine().CreateObject(game::kCountryPlayerName)->AddComponent<game::GetCountryPlayer>();
  // Comes after the component is created and before the first step: the component begins with
  // location allowed and loses it while it waits.
  if (switchedOffAtOnce) run.web->Engine().GetDevice().SetLocationEnabledByUser(false);
  // Game time runs fast: the location's twenty one-second waits pass in a moment.
  run.web->StepUntil([&] { return !run.finder->Locating(); }, 10, 0.25f);
  return run;
}

std::string StoredCode() { return game::SaveLoadData::LoadData("CodeCountry", true); }

class CountryPlayer : public ::testing::Test {
 protected:
  // A fatal failure in SetUp makes googletest skip the test body, so no test goes on without a
  // port to ask.
  void SetUp() override {
    std::string problem;
    if (!geo.Start(problem)) GTEST_FAIL() << problem;
  }
  // The game state is static and would otherwise carry over into the next test.
  void TearDown() override { game::ResetModules(); }
  GeoServerProgram geo;
};

TEST_F(CountryPlayer, TheLocationGivesTheCountryAndTheLogShowsNoPrecisePosition) {
  LogCapture log;
  CountryRun run = RunCountryPlayer(geo.Base(), "", true);
  EXPECT_EQ(StoredCode(), "VN");
  // Nothing in the test stops the location, so the component must have done it once it had its
  // position.
  EXPECT_EQ(run.location->Status(), engine::LocationStatus::Stopped);
  const std::vector<std::string> requests = geo.Requests();
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0], "GET /maps/api/geocode/xml?latlng=21.0285,105.8048&sensor=true");
  // The request carries the position in full, while the log line has one decimal: 21.0285 becomes
  // 21.0 and 105.8048 becomes 105.8.
  EXPECT_TRUE(log.Contains("latlng=21.0,105.8&sensor=true"));
  EXPECT_FALSE(log.Contains("21.0285"));
}

TEST_F(CountryPlayer, TheLanguageCodeIsKeptUntilACountryIsFound) {
  struct Case {
    const char* preset;
    const char* stored;
  };
  // Location not allowed: the device language's code on a first start ("Null" counts as none), and
  // a kept code stays; nothing is asked of the device or the service.
  for (const Case& c : {Case{"", "JP"}, Case{"Null", "JP"}, Case{"VN", "VN"}}) {
    CountryRun run = RunCountryPlayer(geo.Base(), c.preset, false);
    EXPECT_EQ(StoredCode(), c.stored) << c.preset;
    // Stricter than an empty request log: the location must not even be started without the
    // player's leave.
    EXPECT_EQ(run.location->starts, 0);
  }
  EXPECT_TRUE(geo.Requests().empty());
}

// Every case starts with "KR" stored. Neither the device language (JP) nor a wrongly accepted
// answer (VN) could produce it, so finding "KR" afterwards shows that nothing replaced it.
TEST_F(CountryPlayer, AnswersWithoutAUsableCountryKeepTheStoredCode) {
  TestHttpServer scripted;
  std::atomic<int> scriptedAsked{0};  // counted on arrival: a stalled answer is recorded only at its end
  // The body is captured by value because the handler runs later, when the argument is gone. The
  // counter is captured by reference, and is atomic because the handlers run on the server's
  // threads.
  auto answer = [&](const std::string& path, std::string body, int status = 200) {
    scripted.Server().Get(path, [body, status, &scriptedAsked](const httplib::Request&, httplib::Response& response) {
      ++scriptedAsked;
      response.status = status;
      response.set_content(body, "application/xml");
    });
  };
  // Opens an answer that is good so far; each case adds its own component and the closing tags, so
  // the component or what surrounds it decides the outcome.
  const std::string ok = "<GeocodeResponse><status>OK</status><result>";
  // The entity expands to "VN", so a reader that honoured the DTD would store that code.
  answer("/dtd/maps/api/geocode/xml",
         "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY c \"VN\">]>" + ok +
             "<address_component><short_name>&c;</short_name><type>country</type></address_component></result></GeocodeResponse>");
  // The same reference with no declaration, so there is nothing it could stand for.
  answer("/entity/maps/api/geocode/xml",
         ok + "<address_component><short_name>&c;</short_name><type>country</type></address_component></result></GeocodeResponse>");
  // A proper "VN" answer after 5 MiB of spaces: size is the only ground for refusing it.
  answer("/huge/maps/api/geocode/xml", ok + std::string(5 * 1024 * 1024, ' ') +
                                           "<address_component><short_name>VN</short_name><type>country</type>"
                                           "</address_component></result></GeocodeResponse>");
  answer("/lower/maps/api/geocode/xml",
         ok + "<address_component><short_name>vn</short_name><type>country</type></address_component></result></GeocodeResponse>");
  // The only short name belongs to a locality and the country has just a long name. Neither may be
  // taken as the code.
  answer("/city/maps/api/geocode/xml",
         ok + "<address_component><short_name>Hanoi</short_name><type>locality</type></address_component>"
              "<address_component><long_name>Vietnam</long_name><type>country</type></address_component></result></GeocodeResponse>");
  answer("/noxml/maps/api/geocode/xml", "VN");
  answer("/refused/maps/api/geocode/xml", "<GeocodeResponse><status>REQUEST_DENIED</status></GeocodeResponse>");
  scripted.Server().Get("/stall/maps/api/geocode/xml", [&](const httplib::Request&, httplib::Response& response) {
    ++scriptedAsked;
    scripted.HoldUntilReleased(5);
    response.set_content("<GeocodeResponse><status>OK</status></GeocodeResponse>", "application/xml");
  });

  struct Case {
    const char* name;
    std::string base;
    bool allowed = true;
    engine::LocationStatus afterStart = engine::LocationStatus::Running;
    engine::LocationFix fix = kHanoi;
    // Whether a request should reach either server. It is false where the location yields no
    // position, since there is then nothing to ask about.
    bool asks = true;
    bool switchedOff = false;  // the player turns location off again while the service looks
  };
  const Case cases[] = {
      {"at sea", geo.Base(), true, engine::LocationStatus::Running, {30, -40}},
      {"HTTP error", geo.Base() + "not-the-service/"},
      {"stalled service", scripted.Url("/stall/")},
      {"a DTD", scripted.Url("/dtd/")},
      {"an entity", scripted.Url("/entity/")},
      {"5 MB", scripted.Url("/huge/")},
      {"not two capitals", scripted.Url("/lower/")},
      {"a country without its short name", scripted.Url("/city/")},
      {"not XML", scripted.Url("/noxml/")},
      {"a refusal", scripted.Url("/refused/")},
      {"location off", geo.Base(), false, engine::LocationStatus::Running, kHanoi, false},
      {"location failed", geo.Base(), true, engine::LocationStatus::Failed, kHanoi, false},
      {"location stuck initializing", geo.Base(), true, engine::LocationStatus::Initializing, kHanoi, false},
      {"location switched off while looking", geo.Base(), true, engine::LocationStatus::Running, kHanoi, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const size_t asked = geo.Requests().size() + static_cast<size_t>(scriptedAsked.load());
    LogCapture log;
    CountryRun run = RunCountryPlayer(c.base, "KR", c.allowed, c.afterStart, c.fix, c.switchedOff);
    // RunCountryPlayer drops the result of its wait, so a search that is still going shows up
    // here.
    EXPECT_FALSE(run.finder->Locating());
    EXPECT_EQ(StoredCode(), "KR");
    // Stopped isn't demanded, as a failed location may be left at Failed. A location stuck at
    // Initializing keeps reading so until it is stopped, so this catches a search that gives up
    // without stopping it.
    EXPECT_NE(run.location->Status(), engine::LocationStatus::Initializing);
    EXPECT_EQ(geo.Requests().size() + static_cast<size_t>(scriptedAsked.load()) > asked, c.asks);
    if (c.asks) {
      EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "the country stays as it is"));
    }
  }
  // Lets go of the stall handler, should it still be waiting, before the server is torn down.
  scripted.Release();
}

// Answers of the service's layout with the country component in other places.
TEST(GeocodeAnswer, TheFirstComponentTypedCountryGivesTheCode) {
  const std::string head = "<?xml version=\"1.0\"?><GeocodeResponse><status>OK</status><result>";
  // Closes the first result and adds a second one that names FR, so an "FR" in any case would mean
  // that reading went past the first result.
  const std::string tail = "</result><result><address_component><short_name>FR</short_name><type>country</type>"
                           "</address_component></result></GeocodeResponse>";
  // Every component has a second type, "political", so the match must cope with several types. The
  // long name "x" can't pass for a code.
  auto component = [](const char* name, const char* type) {
    return std::string("<address_component><long_name>x</long_name><short_name>") + name + "</short_name><type>" +
           type + "</type><type>political</type></address_component>";
  };
  struct Case {
    std::string result;
    const char* code;
  };
  const Case cases[] = {
      {component("Hoan Kiem", "locality") + component("Ha Noi", "administrative_area_level_1") +
           component("VN", "country") + component("100000", "postal_code"),
       "VN"},
      {component("DE", "country") + component("AT", "country"), "DE"},
      {"<formatted_address>x</formatted_address>" + component("JP", "country"), "JP"},
      {component("Hanoi", "locality"), ""},  // no country in the first result: the second is not read
  };
  for (const Case& c : cases) {
    const game::GeocodeCountry country = game::CountryFromGeocodeAnswer(head + c.result + tail);
    EXPECT_EQ(country.code, c.code) << c.result;
  }
  // Coordinates go out with up to seven significant digits and no trailing zeros: 151.209296
  // becomes 151.2093. The "&" in the key is escaped as %26, or it would begin a new parameter.
  EXPECT_EQ(game::GeocodeAddress("http://h:1/", {-33.868820f, 151.209296f}, "k&y"),
            "http://h:1/maps/api/geocode/xml?latlng=-33.86882,151.2093&sensor=true&key=k%26y");
  // The base has no closing slash here, yet the address comes out the same. The log form takes no
  // key, so it can't show one, and it rounds -33.86882 to -33.9.
  EXPECT_EQ(game::GeocodeAddressForLog("http://h:1", {-33.868820f, 151.209296f}), "http://h:1/maps/api/geocode/xml?latlng=-33.9,151.2&sensor=true");
}

TEST_F(CountryPlayer, TheStandInNamesTheCountryAtEachPosition) {
  struct Case {
    float latitude, longitude;
    const char* code;  // empty: at sea
  };
  // The last two points are only 0.0635 degrees of longitude apart, so a coarse border would put
  // both in one country.
  const Case cases[] = {
      {21.0285f, 105.8048f, "VN"}, {35.68f, 139.69f, "JP"},   {37.57f, 126.98f, "KR"},  {39.9f, 116.4f, "CN"},
      {28.6f, 77.2f, "IN"},        {48.85f, 2.35f, "FR"},     {52.52f, 13.4f, "DE"},    {55.75f, 37.6f, "RU"},
      {40.42f, -3.7f, "ES"},       {30.04f, 31.23f, "EG"},    {6.52f, 3.38f, "NG"},     {-26.2f, 28.04f, "ZA"},
      {40.7f, -74.0f, "US"},       {19.43f, -99.13f, "MX"},   {-22.9f, -43.2f, "BR"},   {-34.6f, -58.4f, "AR"},
      {-33.87f, 151.2f, "AU"},     {30, -40, ""},
      // Either bank of the Rhine between Strasbourg and Kehl.
      {48.5734f, 7.7521f, "FR"},   {48.5722f, 7.8156f, "DE"},
  };
  httplib::Client client("127.0.0.1", geo.Port());
  for (const Case& c : cases) {
    // Built without a base, since the client already holds the host and port and needs only the
    // path.
    const std::string address = game::GeocodeAddress("", {c.latitude, c.longitude}, "");
    auto answer = client.Get(address);
    // Must be fatal, because the answer is dereferenced on the next line.
    ASSERT_TRUE(answer) << address;
    EXPECT_EQ(game::CountryFromGeocodeAnswer(answer->body).code, c.code) << address;
  }
}

}  // namespace
}  // namespace plimbury_test
