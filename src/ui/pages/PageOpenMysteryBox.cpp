/*
 * Runs the opening of mystery boxes, one after another. CallStart puts up a closed box; the first
 * accepted tap plays the opening and schedules CreateItemBonus, which draws a prize kind and has
 * ShowPrize grant it, use up one box and set openDone. The tap after that goes back to CallStart
 * while boxes remain, or else to LeavePage. The flags allowTap and openDone carry the state
 * between these steps.
 */
#include "ui/pages/PageOpenMysteryBox.h"

#include <algorithm>
#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"
#include "state/AllLanguages.h"
#include "ui/pages/ItemBonusInformation.h"
#include "ui/language/LanguageAssets.h"
#include "ui/pages/PageHandover.h"

namespace game {
namespace {

void SetNumber(const engine::Ref<engine::ui::Text>& label, int value) {
  if (label) label->SetText(std::to_string(value));
}

void SetShown(const engine::Ref<engine::ui::Text>& label, bool shown) {
  if (label && label->Owner().ActiveSelf() != shown) label->Owner().SetActive(shown);
}

// Sets the font along with the text because the language index may have changed since the last
// call. It also turns the label back on, which the title and note need after CallStart has hidden
// them.
void ShowText(const engine::Ref<engine::ui::Text>& label, engine::text::Font* font, std::string_view value) {
  if (!label) return;
  label->SetFont(font);
  label->SetText(value);
  SetShown(label, true);
}

void Fire(const ObjectRef& object, const char* trigger) {
  if (auto* animator = object ? object->GetComponent<engine::Animator>() : nullptr) animator->SetTrigger(trigger);
}

// The reference is cleared even when its object is already gone, so a stale copy is never left in
// the field.
void DestroyUse(ObjectRef& instance) {
  if (engine::GameObject* object = instance.Get()) engine::Engine::Get().Destroy(object);
  instance.Reset();
}

// A live copy of a template under the page root, with the template's local pose.
engine::GameObject* MakeUnderPage(const ObjectRef& original) {
  // A missing template gives null, which the callers store as an empty reference and test before
  // use.
  if (!original) return nullptr;
  engine::GameObject* copy = engine::Engine::Get().Instantiate(*original, Modules::containOpenBox.Get());
  if (!copy->ActiveSelf()) copy->SetActive(true);
  return copy;
}

}  // namespace

// Invoke finds its target by these strings: "CreateItemBonus" and "AllowClickTap" must stay
// spelled as in TapScene, or the prize and the end of the tap lock would not arrive.
void PageOpenMysteryBox::BindMethods(engine::MethodTable& table) {
  table.Bind<&PageOpenMysteryBox::CallStart>("CallStart");
  table.Bind<&PageOpenMysteryBox::TapScene>("TapScene");
  table.Bind<&PageOpenMysteryBox::CreateItemBonus>("CreateItemBonus");
  table.Bind<&PageOpenMysteryBox::AllowClickTap>("AllowClickTap");
}

void PageOpenMysteryBox::VisitRefs(engine::RefVisitor& visitor) {
  for (ObjectRef& prize : listItemBonus) visitor(prize);
  visitor(containItemBonus, mysteryBox, effectExplosion, effectAura, textKey, textCoin, textBox, textStatus,
          textTitleItem, textNoteItem, mysteryBoxUse, effectAuraUse, itemBonus);
}

void PageOpenMysteryBox::CallStart() {
  startFrame_ = engine::Engine::Get().Time().frameCount;
  // A box started while the last one was still opening must not receive that box's prize.
  CancelInvoke();
  // CancelInvoke has also dropped a pending AllowClickTap, so the lock has to be lifted here or
  // the new box could refuse taps for good.
  openDone = false;
  allowTap = true;

  SetNumber(textKey, Modules::totalKey);
  SetNumber(textCoin, Modules::totalCoin);
  SetNumber(textBox, Modules::totalMysteryBox);

  DestroyUse(mysteryBoxUse);
  mysteryBoxUse = MakeUnderPage(mysteryBox);
  if (!mysteryBoxUse) engine::Log::Warning("the mystery-box page has no box template; the box is not shown");
  DestroyUse(effectAuraUse);
  effectAuraUse = MakeUnderPage(effectAura);
  DestroyUse(itemBonus);

  SetShown(textTitleItem, false);
  SetShown(textNoteItem, false);
  ShowText(textStatus, LanguageAssets::FontA(Modules::indexLanguage), AllLanguages::otherTapOpen[Modules::indexLanguage]);
}

// The back key acts as a tap on the page. The frame in which CallStart ran is left out, so the key
// press that brought up the page does not also open its first box.
void PageOpenMysteryBox::Update() {
  engine::Engine& engine = engine::Engine::Get();
  auto* input = engine.GetSystem<engine::input::InputSystem>();
  if (input && input->BackKeyDown() && engine.Time().frameCount != startFrame_) TapScene();
}

void PageOpenMysteryBox::TapScene() {
  if (!allowTap) return;
  engine::Engine& engine = engine::Engine::Get();
  if (!openDone) {
    // Locked before anything is scheduled: a second tap during the opening would queue another
    // CreateItemBonus and grant a second prize.
    allowTap = false;
    Modules::PlayAudioClipFree(Modules::audioOpenBox, false);
    if (engine::GameObject* box = mysteryBoxUse.Get()) {
      Fire(mysteryBoxUse, "TriOpen");
      engine.Destroy(box, kBoxLingerSeconds);
    }
    if (effectExplosion) {
      engine::GameObject* burst = engine.Instantiate(*effectExplosion, Modules::containOpenBox.Get());
      burst->GetTransform().SetPosition({0, 0, 0});
      burst->GetTransform().SetRotation(engine::Quaternion(1, 0, 0, 0));
      if (!burst->ActiveSelf()) burst->SetActive(true);
    }
    // With the default times the box is gone 0.4 s after the tap, the prize comes at 0.5 s and
    // taps count again at 1 s. Keep timeCreateItem below kTapLockSeconds, or a tap could arrive
    // while openDone is still false and open the same box again.
    Invoke("CreateItemBonus", timeCreateItem);
    Invoke("AllowClickTap", kTapLockSeconds);
    return;
  }
  Modules::PlayAudioClipFree(Modules::audioButton, false);
  // ShowPrize has already taken off the opened box. Starting with 2, the count is 1 after the
  // first prize, so another box comes; after the second it is 0 and the page is left.
  if (Modules::totalMysteryBox >= 1) {
    CallStart();
    return;
  }
  LeavePage();
}

void PageOpenMysteryBox::CreateItemBonus() {
  if (auto* aura = effectAuraUse ? effectAuraUse->GetComponent<engine::Animator>() : nullptr) {
    aura->ResetTrigger("TriOpen");
    aura->SetTrigger("TriOpen");
  }
  ShowPrize(PrizeForRoll(engine::Engine::Get().Rand().Range(0, 100)));
}

void PageOpenMysteryBox::ShowPrize(PrizeKind kind) {
  const auto index = static_cast<size_t>(kind);
  // The enum value is the position in listItemBonus, so the list must keep the order of PrizeKind.
  // A short list or an empty slot gives null and ends in the error branch below.
  const engine::GameObject* prize = index < listItemBonus.size() ? listItemBonus[index].Get() : nullptr;
  const auto* info = prize ? prize->GetComponent<ItemBonusInformation>() : nullptr;

  // Done before the check of info, so that a failed prize does not leave the former one on show.
  DestroyUse(itemBonus);
  if (info) {
    engine::Engine& engine = engine::Engine::Get();
    engine::GameObject* shown = engine.Instantiate(*prize, containItemBonus.Get());
    shown->GetTransform().SetLocalPosition({0, 0, 0});
    shown->GetTransform().SetLocalEulerAngles({0, 0, 0});
    if (!shown->ActiveSelf()) shown->SetActive(true);
    itemBonus = shown;
    Fire(containItemBonus, "TriOpen");

    const int drawn = info->DrawAmount(engine.Rand());
    // The title uses the amount ApplyPrize returns, not the drawn one. The totals are read after
    // this call so that the labels include the win.
    const int amount = ApplyPrize(kind, drawn);
    if (kind == PrizeKind::coins) SetNumber(textCoin, Modules::totalCoin);
    if (kind == PrizeKind::keys) SetNumber(textKey, Modules::totalKey);

    const int language = Modules::indexLanguage;
    ShowText(textTitleItem, LanguageAssets::FontA(language), PrizeTitle(kind, amount, info->indexInfo, language));
    ShowText(textNoteItem, LanguageAssets::FontB(language), PrizeNote(kind, info->indexInfo, language));
  } else {
    // The box still counts as opened, so the page never stalls on a missing prize.
    engine::Log::Errorf("the mystery-box page has no prize model %d with its information; nothing is won",
                        static_cast<int>(kind));
  }

  // Runs for a missing prize too; the floor keeps a count of 0 at 0.
  Modules::totalMysteryBox = std::max(Modules::totalMysteryBox - 1, 0);
  ShowText(textStatus, LanguageAssets::FontA(Modules::indexLanguage),
           AllLanguages::otherTapContinue[Modules::indexLanguage]);
  openDone = true;
}

void PageOpenMysteryBox::AllowClickTap() { allowTap = true; }

void PageOpenMysteryBox::LeavePage() {
  const std::string next = Modules::nextPageOpenBox;
  // Decided before nextPageOpenBox is put back to its default below, which would otherwise wipe
  // out the choice.
  const bool toShop = next == kNextPageShop;
  if (!toShop && next != kNextPageResults)
    engine::Log::Warningf("the mystery-box page was told to go to \"%s\"; it goes to the results", next.c_str());
  // Whoever opens this page next says where to go; until then the results are the way out.
  Modules::nextPageOpenBox = kNextPageResults;
  if (toShop)
    HandOverPage(Modules::containShopItem, Modules::containOpenBox, "shop");
  else
    HandOverPage(Modules::containAchievement, Modules::containOpenBox, "results");
}

}  // namespace game
