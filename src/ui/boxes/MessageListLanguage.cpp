#include "ui/boxes/MessageListLanguage.h"

#include <string>

#include "platform/anim/Animator.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/ui/Image.h"
#include "state/AllLanguages.h"
#include "state/Modules.h"
#include "ui/boxes/BackKeyRouter.h"
#include "ui/language/ButtonLanguage.h"
#include "ui/language/LanguageAssets.h"

namespace game {
namespace {

constexpr const char* kTemplateRow = "Item";

}  // namespace

void MessageListLanguage::StartShowMessage() {
  closing_ = false;
  const int current = Modules::indexLanguage;
  if (engine::ui::Text* title = textTitle.Get()) {
    title->SetFont(LanguageAssets::FontA(current));
    title->SetText(AllLanguages::menuLanguage[current]);
  }
  engine::GameObject* list = contentList.Get();
  if (!list) {
    engine::Log::Warningf("MessageListLanguage on %s has no row container", Owner().Path().c_str());
    return;
  }
  engine::Engine& engine = engine::Engine::Get();
  // The rows of the last opening go: hidden now, so this frame already shows only the new ones.
  for (size_t i = 0; i < list->ChildCount(); ++i) {
    engine::GameObject* child = list->GetChild(i);
    if (child->Name() == kTemplateRow || child->IsDestroyQueued()) continue;
    child->SetActive(false);
    engine.Destroy(child);
  }
  engine::GameObject* templateRow = list->Find(kTemplateRow);
  if (!templateRow) {
    engine::Log::Warningf("MessageListLanguage on %s: no template row \"%s\" under %s", Owner().Path().c_str(),
                          kTemplateRow, list->Path().c_str());
    return;
  }
  for (int i = 0; i < kLanguageCount; ++i) {
    if (!AllLanguages::listSupport[static_cast<size_t>(i)]) continue;
    engine::GameObject* row = templateRow;
    if (i > 0) {
      row = engine.Instantiate(*templateRow, list, false);
      // Its own name, so the next opening can tell it from the template.
      row->SetName(std::string(kTemplateRow) + " " + AllLanguages::listLangShort[i]);
      row->GetTransform().SetLocalPose({0, 0, 0}, engine::Quaternion(1, 0, 0, 0), row->GetTransform().LocalScale());
    }
    FillRow(*row, i);
  }
}

void MessageListLanguage::FillRow(engine::GameObject& row, int language) {
  if (engine::GameObject* avatar = row.Find("Avatar")) {
    if (auto* image = avatar->GetComponent<engine::ui::Image>();
        image && LanguageAssets::listIconLang.size() > static_cast<size_t>(language))
      image->SetSprite(LanguageAssets::listIconLang[static_cast<size_t>(language)]);
  }
  if (engine::GameObject* name = row.Find("Name")) {
    if (auto* label = name->GetComponent<engine::ui::Text>()) {
      label->SetFont(LanguageAssets::FontA(language));
      label->SetText(AllLanguages::listLanguage[language]);
    }
  }
  if (auto* button = row.GetComponentInChildren<ButtonLanguage>(true)) {
    button->indexLang = language;
    button->listLanguageBox = this;
  }
}

void MessageListLanguage::ChangeLanguage(int indexLang) {
  if (indexLang < 0 || indexLang >= kLanguageCount || !AllLanguages::listSupport[static_cast<size_t>(indexLang)]) {
    engine::Log::Warningf("MessageListLanguage: language %d is not in the list; nothing changes", indexLang);
    return;
  }
  Modules::indexLanguage = indexLang;
  Modules::SaveSettingValue();
  // The closing box reads in the new language too.
  if (engine::ui::Text* title = textTitle.Get()) {
    title->SetFont(LanguageAssets::FontA(indexLang));
    title->SetText(AllLanguages::menuLanguage[indexLang]);
  }
  // The screens on show now; the other pages and boxes relabel themselves when they next open.
  if (engine::GameObject* box = settingBox.Get()) box->SendMessage("StartShowMessage");
  if (engine::GameObject* box = pauseBox.Get()) box->SendMessage("UpdateLanguages");
  if (engine::GameObject* page = Modules::containMainGame.Get())
    if (engine::GameObject* camera = page->Find("MainCamera")) camera->SendMessage("ChangeAllLanguage");
  CloseListLanguage();
}

void MessageListLanguage::CloseListLanguage() {
  closing_ = true;
  if (auto* animator = Owner().GetComponent<engine::Animator>(); animator && animator->Controller()) {
    animator->SetTrigger("TriClose");
  } else {
    // Without a closing clip nothing else would hide the box.
    Owner().SetActive(false);
  }
  Modules::PlayAudioClipFree(Modules::audioButton, false);
}

void MessageListLanguage::OnEnable() {
  closing_ = false;
  BackKeyRouter::Opened(Owner());
}

void MessageListLanguage::OnDisable() { BackKeyRouter::Closed(Owner()); }

void MessageListLanguage::Update() {
  // Only while it is the topmost box, so one press does not also close the box under it.
  if (!closing_ && BackKeyRouter::TakeBackKey(Owner())) CloseListLanguage();
}

}  // namespace game
