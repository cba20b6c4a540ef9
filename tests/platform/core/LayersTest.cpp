// Layers by name: registered once by the program; a lookup of a name nobody registered is an error
// line and makes no layer (a typo must not become a layer of its own that nothing collides with).
#include <gtest/gtest.h>

#include "platform/physics/LayerMatrix.h"
#include "support/EngineFixture.h"
#include "support/LogCapture.h"

namespace plimbury_test {
namespace {

TEST(Layers, AreRegisteredOnceAndAnUnknownNameIsAnErrorNotANewLayer) {
  BareEngine bare;
  EXPECT_EQ(bare->FindLayer("Default"), 0);
  const int ground = bare->RegisterLayer("Ground");
  EXPECT_GT(ground, 0);
  EXPECT_EQ(bare->RegisterLayer("Ground"), ground);
  EXPECT_EQ(bare->LayerIndex("Ground"), ground);
  {
    ExpectErrors expected{"layer \"Grund\" is not registered"};
    EXPECT_EQ(bare->LayerIndex("Grund"), 0);
    EXPECT_EQ(engine::LayerMaskOf(bare.Engine(), {"Ground", "Grund"}), 1u << ground)
        << "an unknown name adds nothing to a mask, not Default";
  }
  EXPECT_EQ(bare->FindLayer("Grund"), -1) << "the lookups made no layer";
}

}  // namespace
}  // namespace plimbury_test
