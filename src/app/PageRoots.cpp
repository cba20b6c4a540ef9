/*
 * Pairs the address of each page reference in Modules with its name in one static table, which the
 * lookup scans in order.
 */
#include "app/PageRoots.h"

namespace game::app {

using game::Modules;

std::span<const PageRoot> GamePageRoots() {
  // Addresses, not objects, are kept, so a root set later is still seen.
  static const PageRoot kPages[] = {{&Modules::containMainGame, "containMainGame"},
                                    {&Modules::containHeroConstruct, "containHeroConstruct"},
                                    {&Modules::containAchievement, "containAchievement"},
                                    {&Modules::containShopItem, "containShopItem"},
                                    {&Modules::containHighScore, "containHighScore"},
                                    {&Modules::containOpenBox, "containOpenBox"}};
  return kPages;
}

engine::GameObject* ShownPageRoot() {
  // Unset references are skipped before being followed; with two roots active, the earlier entry
  // wins.
  for (const PageRoot& page : GamePageRoots())
    if (*page.root && (*page.root)->ActiveSelf()) return page.root->Get();
  return nullptr;
}

}  // namespace game::app
