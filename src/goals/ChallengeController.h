/*
 * Supplies the challenge side of the shared goal box. The overrides hand GoalDialog its slots of
 * Modules state, a saver, an address and the labels, and the base class runs fetching, offering,
 * accepting and cancelling on them. The goal strings live in Modules, not here, so arming a run
 * reads the same string the box shows as accepted.
 */
#pragma once
// The challenge box: the word whose letters are to be picked up in order in one run.
#include "goals/GoalDialog.h"

namespace game {

class ChallengeController final : public GoalDialog {
  ENGINE_COMPONENT(ChallengeController)
 public:
  TextRef textValueText;

  void GetValueChallenge() { StartFetch(); }
  void GetNewChallenge() { AcceptOffered(); }
  void SetValueContent(const std::string& dataString) override;
  void VisitRefs(engine::RefVisitor& v) override;
  static void BindMethods(engine::MethodTable& t);

 protected:
  // Returned by reference because the base class assigns and clears the accepted string through
  // it, straight in Modules.
  std::string& Use() const override { return Modules::dataChallengeUse; }
  std::string& Offered() const override { return Modules::dataChallengeNew; }
  const std::string& Old() const override { return Modules::dataChallengeOld; }
  bool NewDay() const override { return Modules::newChallenge; }
  bool& AutoGet() const override { return Modules::autoGetChallenge; }
  void SaveUse() const override { Modules::SaveDataChallenge(); }
  void Arm() const override;
  const std::string& Link() const override { return Modules::linkGetChallenge; }
  const char* Table() const override { return "ChallengeiRun"; }
  const char* What() const override { return "challenge"; }
  Texts LabelTexts() const override;
  bool Readable(const std::string& text, std::string& problem) const override;
};

}  // namespace game
