/*
 * Tests how the framework host finds, orders, ticks and shuts down components as they come and go.
 * Probe components write each tick and shutdown as text into one shared list, which the tests
 * compare whole. Most run inside a headless engine driven frame by frame; one registers a probe by
 * hand.
 */
#include "platform/framework/FrameworkHost.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Time.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel::Platform::Framework {
namespace {

// Shared by the tests in this process, so a test clears it before relying on its content.
std::vector<std::string>& Ticks() {
  static std::vector<std::string> ticks;
  return ticks;
}

// Each `P` yields a distinct type, which lets `Get` look up one probe among several.
template <int P>
class PriorityProbe : public FrameworkComponent {
 public:
  int Priority() const override { return P; }
  void FrameworkUpdate(float elapse, float realElapse) override {
    // `std::to_string` prints six decimals, so 0.01 becomes "0.010000" and the times can be
    // compared as text.
    Ticks().push_back(std::to_string(P) + "@" + std::to_string(elapse) + "/" + std::to_string(realElapse));
  }
  void Shutdown() override { Ticks().push_back("shutdown " + std::to_string(P)); }
};

TEST(FrameworkHostTest, TicksRegisteredComponentsByPriorityWithScaledAndRealTimes) {
  Ticks().clear();
  Testing::FrameworkTestRig rig;
  GameObject* object = rig.engine().world().CreateGameObject("Probes");
  object->AddComponent<PriorityProbe<-5>>();
  object->AddComponent<PriorityProbe<50>>();
  object->AddComponent<PriorityProbe<200>>();
  EXPECT_NE(FrameworkHost::Instance().Get<PriorityProbe<50>>(), nullptr);

  // Halves only the scaled time: a 0.02 frame reports 0.01 elapsed and 0.02 real.
  Time::SetTimeScale(0.5f);
  rig.RunFrames(1);
  EXPECT_EQ(Ticks(), (std::vector<std::string>{"200@0.010000/0.020000", "50@0.010000/0.020000",
                                               "-5@0.010000/0.020000"}));

  Ticks().clear();
  FrameworkHost::Instance().Shutdown();
  // Highest priority last; the rig's resource (90) and event (10) components sit in between.
  ASSERT_EQ(Ticks().size(), 3u);
  EXPECT_EQ(Ticks(), (std::vector<std::string>{"shutdown -5", "shutdown 50", "shutdown 200"}));

  Ticks().clear();
  object->DestroyComponent(object->GetComponent<PriorityProbe<50>>());
  rig.RunFrames(2);  // destroyed at the end of the first frame
  EXPECT_EQ(FrameworkHost::Instance().Get<PriorityProbe<50>>(), nullptr);
  // Three probes tick in the first frame and two in the second, 3 + 2 = 5. The probes go on
  // ticking after the host's `Shutdown`.
  EXPECT_EQ(Ticks().size(), 5u);
}

TEST(FrameworkHostTest, ComponentDestroyedWithoutOnDestroyLeavesTheHost) {
  {
    PriorityProbe<7> probe;
    // Called by hand to register the probe; leaving the scope then runs only the destructor, which
    // must take it off the host.
    probe.Awake();
    EXPECT_EQ(FrameworkHost::Instance().Get<PriorityProbe<7>>(), &probe);
  }
  EXPECT_EQ(FrameworkHost::Instance().Get<PriorityProbe<7>>(), nullptr);
}

// Get and the update order are kept between frames; components joining or leaving show at once.
TEST(FrameworkHostTest, LookupsAndOrderFollowComponentsComingAndGoing) {
  Ticks().clear();
  Testing::FrameworkTestRig rig;
  GameObject* object = rig.engine().world().CreateGameObject("Probes");
  // Asks before the component exists, so a remembered miss would show up in the lookup after it
  // joins.
  EXPECT_EQ(FrameworkHost::Instance().Get<PriorityProbe<30>>(), nullptr);
  object->AddComponent<PriorityProbe<20>>();
  rig.RunFrames(1);
  // Added after a frame has already run with 20 alone, so the order has to be rebuilt for 30 to
  // come first.
  auto* late = object->AddComponent<PriorityProbe<30>>();
  EXPECT_EQ(FrameworkHost::Instance().Get<PriorityProbe<30>>(), late);
  Ticks().clear();
  rig.RunFrames(1);
  EXPECT_EQ(Ticks(), (std::vector<std::string>{"30@0.020000/0.020000", "20@0.020000/0.020000"}));
  object->DestroyComponent(late);
  // Destruction takes effect at the end of a frame, so the lookup is checked only after this one.
  rig.RunFrames(1);
  EXPECT_EQ(FrameworkHost::Instance().Get<PriorityProbe<30>>(), nullptr);
  Ticks().clear();
  rig.RunFrames(1);
  EXPECT_EQ(Ticks(), (std::vector<std::string>{"20@0.020000/0.020000"}));
}

}  // namespace
}  // namespace Corvel::Platform::Framework
