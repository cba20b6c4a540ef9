// Frames with power-ups running allocate no more than frames without them.
#include "HeroOutcomeFixture.h"
#include "support/AllocationCounter.h"

namespace plimbury_test {
namespace {

using game::Modules;
using game::TypeItems;

class HeroPowerUpAllocationTest : public HeroOutcomeTest {
 protected:
  long AllocationsOver(int frames) {
    const long before = AllocationCount();
    Step(frames);
    return AllocationCount() - before;
  }
};

TEST_F(HeroPowerUpAllocationTest, RunningPowerUpsAllocateNothingPerFrame) {
  StepSeconds(5);  // past the chaser's first fall-back
  const long atRest = AllocationsOver(100);

  if (!Modules::listSkisUse.empty()) hero->mySkis = Modules::listSkisUse.front();
  Modules::totalSkis = 2;
  powerUps->UseSkis();
  for (TypeItems kind : {TypeItems::magnet, TypeItems::sneaker, TypeItems::xpoint})
    powerUps->RunFunctionItem(kind, 0, false);
  Step(50);  // the session's counters take their first entries
  ASSERT_TRUE(Modules::useSkis && Modules::useMagnet && Modules::usePower && Modules::useXPoint);
  EXPECT_LE(AllocationsOver(100), atRest);
}

}  // namespace
}  // namespace plimbury_test
