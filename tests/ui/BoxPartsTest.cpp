// The small parts of the boxes: the enabled and disabled look of a button, and the panel that
// plays once and goes.
#include <gtest/gtest.h>

#include "platform/anim/Animator.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/GameEngineFixture.h"
#include "ui/widgets/ButtonStatus.h"
#include "ui/widgets/RunEffectPanel.h"

namespace plimbury_test {
namespace {

TEST(ButtonStatus, TakesPressesAndColoursAsEnabledOrDisabled) {
  GameBareEngine bare;
  engine::GameObject* object = bare->CreateObject("ButtonShareVideo");
  auto* background = object->AddComponent<engine::ui::Image>();
  auto* button = object->AddComponent<engine::ui::Button>();
  auto* text = bare->CreateObject("Text", object)->AddComponent<engine::ui::Text>();
  auto* status = object->AddComponent<game::ButtonStatus>();
  status->myBackground = background;
  status->myText = text;
  status->enableColorBackground = {0, 1, 0, 1};
  status->disableColorBackground = {0.5f, 0.5f, 0.5f, 1};
  status->enableColorText = {1, 1, 1, 1};
  status->disableColorText = {0.2f, 0.2f, 0.2f, 1};

  status->Disable();
  EXPECT_FALSE(button->Interactable());
  EXPECT_EQ(background->GetColor(), status->disableColorBackground);
  EXPECT_EQ(text->GetColor(), status->disableColorText);
  status->Enable();
  EXPECT_TRUE(button->Interactable());
  EXPECT_EQ(background->GetColor(), status->enableColorBackground);
  EXPECT_EQ(text->GetColor(), status->enableColorText);

  // Without the optional text and icon only the background changes.
  status->myText = nullptr;
  status->Disable();
  EXPECT_EQ(text->GetColor(), status->enableColorText);
}

TEST(RunEffectPanel, OpensAtItsStartAndGoesAfterItsTimeOnlyWhenAskedTo) {
  GameBareEngine bare;
  engine::GameObject* once = bare->CreateObject("EffectPanel");
  once->AddComponent<game::RunEffectPanel>();
  engine::GameObject* kept = bare->CreateObject("KeptPanel");
  kept->AddComponent<game::RunEffectPanel>()->startOpen = false;
  engine::Ref<engine::GameObject> onceRef(once), keptRef(kept);

  bare.Step(0.1f, 11);  // started in the first frame, at 0.1 s
  EXPECT_TRUE(onceRef);
  bare.Step(0.1f, 2);
  EXPECT_FALSE(onceRef) << "gone 1.1 s after it started";
  EXPECT_TRUE(keptRef);
}

}  // namespace
}  // namespace plimbury_test
