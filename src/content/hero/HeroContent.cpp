/*
 * Builds the hero, board and item templates once, publishes them through Modules, and makes live
 * heroes from them. BuildHeroContent fills the lists and item slots, then replaces a chosen code
 * that no listed template carries. SpawnHero later reads the same list and code to pick what to
 * copy, so it needs BuildHeroContent to have run for that engine.
 */
#include "content/hero/HeroContent.h"

#include <string>

#include "content/hero/HeroBoards.h"
#include "content/hero/HeroCast.h"
#include "content/hero/HeroItems.h"
#include "content/hero/HeroTemplates.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "runner/hero/HeroController.h"
#include "runner/hero/SkisController.h"
#include "state/Modules.h"

namespace game {
namespace {

constexpr const char* kHeroTemplate001 = "Hero001";
constexpr const char* kFirstCode = "001";

// Compares object addresses, not codes: the same object is listed once, but two templates sharing
// a code would both stay.
void PublishOnce(ObjectRefList& list, engine::GameObject* object) {
  for (const ObjectRef& ref : list)
    if (ref.Get() == object) return;
  list.emplace_back(object);
}

// Empty references and objects without a HeroController are passed over, so the list may hold
// either.
bool HasHero(const std::string& code) {
  for (const ObjectRef& ref : Modules::listHeroUse)
    if (const auto* hero = ref ? ref->GetComponent<HeroController>() : nullptr; hero && hero->idHero == code)
      return true;
  return false;
}

bool HasBoard(const std::string& code) {
  for (const ObjectRef& ref : Modules::listSkisUse)
    if (const auto* skis = ref ? ref->GetComponent<SkisController>() : nullptr; skis && skis->idSkis == code)
      return true;
  return false;
}

// A save from another build may name a hero or board this one has not got: the first one runs
// instead, and the save is left as it is.
void KeepChosenCastKnown() {
  // An empty list cannot tell a wrong code from a right one, so the choice is left alone until
  // something is listed.
  if (!Modules::listHeroUse.empty() && !HasHero(Modules::codeHeroUse)) {
    engine::Log::Warningf("the saved hero \"%s\" is not in the cast; hero \"%s\" runs instead",
                          Modules::codeHeroUse.c_str(), kFirstCode);
    Modules::codeHeroUse = kFirstCode;
  }
  if (!Modules::listSkisUse.empty() && !HasBoard(Modules::codeSkisUse)) {
    engine::Log::Warningf("the saved board \"%s\" is not among the boards; board \"%s\" is used instead",
                          Modules::codeSkisUse.c_str(), kFirstCode);
    Modules::codeSkisUse = kFirstCode;
  }
}

}  // namespace

void BuildHeroContent(engine::Engine& engine) {
  engine::GameObject& templates = engine.TemplateRoot();
  // Finding this one object stands for the whole set and skips every build below; the check of the
  // chosen codes still runs on each call.
  if (!templates.Find(kHeroTemplate001)) {
    hero::HeroItemTemplates items = hero::BuildHeroItemTemplates(engine, templates);
    Modules::itemShoeLeft = items.shoeLeft;
    Modules::itemShoeRight = items.shoeRight;
    Modules::itemMagnet = items.magnet;
    Modules::itemRocket = items.rocket;
    Modules::itemCable = items.cable;
    for (engine::GameObject* board : hero::BuildBoardTemplates(engine, templates))
      PublishOnce(Modules::listSkisUse, board);
    for (const hero::HeroDesign& design : hero::HeroCast())
      PublishOnce(Modules::listHeroUse, hero::BuildHeroTemplate(engine, templates, design));
  }
  KeepChosenCastKnown();
}

engine::GameObject* SpawnHero(engine::Engine& engine, engine::GameObject* parent) {
  const engine::GameObject* chosen = nullptr;
  // Found by object name rather than through the list, so it still serves when no entry matches
  // the chosen code.
  const engine::GameObject* fallback = engine.TemplateRoot().Find(kHeroTemplate001);
  for (const ObjectRef& ref : Modules::listHeroUse) {
    const auto* hero = ref ? ref->GetComponent<HeroController>() : nullptr;
    if (hero && hero->idHero == Modules::codeHeroUse) {
      chosen = ref.Get();
      break;
    }
  }
  if (!chosen) chosen = fallback;
  if (!chosen) {
    engine::Log::Error("SpawnHero: the hero templates are not built (call BuildHeroContent first)");
    return nullptr;
  }
  engine::GameObject* copy = engine.Instantiate(*chosen, parent);
  copy->SetActive(true);
  return copy;
}

}  // namespace game
