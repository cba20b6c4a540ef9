/*
 * Turns a row's list and item code into a scene path, then reads that row's texts, fill and height
 * or clicks its buttons through it. Rows are looked up afresh on each call, while the shop
 * controller is kept as a pointer and has to be fetched again after a relaunch. The base SetUp
 * must boot the game before that controller can be found, and a test opens the shop from the menu
 * before it presses rows.
 */
#pragma once
// The booted game with the shop page reached as a player reaches it: the menu's shop button. Rows
// are found by their item code and pressed through their buttons.
#include <string>

#include "PagesFixture.h"
#include "content/pages/ShopPage.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/ScrollRect.h"
#include "ui/pages/PageMainGame.h"
#include "ui/pages/PageShopItems.h"
#include "ui/shop/ButtonDownItem.h"

namespace plimbury_test {

class ShopFixture : public PagesFixture {
 protected:
  void SetUp() override {
    PagesFixture::SetUp();
    shop = Controller<game::PageShopItems>(game::kPageShopItem);
    ASSERT_NE(shop, nullptr);
  }

  // A new launch of the game over the same save, back on the menu.
  void Relaunch() {
    harness->Restart();
    engine::Engine& engine = harness->Engine();
    // The input pointer belongs to the engine from before the restart, so it is fetched again.
    // Input and UI are added only where the engine lacks them, and before BootGame, so the scene
    // starts with both in place.
    input = engine.GetSystem<engine::input::InputSystem>();
    if (!input) input = engine.AddSystem(std::make_unique<engine::input::InputSystem>(480, 800));
    if (!engine.GetSystem<engine::ui::UiSystem>()) engine.AddSystem(std::make_unique<engine::ui::UiSystem>(480, 800));
    game::BootGame(engine);
    ASSERT_TRUE(harness->WaitForScene(game::kMainScene));
    boxes = Controller<game::PageOpenMysteryBox>(game::kPageOpenBox);
    shop = Controller<game::PageShopItems>(game::kPageShopItem);
  }

  // Needs the menu on show. An ASSERT that fails in here ends only this helper, and the calling
  // test runs on.
  void OpenShopFromMenu() {
    game::PageMainGame* main = game::FindPageMainGame();
    ASSERT_NE(main, nullptr);
    ASSERT_TRUE(main->buttonShop && main->buttonShop->ActiveInHierarchy()) << "the menu shows its shop button";
    Click(main->buttonShop.Get());
    ASSERT_EQ(ShownPage(), game::kPageShopItem);
    shop = Controller<game::PageShopItems>(game::kPageShopItem);
  }

  static std::string Canvas() { return std::string(game::kPageShopItem) + "/MainCamera/" + game::kShopCanvas; }
  // The two lists number their rows separately: (true, 2) ends in
  // PanelUpgrades/ScrollList/Content/Upgrade2, (false, 2) in
  // PanelBuyItem/ScrollList/Content/Item2.
  static std::string RowPath(bool upgrade, int code) {
    return Canvas() + (upgrade ? "/PanelUpgrades/ScrollList/Content/Upgrade" : "/PanelBuyItem/ScrollList/Content/Item") +
           std::to_string(code);
  }
  engine::GameObject* Row(bool upgrade, int code) { return harness->Find(RowPath(upgrade, code)); }
  engine::GameObject* Part(bool upgrade, int code, const std::string& rest) {
    return harness->Find(RowPath(upgrade, code) + "/" + rest);
  }
  // A missing part or text gives "?", so a wrong path shows up as a failed comparison instead of a
  // crash.
  std::string Text(bool upgrade, int code, const std::string& rest) {
    engine::GameObject* object = Part(upgrade, code, rest);
    auto* text = object ? object->GetComponent<engine::ui::Text>() : nullptr;
    return text ? text->GetText() : "?";
  }
  // False for a part hidden by a parent, and also for a path that finds nothing.
  bool Shown(bool upgrade, int code, const std::string& rest) {
    engine::GameObject* object = Part(upgrade, code, rest);
    return object && object->ActiveInHierarchy();
  }

  // Calls the button itself rather than tapping a screen position, so a row need not be scrolled
  // into view. The frame stepped afterwards lets the page react before the test reads it.
  void Click(engine::GameObject* object) {
    ASSERT_NE(object, nullptr);
    auto* button = object->GetComponent<engine::ui::Button>();
    ASSERT_NE(button, nullptr) << object->Name();
    EXPECT_TRUE(button->Click()) << object->Name();
    harness->StepFrames(1);
  }
  void ClickPath(const std::string& path) { Click(harness->Find(path)); }
  void Buy(bool upgrade, int code) { Click(Part(upgrade, code, "AllElements/ButBuy")); }
  void ShowUpgrades() { ClickPath(Canvas() + "/TabRow/ButtonTabUpgrades"); }
  void ShowItems() { ClickPath(Canvas() + "/TabRow/ButtonTabBuyItem"); }

  // Upgrade rows' texts.
  std::string UpgradeCost(int code) { return Text(true, code, "AllElements/ButBuy/Price/TextCost"); }
  std::string UpgradeNote(int code) { return Text(true, code, "AllElements/TextNote"); }
  // -1 stands for a missing bar, outside the 0 to 1 of a real fill.
  float UpgradeFill(int code) {
    engine::GameObject* fill = Part(true, code, "AllElements/ProgressBox/Back/Fill");
    return fill ? fill->GetComponent<engine::ui::Image>()->FillAmount() : -1;
  }
  // Single-use rows' total line.
  std::string ItemTotal(int code) { return Text(false, code, "AllElements/TextTotal"); }
  std::string ItemCost(int code) { return Text(false, code, "AllElements/ButBuy/Price/TextCost"); }

  game::ButtonDownItem* Fold(bool upgrade, int code) {
    engine::GameObject* object = Part(upgrade, code, "AllElements/ButDown");
    return object ? object->GetComponent<game::ButtonDownItem>() : nullptr;
  }
  // The height the row asks of the layout, which is what folding changes: 80 closed, 160 open.
  float RowHeight(bool upgrade, int code) {
    return Row(upgrade, code)->GetComponent<engine::ui::LayoutElement>()->PreferredHeight();
  }

  game::PageShopItems* shop = nullptr;
};

}  // namespace plimbury_test
