// The in-run ladder of opponents' scores, passed one by one.
#include <gtest/gtest.h>

#include "TrackFixture.h"
#include "platform/render/Texture.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"
#include "state/AllLanguages.h"

namespace plimbury_test {
namespace {

using game::Modules;

engine::GameObject* Label(engine::Engine& e, const char* name, engine::GameObject* parent) {
  engine::GameObject* object = e.CreateObject(name, parent);
  object->AddComponent<engine::ui::Text>();
  return object;
}

std::string TextOf(engine::GameObject* object) { return object->GetComponent<engine::ui::Text>()->GetText(); }

// Builds the score panel around a running chain. Two labels share the name TextHighScore: the one
// inside the panel holds the opponent's name, and the one outside it holds the points still to go,
// so the tests reach them through separate pointers.
struct LadderFixture {
  LadderFixture()
      : track({{"A0"}, {"A1"}, {"A2"}, {"A3"}, {"A4"}, {"B0"}, {"C0"}},
              {{"A0", "A1", "A2", "A3", "A4"}, {"B0", "B0", "B0", "B0", "B0"}, {"C0", "C0", "C0", "C0", "C0"}}) {
    engine::Engine& e = track.Engine();
    panel = e.CreateObject("PanelHighScoreNow");
    e.CreateObject("Avatar", panel)->AddComponent<engine::ui::Image>();
    name = Label(e, "TextHighScore", panel);
    toGo = Label(e, "TextHighScore", nullptr);
    Modules::panelHighScoreNow = panel;
    Modules::textHighScore = toGo;

    // The effect is an inactive object under the template root, so it never counts among the
    // children of the container. The chain fills in a copy for each effect it shows, which lets
    // the tests count effects by ChildCount.
    engine::GameObject* effect = e.CreateObject("EffectAvatar", &e.TemplateRoot(), false);
    e.CreateObject("Avatar", effect)->AddComponent<engine::ui::Image>();
    Label(e, "TextHighScore", effect);
    effects = e.CreateObject("ContainEffectAvatar");
    track.chain->effectAvatar = effect;
    track.chain->containEffectAvatar = effects;

    // Distance run then adds nothing to scorePlayer, so the moving chain cannot disturb the exact
    // totals checked below.
    track.chain->pointBySpeed = 0;  // the tests set the score themselves
    Modules::speedGame = 1;
    Modules::statusGame = game::StatusGame::play;
    track.chain->ResetTerrain();
    Modules::totalScoreNow = 1e9f;  // nothing to pass while the clock gets clear of the first 0.2 s gate
    track.StepSeconds(0.3f);
  }

  // Sets the score and runs one frame, in which the chain compares it with the target. Two calls
  // in a row are a single frame apart, well inside the 0.2 s gate, so a test that wants a second
  // effect or picture request must step the clock between them.
  void Score(float score) {
    Modules::scorePlayer = score;
    track.Step(1);
  }

  TrackFixture track;
  engine::GameObject* panel;
  engine::GameObject* name;
  engine::GameObject* toGo;
  engine::GameObject* effects;
};

TEST(TerrainLadder, OpponentsArePassedOneByOneWithOneEffectEach) {
  LadderFixture ladder;
  // The three lists run in parallel with the highest score first, so the next opponent to pass is
  // the last entry of each. totalScoreNow has to match that last score, here 100.
  Modules::fbHighScore = {500, 300, 100};
  Modules::fbNameEnemy = {"zoë", "bob", "ann"};
  Modules::fbAvatarEnemy = {"Null", "Null", "Null"};
  Modules::totalScoreNow = 100;
  ladder.name->GetComponent<engine::ui::Text>()->SetText("ANN");

  ladder.Score(40.5f);
  EXPECT_EQ(TextOf(ladder.toGo), "60");  // 59.5 rounds to the even 60
  EXPECT_EQ(ladder.effects->ChildCount(), 0u);

  // Reaching the target exactly is enough to pass it. The passed opponent leaves the back of all
  // three lists, and the new last entry supplies both the target and the panel's name.
  ladder.Score(100);  // passes the target: 300 is next
  EXPECT_EQ(ladder.effects->ChildCount(), 1u);
  EXPECT_EQ(TextOf(ladder.effects->GetChild(0)->Find("TextHighScore")), "ANN");
  EXPECT_FLOAT_EQ(Modules::totalScoreNow, 300);
  EXPECT_EQ(TextOf(ladder.name), "BOB");
  EXPECT_EQ(Modules::fbHighScore, (game::FloatList{500, 300}));
  EXPECT_EQ(Modules::fbNameEnemy.size(), 2u);

  ladder.Score(300);  // passed again at once: no second effect within 0.2 s, but the ladder moves on
  EXPECT_EQ(ladder.effects->ChildCount(), 1u);
  EXPECT_FLOAT_EQ(Modules::totalScoreNow, 500);
  EXPECT_EQ(TextOf(ladder.name), "ZOË");  // upper case beyond ASCII
  EXPECT_TRUE(ladder.panel->ActiveSelf());

  ladder.track.StepSeconds(0.3f);
  // The gate has reopened after 0.3 s, so this pass gets its own effect and the container holds
  // two.
  ladder.Score(520);  // the last one: the panel closes
  EXPECT_TRUE(Modules::fbHighScore.empty() && Modules::fbNameEnemy.empty() && Modules::fbAvatarEnemy.empty());
  EXPECT_FALSE(ladder.panel->ActiveSelf());
  EXPECT_EQ(ladder.effects->ChildCount(), 2u);

  // Each passing effect lives one second.
  ladder.track.StepSeconds(1.1f);
  EXPECT_EQ(ladder.effects->ChildCount(), 0u);
}

TEST(TerrainLadder, ThePassingEffectGetsTheWholeNameNotThePanelsCutOne) {
  LadderFixture ladder;
  Modules::fbHighScore = {500, 100};
  Modules::fbNameEnemy = {"bob", "Maximiliana Oberhausen"};
  Modules::fbAvatarEnemy = {"Null", "Null"};
  Modules::totalScoreNow = 100;
  ladder.name->GetComponent<engine::ui::Text>()->SetText("MAXIMILIANA O…");  // as the panel's width cut it

  ladder.Score(100);
  ASSERT_EQ(ladder.effects->ChildCount(), 1u);
  // The text comes from the last entry of fbNameEnemy, put into upper case, and not from the
  // label, which already holds a shortened form.
  EXPECT_EQ(TextOf(ladder.effects->GetChild(0)->Find("TextHighScore")), "MAXIMILIANA OBERHAUSEN");
}

TEST(TerrainLadder, WithoutOpponentsTheTargetIsTheBestScore) {
  LadderFixture ladder;
  // With the opponent lists empty, totalScoreNow alone is the target: at a score of 100 the label
  // shows 250 - 100 = 150.
  Modules::totalScoreNow = 250;
  ladder.Score(100);
  EXPECT_EQ(TextOf(ladder.toGo), "150");
  ladder.Score(250);
  EXPECT_FALSE(ladder.panel->ActiveSelf());
  ASSERT_EQ(ladder.effects->ChildCount(), 1u);
  EXPECT_EQ(TextOf(ladder.effects->GetChild(0)->Find("TextHighScore")),
            game::AllLanguages::playHighScore[Modules::indexLanguage]);
  // With the panel hidden the ladder rests.
  ladder.Score(300);
  // Still the 150 left by the first score, so neither the passing frame nor the one after it
  // changed the label.
  EXPECT_EQ(TextOf(ladder.toGo), "150");
}

TEST(TerrainLadder, TheNextOpponentsPictureIsCutToAtMost128PixelsAndRequestsAreSpacedOut) {
  LadderFixture ladder;
  std::vector<std::string> requested;
  ladder.track.chain->fetchPicture = [&](std::string address,
                                         std::function<void(std::shared_ptr<const engine::render::Texture>)> done)
      -> engine::Routine {
    requested.push_back(address);
    co_await engine::NextFrame{};
    done(std::make_shared<engine::render::Texture>(address == "wide" ? 200 : 64, 100));
  };
  Modules::fbHighScore = {400, 300, 200, 100};
  Modules::fbNameEnemy = {"d", "c", "b", "a"};
  // Addresses line up with the scores, so "first" belongs to the current target of 100. Passing it
  // makes "wide" the next picture, which is why "first" is not requested here.
  Modules::fbAvatarEnemy = {"Null", "late", "wide", "first"};
  Modules::totalScoreNow = 100;

  ladder.Score(100);
  // Two frames leave room for the one-frame wait before the picture arrives.
  ladder.track.Step(2);
  ASSERT_EQ(requested, (std::vector<std::string>{"wide"}));
  auto* avatar = ladder.panel->Find("Avatar")->GetComponent<engine::ui::Image>();
  ASSERT_TRUE(avatar->HasSprite());
  // Each side is limited on its own: the width of 200 is cut to 128, while the height of 100 is
  // under the limit and stays. The rectangle is a crop from the texture's origin, not a scaled
  // copy.
  EXPECT_EQ(avatar->GetSprite()->rect, (engine::ui::Rect{0, 0, 128, 100}));
  EXPECT_EQ(avatar->GetSprite()->pivot, engine::Vector2(0, 0));

  // Passed again within 0.2 s: the ladder moves on, but that picture is not asked for.
  ladder.Score(200);
  ladder.track.Step(2);
  EXPECT_EQ(requested.size(), 1u);
  EXPECT_FLOAT_EQ(Modules::totalScoreNow, 300);

  // "Null" is never asked for; the placeholder stays.
  ladder.track.StepSeconds(0.3f);
  // The gate is open again by now, so only the "Null" address can account for the request count
  // staying at one.
  ladder.Score(300);
  ladder.track.Step(2);
  EXPECT_EQ(requested.size(), 1u);
  EXPECT_FLOAT_EQ(Modules::totalScoreNow, 400);
}

}  // namespace
}  // namespace plimbury_test
