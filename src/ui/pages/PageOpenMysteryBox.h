#pragma once
// The mystery-box page: one closed box at a time; a tap opens it, a prize is drawn and added to the
// player's stock at once, and the next tap brings the next box or leaves for the page named by
// Modules::nextPageOpenBox (the results after a run, the shop after a bought chest). It sits on the
// mystery-box page root's "MainCamera" object.
#include <cstdint>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/Text.h"
#include "state/Modules.h"
#include "ui/pages/MysteryBoxPrize.h"

namespace game {

inline constexpr const char* kNextPageResults = "ShowAchievement";
inline constexpr const char* kNextPageShop = "ShopItems";

class PageOpenMysteryBox final : public engine::Component {
  ENGINE_COMPONENT(PageOpenMysteryBox)
 public:
  using TextRef = engine::Ref<engine::ui::Text>;

  ObjectRefList listItemBonus;  // prize templates in prize order: coins, keys, boards, head starts, boosters
  ObjectRef containItemBonus;   // holds the prize shown; its animator pops it in on "TriOpen"
  ObjectRef mysteryBox;         // the closed box template, opened by "TriOpen"
  ObjectRef effectExplosion;    // optional burst template, made at the world origin
  ObjectRef effectAura;         // the glow template, restarted by "TriOpen"
  TextRef textKey, textCoin, textBox, textStatus, textTitleItem, textNoteItem;
  float timeCreateItem = 0.5f;
  bool openDone = false;
  bool allowTap = true;
  ObjectRef mysteryBoxUse, effectAuraUse, itemBonus;

  static constexpr float kBoxLingerSeconds = 0.4f;  // the opening box is destroyed this long after the tap
  static constexpr float kTapLockSeconds = 1;       // taps are refused this long after the opening tap

  static void BindMethods(engine::MethodTable& table);
  void VisitRefs(engine::RefVisitor& visitor) override;
  void Update() override;

  void CallStart();
  void TapScene();
  void CreateItemBonus();
  void AllowClickTap();
  // Shows and grants one prize of the kind (CreateItemBonus after its draw).
  void ShowPrize(PrizeKind kind);

 private:
  void LeavePage();
  int64_t startFrame_ = -1;
};

}  // namespace game
