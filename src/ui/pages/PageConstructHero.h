#pragma once
// The character page: two tabs, the characters and the hoverboards, each a row of thumbnails over a
// large preview with its description and a price button. An item is bought once with coins and is
// free to choose from then on; the choice is the character and board of the next run. It sits on
// the character page root's "MainCamera" object.
//
// Where its methods live:
//   PageConstructHero.cpp         Opening, the labels, the tabs and the ways out
//   PageConstructHeroRows.cpp     Filling a row one item a physics step, and choosing from it
//   PageConstructHeroPreview.cpp  The large preview of a character, or of the character on a board
//   PageConstructHeroBuy.cpp      Buying or choosing with the price button, and its refusals
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/Modules.h"

namespace game {

class HeroController;
class SkisController;

class PageConstructHero final : public engine::Component {
  ENGINE_COMPONENT(PageConstructHero)
 public:
  using TextRef = engine::Ref<engine::ui::Text>;
  using ImageRef = engine::Ref<engine::ui::Image>;

  TextRef textKey, textCoin, textHighScore;
  ObjectRef panelBuyHero, panelBuySkis;
  TextRef textValueHero, textValueSkis;
  TextRef textNoteHero, textNoteSkis;
  ObjectRef contentHero, contentSkis;
  ObjectRef itemTempHero, itemTempSkis;
  engine::Vector3 pointShowHero{0, 0, 0}, pointShowSkis{0, 0, 0}, pointShowThumHero{0, 0, 0}, pointShowThumSkis{0, 0, 0};
  engine::Vector3 scaleShowHero{1, 1, 1}, scaleShowSkis{1, 1, 1}, scaleShowThumHero{1, 1, 1}, scaleShowThumSkis{1, 1, 1};
  engine::Color colorError{1, 0, 0, 1};
  std::vector<float> valueScrollHero, valueScrollSkis;
  std::vector<engine::AudioClipHandle> audioHero;
  ImageRef iconHeroSale, iconSkisSale;
  engine::Color colorOriginButBuyHero{1, 1, 1, 1}, colorOriginButBuySkis{1, 1, 1, 1};
  std::string valueOriginButBuyHero = "10000", valueOriginButBuySkis = "10000";
  ObjectRef heroChooseShow;
  std::string codeHeroChoose = "001", codeSkisChoose = "001";
  int indexChooseHero = 0, indexChooseSkis = 0;
  bool mesLoadListHero = false, mesLoadListSkis = false;
  int runLoadListHero = 0, runLoadListSkis = 0;
  bool showErrorHero = false, showErrorSkis = false;
  TextRef textCharactersA, textCharactersB, textHoverboardA, textHoverboardB, textPlay;
  TextRef textHome, textRank;  // the home and results buttons' words
  // The tab buttons, lit while their tab shows; the coin beside a price, hidden when the button
  // shows a word instead.
  ObjectRef buttonBuyHero, buttonBuySkis, coinValueHero, coinValueSkis;

  static void BindMethods(engine::MethodTable& table);
  void VisitRefs(engine::RefVisitor& visitor) override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;

  void CallStart();
  void ChangeAllLanguage();
  void ButtonBuyHeroClick(bool playAudio);
  void ButtonBuySkisClick(bool playAudio);
  void ButtonHeroClick(std::string codeHero);
  void ButtonSkisClick(std::string codeSkis);
  void ButtonCoinHeroClick();
  void ButtonCoinSkisClick();
  void ButtonPlayClick();
  void ButtonGoHomeClick();
  void ButtonRankClick();
  void ResetValueOriginHero();
  void ResetValueOriginSkis();

  void LoadListHero();
  void LoadListSkis();
  void LoadHeroChoose();
  void LoadSkisChoose();
  bool SkisShown() const;

  // The templates of the rows, by code; null when none has it.
  static HeroController* HeroTemplate(std::string_view code, int* index = nullptr);
  static SkisController* SkisTemplate(std::string_view code, int* index = nullptr);

 private:
  void ShowTab(bool skis);
  void AddRowHero(int index);
  void AddRowSkis(int index);
  void FinishRow(const ObjectRef& content, const std::vector<float>& scroll, int index, bool& warned, const char* what);
  void ShowPrice(const TextRef& text, const ObjectRef& coin, float cost, bool inUse, bool owned, std::string& origin);
  void ShowCoin(const TextRef& text, const ObjectRef& coin, bool shown);
  void ShowMessageError(const TextRef& text, const ObjectRef& coin, bool& showing, const char* textError,
                        const char* resetMethod, engine::Color& face);
  void PlayVoice(int index);
  engine::GameObject* MakePreview(HeroController& hero, const engine::Vector3& point, const engine::Vector3& scale,
                                  const engine::Vector3& angles);

  bool warnedScrollHero_ = false, warnedScrollSkis_ = false, warnedVoice_ = false;
  engine::Color faceHero_{1, 1, 1, 1}, faceSkis_{1, 1, 1, 1};  // the price buttons' faces under a refusal
};

}  // namespace game
