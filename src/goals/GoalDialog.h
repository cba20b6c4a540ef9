#pragma once
// What the mission box and the challenge box share: they show the accepted goal, or fetch the day's
// goal from the score server and offer it; Apply accepts it, Cancel drops the accepted one and
// fetches again. While auto-accept holds, a fetched goal is accepted without asking.
//
// The controllers sit on the main page's object, which stays live while the boxes are hidden, so
// the fetch runs at every preparation whether or not a box is open. Only the latest fetch counts:
// a newer one stops the old, and an answer that arrives after a run began is dropped.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Routine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "state/LangText.h"
#include "state/Modules.h"

namespace game {

class GoalDialog : public engine::Component {
 public:
  using TextRef = engine::Ref<engine::ui::Text>;

  ObjectRef messageBox;     // the box, opened by the page, closed here with "TriClose"
  ObjectRef parentContent;  // the goal display
  engine::Ref<engine::ui::Image> imageButApplyCancel;
  TextRef textApplyCancel, textTitle, textInfo, textNote, textNoContent;
  engine::Color colorApply{0.14f, 0.52f, 0.22f, 1};
  engine::Color colorCancel{0.78f, 0.2f, 0.24f, 1};
  float requestTime = 0.1f;
  float maxTime = 10;

  // Prepares the box: the accepted goal armed and shown, or a fetch started.
  void StartShowMessage(bool updateLanguages);
  void UpdateLanguage();
  void HandleFailLoad();
  void ButtonApplyCancelClick();
  void ButtonCloseClick();
  // Starts a fetch, stopping one still under way.
  void StartFetch();
  // Accepts the goal on offer.
  void AcceptOffered();

  void Update() override;
  void VisitRefs(engine::RefVisitor& v) override;

  // True while a fetch is waiting for its answer.
  bool Fetching() const { return fetching_; }

 protected:
  struct Texts {
    const LangText* title;
    const LangText* info;
    const LangText* note;
    const LangText* noContent;
  };
  // The slot's game state, by kind.
  virtual std::string& Use() const = 0;
  virtual std::string& Offered() const = 0;
  virtual const std::string& Old() const = 0;
  virtual bool NewDay() const = 0;
  virtual bool& AutoGet() const = 0;
  virtual void SaveUse() const = 0;
  virtual void Arm() const = 0;
  virtual const std::string& Link() const = 0;
  virtual const char* Table() const = 0;
  virtual const char* What() const = 0;
  virtual Texts LabelTexts() const = 0;
  // Reads the string; false (with the reason) when it is no goal.
  virtual bool Readable(const std::string& text, std::string& problem) const = 0;
  // Fills the goal display from a readable string.
  virtual void SetValueContent(const std::string& dataString) = 0;

 private:
  engine::Routine Fetch(int fetch, int runs);
  void TakeAnswer(const std::string& body);
  void ShowGoal(const std::string& text, bool accepted);
  void SetButton(bool cancel);

  int fetchCount_ = 0;
  engine::RoutineId fetchRoutine_{};
  bool fetching_ = false;
  bool boxShown_ = false;
};

}  // namespace game
