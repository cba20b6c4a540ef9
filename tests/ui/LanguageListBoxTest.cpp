// The language list box: built by the content, opened like the settings box opens it, driven by
// taps and keys through the real input and interface systems.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "content/ui/BoxAnimation.h"
#include "content/ui/LanguageListBox.h"
#include "platform/anim/AnimationSystem.h"
#include "platform/anim/Animator.h"
#include "platform/text/Font.h"
#include "platform/text/FontFace.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiFixture.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "state/SaveLoadData.h"
#include "ui/language/ButtonLanguage.h"
#include "ui/language/LanguageAssets.h"
#include "ui/boxes/MessageListLanguage.h"

namespace game {
namespace {

// What the settings box, the pause box and the main page hear after a switch.
class RelabelCounter : public engine::Component {
  ENGINE_COMPONENT(RelabelCounter)
 public:
  int calls = 0;
  void Relabel() { ++calls; }
  // All three message names lead to the same counter, so calls rises whichever of them a sender
  // uses. An object that was sent two of them for one switch would read 2, which the tests
  // expecting exactly 1 would catch.
  static void BindMethods(engine::MethodTable& t) {
    t.Bind<&RelabelCounter::Relabel>("StartShowMessage");
    t.Bind<&RelabelCounter::Relabel>("UpdateLanguages");
    t.Bind<&RelabelCounter::Relabel>("ChangeAllLanguage");
  }
};

// Builds the box on the fixture's canvas and puts a counting object in the place of each listener,
// so that a test can tell exactly who heard of a switch.
struct ListBoxScene : uitest::UiFixture {
  ListBoxScene() {
    // Modules is static state shared by the tests in this program, so it is reset before the box
    // reads the current language from it.
    ResetModules();
    // The box is hidden by the end of its closing clip, so without this system the steps after a
    // close would never make it inactive.
    Engine().AddSystem(std::make_unique<engine::AnimationSystem>());
    box = BuildLanguageListBox(Engine(), canvasObject);
    message = box->GetComponent<MessageListLanguage>();
    content = message->contentList.Get();

    engine::GameObject* settings = Engine().CreateObject("SettingBox");
    settingsHeard = settings->AddComponent<RelabelCounter>();
    engine::GameObject* pause = Engine().CreateObject("PauseBox", nullptr, false);  // hidden
    pauseHeard = pause->AddComponent<RelabelCounter>();
    engine::GameObject* page = Engine().CreateObject("MainGame");
    // The counter sits on a child of the page and not on the page itself, so pageHeard rises only
    // when the message gets down to MainCamera.
    pageHeard = Engine().CreateObject("MainCamera", page)->AddComponent<RelabelCounter>();
    Modules::containMainGame = page;
    message->settingBox = settings;
    message->pauseBox = pause;
  }
  // Modules outlives the scene, so neither the page pointer nor a language chosen here may carry
  // over into the next test.
  ~ListBoxScene() { ResetModules(); }

  // As the settings box's language button does it.
  void Open() {
    // The box is built hidden, so it has to be active before its animator is given the trigger.
    box->SetActive(true);
    box->GetComponent<engine::Animator>()->SetTrigger("TriOpen");
    message->StartShowMessage();
    Step(30);  // past the opening clip
  }
  // Keeps the order of the children, which is why the tests can use a language index as a row
  // index. Fetch the rows again after each Open, because those of the opening before are removed.
  std::vector<engine::GameObject*> ShownRows() const {
    std::vector<engine::GameObject*> rows;
    for (size_t i = 0; i < content->ChildCount(); ++i)
      if (content->GetChild(i)->ActiveSelf()) rows.push_back(content->GetChild(i));
    return rows;
  }
  // Taps the middle of the row in screen pixels: a row at x 40 that is 400 wide is tapped at x
  // 240. The steps afterwards let the input and interface systems handle the press and its
  // release.
  void TapRow(engine::GameObject* row) {
    const engine::ui::Rect bounds = row->GetComponent<engine::ui::RectTransform>()->PixelBounds();
    input->Tap(bounds.x + bounds.width / 2, bounds.y + bounds.height / 2);
    Step(2);
  }

  // Plain pointers to objects that belong to the engine. They are good only as long as the scene,
  // and a test that destroys one must not use it afterwards.
  engine::GameObject* box;
  MessageListLanguage* message;
  engine::GameObject* content;
  RelabelCounter* settingsHeard;
  RelabelCounter* pauseHeard;
  RelabelCounter* pageHeard;
};

TEST(LanguageListBox, EveryOpeningShowsEachLanguageOnceInItsOwnFontAndFlag) {
  ListBoxScene s;
  EXPECT_FALSE(s.box->ActiveSelf()) << "built hidden";
  // The second round is the one that finds leftovers: if copies from the first opening stayed, the
  // container would hold more than kLanguageCount children.
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    s.Open();
    const std::vector<engine::GameObject*> rows = s.ShownRows();
    // This must stop the test, because the loop below indexes rows for every language and would
    // read past the end of a shorter list.
    ASSERT_EQ(rows.size(), static_cast<size_t>(kLanguageCount));
    EXPECT_EQ(s.content->ChildCount(), static_cast<size_t>(kLanguageCount)) << "last opening's rows are gone";
    EXPECT_EQ(rows[0]->Name(), "Item") << "the template is the first row";
    std::set<std::string> names;
    // Starts far above any screen coordinate so that the first row passes. Screen y grows upwards
    // here, so each further row must have a smaller y than the one before it.
    float lastY = 1e9f;
    for (int i = 0; i < kLanguageCount; ++i) {
      SCOPED_TRACE(i);
      engine::GameObject* row = rows[static_cast<size_t>(i)];
      names.insert(row->Name());
      auto* label = row->Find("Name")->GetComponent<engine::ui::Text>();
      EXPECT_EQ(label->GetText(), AllLanguages::listLanguage[i]);
      EXPECT_EQ(label->GetFont(), LanguageAssets::FontA(i));
      EXPECT_EQ(row->Find("Avatar")->GetComponent<engine::ui::Image>()->GetSprite(),
                LanguageAssets::listIconLang[static_cast<size_t>(i)]);
      auto* button = row->GetComponent<ButtonLanguage>();
      EXPECT_EQ(button->indexLang, i);
      // A copied row must refer to this box too, since the button reports the choice through this
      // reference.
      EXPECT_EQ(button->listLanguageBox.Get(), s.message);
      // Laid out top to bottom in language order.
      const float y = row->GetComponent<engine::ui::RectTransform>()->PixelBounds().y;
      EXPECT_LT(y, lastY);
      lastY = y;
    }
    // The set drops duplicates, so the count is right only when no two rows share a name.
    EXPECT_EQ(names.size(), static_cast<size_t>(kLanguageCount));
    EXPECT_EQ(s.message->textTitle->GetText(), AllLanguages::menuLanguage[kLangEnglish]);
    s.message->CloseListLanguage();
    s.Step(20);
    EXPECT_FALSE(s.box->ActiveSelf()) << "the closing clip hides the box";
  }
}

TEST(LanguageListBox, TappingARowSwitchesSavesRelabelsAndCloses) {
  ListBoxScene s;
  // Set beforehand so that a row button which cleared the flag would be noticed.
  Modules::autoCheckLang = 1;
  s.Open();
  // Français is a copy of the template row: its button must speak for its own row.
  s.TapRow(s.ShownRows()[kLangFrench]);
  EXPECT_EQ(Modules::indexLanguage, kLangFrench);
  // The save holds the language's short code and not its index, so reordering the languages has to
  // keep these codes matched.
  EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "FR");
  EXPECT_EQ(Modules::autoCheckLang, 1) << "a choice in the list leaves the device check alone";
  EXPECT_EQ(s.settingsHeard->calls, 1);
  EXPECT_EQ(s.pauseHeard->calls, 1) << "the pause box is relabelled while hidden";
  EXPECT_EQ(s.pageHeard->calls, 1);
  EXPECT_EQ(s.message->textTitle->GetText(), AllLanguages::menuLanguage[kLangFrench]);
  s.Step(20);
  EXPECT_FALSE(s.box->ActiveSelf());

  // Opening again shows that title and font are taken from the language now chosen, and not from
  // the one the box was built with.
  s.Open();
  EXPECT_EQ(s.message->textTitle->GetText(), AllLanguages::menuLanguage[kLangFrench]);
  EXPECT_EQ(s.message->textTitle->GetFont(), LanguageAssets::FontA(kLangFrench));
}

TEST(LanguageListBox, ArabicTitleDrawsInTheArabicFaceWithNoMissingGlyph) {
  ListBoxScene s;
  s.Open();
  // Clicks the button directly, so it does not matter where this row lies on the screen.
  ASSERT_TRUE(s.ShownRows()[kLangArabic]->GetComponent<engine::ui::Button>()->Click());
  EXPECT_EQ(Modules::indexLanguage, kLangArabic);
  EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "SA");
  engine::ui::Text* title = s.message->textTitle.Get();
  EXPECT_EQ(title->GetFont(), LanguageAssets::FontA(kLangArabic));
  const engine::text::TextLayout& layout = title->Layout();
  EXPECT_EQ(layout.MissingCount(), 0u);
  // charIndex counts characters, while an Arabic letter takes two bytes in UTF-8. Indexing the
  // undecoded text would therefore look at the wrong characters.
  std::u32string plain;
  engine::text::DecodeUtf8(title->GetText(), plain);
  int arabic = 0;
  for (const engine::text::LaidGlyph& glyph : layout.Glyphs()) {
    const char32_t c = plain[glyph.charIndex];
    // Only letters of the basic Arabic block are held to the Arabic face; a space or a Latin
    // character may come from another one.
    if (c >= 0x0600 && c <= 0x06FF) {
      ++arabic;
      EXPECT_EQ(glyph.face->Family(), "Noto Sans Arabic");
    }
  }
  // Without this, a title with no Arabic letters at all would pass the loop unchecked.
  EXPECT_GT(arabic, 0);
}

TEST(LanguageListBox, BackKeyClosesWhilePausedAndNothingChanges) {
  ListBoxScene s;
  s.Engine().Time().timeScale = 0;  // opened over the paused game
  s.Open();
  s.input->PressKey(engine::input::Key::Escape);
  s.Step(20);
  EXPECT_FALSE(s.box->ActiveSelf()) << "the box animates on real time";
  EXPECT_EQ(Modules::indexLanguage, kLangEnglish);
  EXPECT_EQ(SaveLoadData::LoadData("SaveSetLanguage", true), "") << "nothing saved";
  // A count never goes below zero, so a sum of zero means that none of the three was called.
  EXPECT_EQ(s.settingsHeard->calls + s.pauseHeard->calls + s.pageHeard->calls, 0);

  // A message with a language outside the list is refused.
  s.Open();
  // These are the nearest values on either side of the valid range, 0 to kLanguageCount - 1.
  // Choosing a language closes the box, so a box that is still open shows that the message was
  // dropped as a whole.
  for (int bad : {-1, kLanguageCount}) s.box->SendMessage("ChangeLanguage", bad);
  EXPECT_EQ(Modules::indexLanguage, kLangEnglish);
  EXPECT_TRUE(s.box->ActiveSelf());
}

TEST(LanguageListBox, MissingTemplateRowOrContainerIsLoggedAndSkipped) {
  ListBoxScene s;
  // Only the template goes; the container stays, so the opening finds a valid list with nothing to
  // copy.
  s.Engine().DestroyImmediate(s.content->Find("Item"));
  s.Open();
  EXPECT_TRUE(s.ShownRows().empty());
  // Clears the box's reference while the container object itself lives on, so the next call has to
  // cope with having no list at all.
  s.message->contentList.Reset();
  s.message->StartShowMessage();
  EXPECT_EQ(s.message->textTitle->GetText(), AllLanguages::menuLanguage[kLangEnglish]);
}

}  // namespace
}  // namespace game
