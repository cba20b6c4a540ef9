// Widgets copied from a template keep their bindings inside the copy: a row button made from a
// template row calls its own row's component, not the template's.
#include <gtest/gtest.h>

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Slider.h"
#include "platform/ui/UiFixture.h"

namespace {

// Counts the calls that reach one component, so a test can tell which of several receivers a
// binding hit. AddMethod is given a name, so a method has to be entered in BindMethods under the
// same string the test passes.
class RowReceiver : public engine::Component {
  ENGINE_COMPONENT(RowReceiver)
 public:
  int hits = 0;
  // -1 means no call has come yet; the test sends 0.5, so the two cannot be confused.
  float lastValue = -1;
  void Hit() { ++hits; }
  void Value(float value) { lastValue = value; }
  static void BindMethods(engine::MethodTable& t) {
    t.Bind<&RowReceiver::Hit>("Hit");
    t.Bind<&RowReceiver::Value>("Value");
  }
};

TEST(CopiedBindings, CopiesCallTheirOwnTargetsAndOutsideTargetsStay) {
  uitest::UiFixture f;
  engine::GameObject* outside = f.Engine().CreateObject("Outside");
  auto* outsideReceiver = outside->AddComponent<RowReceiver>();

  engine::GameObject* row = f.Widget("Row", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 40});
  row->AddComponent<engine::ui::Image>();
  auto* receiver = row->AddComponent<RowReceiver>();
  auto* button = row->AddComponent<engine::ui::Button>();
  // One click runs both bindings: this target lies inside the tree to be copied, the next one
  // outside it.
  button->onClick.AddMethod(receiver, "Hit");
  button->onClick.AddMethod(outsideReceiver, "Hit");
  // The knob is a child whose binding points up to its parent's receiver, so the copy has to
  // redirect targets across the whole tree, not just within one object.
  engine::GameObject* knob = f.Widget("Knob", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}, row);
  auto* slider = knob->AddComponent<engine::ui::Slider>();
  slider->onValueChanged.AddMethod(receiver, "Value");

  engine::GameObject* copy = f.Engine().Instantiate(*row, f.canvasObject);
  auto* copyReceiver = copy->GetComponent<RowReceiver>();
  ASSERT_NE(copyReceiver, receiver);
  EXPECT_TRUE(copy->GetComponent<engine::ui::Button>()->Click());
  EXPECT_EQ(copyReceiver->hits, 1);
  EXPECT_EQ(receiver->hits, 0) << "the template's receiver must not hear the copy's clicks";
  EXPECT_EQ(outsideReceiver->hits, 1) << "a target outside the copied tree stays the same";

  copy->Find("Knob")->GetComponent<engine::ui::Slider>()->SetValue(0.5f);
  EXPECT_FLOAT_EQ(copyReceiver->lastValue, 0.5f);
  EXPECT_FLOAT_EQ(receiver->lastValue, -1);
}

}  // namespace
