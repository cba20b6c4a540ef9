/*
 * Adapts the shared goal dialog to challenges: it supplies the texts, the check of loaded data and
 * the display of the goal as a word. Checking and showing both parse through ReadChallenge with
 * the same limits, so they accept the same data.
 */
#include "goals/ChallengeController.h"

#include "goals/GoalData.h"
#include "goals/GoalRun.h"
#include "state/AllLanguages.h"

namespace game {

void ChallengeController::BindMethods(engine::MethodTable& t) {
  // Inherited handlers are bound here again next to the two of this class; the strings are the
  // names callers look them up by.
  t.Bind<&GoalDialog::StartShowMessage>("StartShowMessage");
  t.Bind<&GoalDialog::UpdateLanguage>("UpdateLanguage");
  t.Bind<&GoalDialog::HandleFailLoad>("HandleFailLoad");
  t.Bind<&GoalDialog::ButtonApplyCancelClick>("ButtonApplyCancelClick");
  t.Bind<&GoalDialog::ButtonCloseClick>("ButtonCloseClick");
  t.Bind<&ChallengeController::GetValueChallenge>("GetValueChallenge");
  t.Bind<&ChallengeController::GetNewChallenge>("GetNewChallenge");
}

void ChallengeController::VisitRefs(engine::RefVisitor& v) {
  // The base visits its own references first; leaving this call out would hide them from the
  // visitor.
  GoalDialog::VisitRefs(v);
  v(textValueText);
}

void ChallengeController::Arm() const { ResetChallenge(); }

GoalDialog::Texts ChallengeController::LabelTexts() const {
  return {&AllLanguages::menuChallenge, &AllLanguages::menuTitleChallenge, &AllLanguages::menuNoteChallenge,
          &AllLanguages::menuNoChallenge};
}

bool ChallengeController::Readable(const std::string& text, std::string& problem) const {
  return ReadChallenge(text, GoalLimits::OfGame(), &problem).has_value();
}

void ChallengeController::SetValueContent(const std::string& dataString) {
  const auto goal = ReadChallenge(dataString, GoalLimits::OfGame());
  if (!goal) {
    HandleFailLoad();
    return;
  }
  // The letters are strings, not single chars, so they are joined whole.
  std::string word;
  for (const std::string& letter : goal->letters) word += letter;
  if (textValueText) textValueText->SetText(word);
}

}  // namespace game
