#include "content/hero/HeroContent.h"

#include "content/hero/HeroItems.h"
#include "content/hero/HeroTemplates.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "runner/hero/HeroController.h"
#include "state/Modules.h"

namespace game {
namespace {

constexpr const char* kHeroTemplate001 = "Hero001";

void PublishOnce(ObjectRefList& list, engine::GameObject* object) {
  for (const ObjectRef& ref : list)
    if (ref.Get() == object) return;
  list.emplace_back(object);
}

}  // namespace

void BuildHeroContent(engine::Engine& engine) {
  engine::GameObject& templates = engine.TemplateRoot();
  if (!templates.Find(kHeroTemplate001)) {
    hero::HeroItemTemplates items = hero::BuildHeroItemTemplates(engine, templates);
    Modules::itemShoeLeft = items.shoeLeft;
    Modules::itemShoeRight = items.shoeRight;
    Modules::itemMagnet = items.magnet;
    Modules::itemRocket = items.rocket;
    Modules::itemCable = items.cable;
    PublishOnce(Modules::listSkisUse, items.board);

    hero::HeroDesign first;
    first.idHero = "001";
    first.codeBody = "N01";
    first.costHero = 0;  // the hero every player starts with
    PublishOnce(Modules::listHeroUse, hero::BuildHeroTemplate(engine, templates, first));
  }
}

engine::GameObject* SpawnHero(engine::Engine& engine, engine::GameObject* parent) {
  const engine::GameObject* chosen = nullptr;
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
