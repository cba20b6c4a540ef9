#pragma once
// The shop page: coins, keys and the best score in the header; two tabs, the single-use items
// bought with coins and the power-up upgrades; play, home and the results from here. It sits on
// the shop page root's "MainCamera" object.
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "state/Modules.h"

namespace game {

class BuyItemController;
class UpgradesController;

class PageShopItems final : public engine::Component {
  ENGINE_COMPONENT(PageShopItems)
 public:
  using TextRef = engine::Ref<engine::ui::Text>;

  TextRef textKey, textCoin, textHighScore;
  ObjectRef panelBuyItem, panelUpgrades;
  TextRef textBuyItemA, textBuyItemB, textUpgradeA, textUpgradeB, textSingleUse, textPlay;
  TextRef textHome, textRank;  // the home and results buttons' words
  std::vector<TextRef> textBuy;
  TextRef textHoverboard, textChestBox, textHeadStart, textScoreBooster, textJetpack, textSuperSneaker, textMagnet,
      textMultiplier, textHoverbike, textHoverboardU;
  TextRef textHoverboardNote, textChestBoxNote, textHeadStartNote, textScoreBoosterNote, textJetpackNote,
      textSuperSneakerNote, textMagnetNote, textMultiplierNote, textHoverbikeNote, textHoverboardUNote;
  std::vector<engine::Ref<BuyItemController>> listSingleItems;
  // The upgrade rows, refreshed at each opening (levels can change while the page is away).
  std::vector<engine::Ref<UpgradesController>> listUpgradeItems;
  // The tab buttons, lit while their tab shows.
  ObjectRef buttonBuyItem, buttonUpgrades;

  static void BindMethods(engine::MethodTable& table);
  void VisitRefs(engine::RefVisitor& visitor) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void CallStart();
  void ChangeAllLanguage();
  void UpdateCoins();
  void UpdateKeys();
  void ButtonBuyItemClick();
  void ButtonUpgradesClick();
  void ButtonPlayClick();
  void ButtonGoHomeClick();
  void ButtonRankClick();
  bool UpgradesShown() const;

 private:
  void ShowTab(bool upgrades);
};

}  // namespace game
