#pragma once
// The booted game with the character page reached as a player reaches it: the menu's hero button.
// Tests add characters and boards of their own (copies of the first ones with new codes and
// prices) so that buying and scrolling do not hang on the cast the game ships with.
#include <string>

#include "ShopFixture.h"
#include "content/pages/ConstructHeroPage.h"
#include "platform/anim/ClipPlayer.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/SkisController.h"
#include "ui/hero/ChangeImageClick.h"
#include "ui/pages/PageConstructHero.h"

namespace plimbury_test {

class HeroPageFixture : public ShopFixture {
 protected:
  // A character template like the first, with its own code and price.
  void AddHero(const std::string& code, float cost) {
    ASSERT_FALSE(game::Modules::listHeroUse.empty());
    engine::Engine& engine = harness->Engine();
    engine::GameObject* copy = engine.Instantiate(*game::Modules::listHeroUse.front(), &engine.TemplateRoot());
    copy->SetName("Hero" + code);
    auto* hero = copy->GetComponent<game::HeroController>();
    hero->idHero = code;
    hero->costHero = cost;
    game::Modules::listHeroUse.emplace_back(copy);
  }
  void AddSkis(const std::string& code, float cost) {
    ASSERT_FALSE(game::Modules::listSkisUse.empty());
    engine::Engine& engine = harness->Engine();
    engine::GameObject* copy = engine.Instantiate(*game::Modules::listSkisUse.front(), &engine.TemplateRoot());
    copy->SetName("Skis" + code);
    auto* skis = copy->GetComponent<game::SkisController>();
    skis->idSkis = code;
    skis->costSkis = cost;
    game::Modules::listSkisUse.emplace_back(copy);
  }

  // The price of a member of the cast, by code; 0 when there is none.
  static float HeroCost(const std::string& code) {
    for (const auto& ref : game::Modules::listHeroUse) {
      const auto* hero = ref ? ref->GetComponent<game::HeroController>() : nullptr;
      if (hero && hero->idHero == code) return hero->costHero;
    }
    return 0;
  }
  static float SkisCost(const std::string& code) {
    for (const auto& ref : game::Modules::listSkisUse) {
      const auto* skis = ref ? ref->GetComponent<game::SkisController>() : nullptr;
      if (skis && skis->idSkis == code) return skis->costSkis;
    }
    return 0;
  }

  void OpenHeroPageFromMenu() {
    game::PageMainGame* main = game::FindPageMainGame();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->buttonHero && main->buttonHero->ActiveInHierarchy()) << "the menu shows its hero button";
    Click(main->buttonHero.Get());
    ASSERT_EQ(ShownPage(), game::kPageHeroConstruct);
    page = Controller<game::PageConstructHero>(game::kPageHeroConstruct);
    ASSERT_NE(page, nullptr);
  }

  static std::string HeroCanvas() {
    return std::string(game::kPageHeroConstruct) + "/MainCamera/" + game::kHeroCanvas;
  }
  static std::string Panel(bool skis) { return HeroCanvas() + (skis ? "/PanelBuySkis" : "/PanelBuyHero"); }

  // Steps until the shown row is full.
  void FillRows() {
    for (int frame = 0; frame < 600 && (page->mesLoadListHero || page->mesLoadListSkis); ++frame) harness->StepFrames(1);
    ASSERT_FALSE(page->mesLoadListHero || page->mesLoadListSkis);
  }
  engine::GameObject* RowOf(bool skis, const std::string& code) {
    const game::ObjectRef& content = skis ? page->contentSkis : page->contentHero;
    for (size_t i = 0; i < content->ChildCount(); ++i) {
      engine::GameObject* row = content->GetChild(i);
      auto* click = row->GetComponent<game::ChangeImageClick>();
      if (row->ActiveSelf() && click && click->codeObject == code) return row;
    }
    return nullptr;
  }
  int ShownRows(bool skis) {
    const game::ObjectRef& content = skis ? page->contentSkis : page->contentHero;
    int rows = 0;
    for (size_t i = 0; i < content->ChildCount(); ++i) rows += content->GetChild(i)->ActiveSelf() ? 1 : 0;
    return rows;
  }
  // Previews an item through its row button.
  void Preview(bool skis, const std::string& code) {
    FillRows();
    Click(RowOf(skis, code));
  }
  void PressPrice(bool skis) { ClickPath(Panel(skis) + "/ButtonCoin"); }
  void ShowSkisTab() { ClickPath(HeroCanvas() + "/TabRow/ButtonTabSkis"); }
  void ShowHeroTab() { ClickPath(HeroCanvas() + "/TabRow/ButtonTabHero"); }
  std::string Price(bool skis) { return (skis ? page->textValueSkis : page->textValueHero)->GetText(); }

  game::HeroController* PreviewHero() {
    return page->heroChooseShow ? page->heroChooseShow->GetComponent<game::HeroController>() : nullptr;
  }
  // The clip the preview plays, or "".
  std::string PreviewClip() {
    game::HeroController* hero = PreviewHero();
    const engine::ClipState* state = hero && hero->aniHero ? hero->aniHero->Current() : nullptr;
    return state ? state->Name() : "";
  }

  game::PageConstructHero* page = nullptr;
};

}  // namespace plimbury_test
