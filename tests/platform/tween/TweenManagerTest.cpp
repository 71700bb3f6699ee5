/*
 * Checks how the manager finds, advances and drops tweens, including when callbacks kill or create
 * tweens in the middle of a pass. TweenOf makes linear tweens over the fixture's floats, mostly
 * from 0 to 8 in one second, so every 0.125 s frame adds exactly 1 and a value tells how many
 * frames its tween was advanced. Record's callbacks log into the shared events vector, which shows
 * whether completion and kill callbacks ran, and in what order. Tweens are advanced in creation
 * order, and several tests depend on that.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "tests/platform/tween/TweenFixture.h"

namespace Corvel::Platform {
namespace {

using ::testing::ElementsAre;

class TweenManagerTest : public TweenFixture {
 protected:
  TweenerPtr<float> TweenOf(float& value, float to, float duration = 1) {
    auto tween = Tweens::Value([&value] { return value; }, [&value](float v) { value = v; }, to, duration);
    tween->SetEase(Ease::Linear);
    return tween;
  }
  float a = 0, b = 0, c = 0;
};

struct KillCase {
  // Also used as the suffix of the generated test name, so it must be unique and made of
  // characters GoogleTest accepts there.
  const char* name;
  bool complete;
  float expectedA;
  std::vector<std::string> expectedEvents;
  friend void PrintTo(const KillCase& c, std::ostream* out) { *out << c.name; }
};

class KillByKeyTest : public TweenManagerTest, public ::testing::WithParamInterface<KillCase> {};

TEST_P(KillByKeyTest, KillsMatchingTweensOnly) {
  const KillCase& k = GetParam();
  int owner = 0;
  // Each tween gets a different kind of key: a string id, an integer id and a target pointer. Each
  // Kill below must therefore match exactly one of them.
  TweenOf(a, 8)->SetId("Rotate").OnComplete(Record("a complete")).OnKill(Record("a kill"));
  TweenOf(b, 8)->SetId(7).OnComplete(Record("b complete")).OnKill(Record("b kill"));
  TweenOf(c, 8)->SetTarget(&owner).OnComplete(Record("c complete")).OnKill(Record("c kill"));
  Frames(2);

  EXPECT_EQ(Tweens::Kill("Rotate", k.complete), 1);
  EXPECT_EQ(Tweens::Kill(7, k.complete), 1);
  EXPECT_EQ(Tweens::Kill(&owner, k.complete), 1);
  EXPECT_EQ(Tweens::Kill("Rotate"), 0);
  EXPECT_FALSE(Tweens::IsTweening("Rotate"));
  EXPECT_FALSE(Tweens::IsTweening(&owner));
  EXPECT_FLOAT_EQ(a, k.expectedA);
  // Further frames prove that a killed tween no longer writes its value.
  Frames(2);
  EXPECT_FLOAT_EQ(a, k.expectedA);
  EXPECT_EQ(events, k.expectedEvents);
}

INSTANTIATE_TEST_SUITE_P(
    Kill, KillByKeyTest,
    ::testing::Values(KillCase{"WithoutComplete", false, 2, {"a kill@2", "b kill@2", "c kill@2"}},
                      KillCase{"WithComplete", true, 8,
                               {"a complete@2", "a kill@2", "b complete@2", "b kill@2", "c complete@2", "c kill@2"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenManagerTest, IdsOfDifferentKindsDoNotMix) {
  TweenOf(a, 1)->SetId(1);
  TweenOf(b, 1)->SetId("1");
  EXPECT_TRUE(Tweens::IsTweening(1));
  // Neither zero nor a null pointer may match a tween that simply has no such id or target;
  // otherwise these calls would kill unrelated tweens.
  EXPECT_EQ(Tweens::Kill(0), 0);
  EXPECT_EQ(Tweens::Kill(nullptr), 0);
  EXPECT_EQ(Tweens::Kill(std::string("1")), 1);
  EXPECT_TRUE(Tweens::IsTweening(1));
  EXPECT_EQ(Tweens::KillAll(), 1);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenManagerTest, AdvancesInCreationOrder) {
  // The three tweens share one float because only the order of their update callbacks matters
  // here.
  for (const char* name : {"first", "second", "third"}) TweenOf(a, 1)->OnUpdate(Record(name));
  Frames(1);
  EXPECT_THAT(events, ElementsAre("first@1", "second@1", "third@1"));
}

TEST_F(TweenManagerTest, TweensCreatedInCallbacksStartNextFrame) {
  // The first tween completes on frame 2 and creates the second during that pass. The new one must
  // wait, so b is still 0 after frame 2 and gets its first step, 8 * 0.125 = 1, on frame 3.
  TweenOf(a, 1, 0.25f)->OnComplete([this] { TweenOf(b, 8)->OnStart(Record("b start")); });
  Frames(2);
  EXPECT_EQ(b, 0.0f);
  EXPECT_TRUE(events.empty());
  Frames(1);
  EXPECT_THAT(events, ElementsAre("b start@3"));
  EXPECT_FLOAT_EQ(b, 1.0f);
}

TEST_F(TweenManagerTest, KillsFromCallbacksTakeEffectAtOnce) {
  // Declared before the tween that kills it, so the callback can capture it by reference, but
  // assigned afterwards, because the killer has to come first in creation order.
  TweenerPtr<float> later;
  TweenerPtr<float> earlier = TweenOf(a, 8);
  earlier->OnUpdate([&] {
    if (Time::frameCount() == 2) later->Kill();
  });
  later = TweenOf(b, 8);
  auto self = TweenOf(c, 8, 0.25f);
  // Killed in its first update, this tween never reaches its end on frame 2, so only the kill
  // callback is logged.
  self->OnUpdate([&] { self->Kill(); }).OnComplete(Record("self complete")).OnKill(Record("self kill"));
  Frames(4);
  EXPECT_FLOAT_EQ(b, 1.0f);  // killed by an earlier tween before its second frame
  EXPECT_FLOAT_EQ(a, 4.0f);
  EXPECT_THAT(events, ElementsAre("self kill@1"));
}

TEST_F(TweenManagerTest, KillAllFromACallbackStopsTheRestOfThePass) {
  // The first tween has already written its step when it kills everything, so a is 1. The second
  // is killed before its turn, so b stays 0, yet its kill callback still runs on frame 1.
  TweenOf(a, 8)->OnUpdate([] { Tweens::KillAll(); });
  TweenOf(b, 8)->OnKill(Record("b kill"));
  Frames(2);
  EXPECT_FLOAT_EQ(a, 1.0f);
  EXPECT_EQ(b, 0.0f);
  EXPECT_THAT(events, ElementsAre("b kill@1"));
}

TEST_F(TweenManagerTest, CompleteRequestedFromInsideASequenceRunsAfterTheStep) {
  auto seq = Tweens::Sequence();
  // The callback sits at time 0, so the sequence asks for its own completion while it is being
  // stepped. The request is carried out within the same frame: a reaches 8 and the completion is
  // logged at frame 1.
  seq->AppendCallback([&seq] { seq->Kill(true); }).Append(TweenOf(a, 8)).OnComplete(Record("sequence complete"));
  Frames(1);
  EXPECT_EQ(a, 8.0f);
  EXPECT_THAT(events, ElementsAre("sequence complete@1"));
  EXPECT_FALSE(seq->IsActive());
}

TEST_F(TweenManagerTest, TransformTweensDieSilentlyWithTheirObject) {
  GameObject* icon = world.CreateGameObject("Icon");
  auto move = Tweens::Move(icon->transform(), {100, 0, 0}, 1);
  move->SetEase(Ease::Linear).OnComplete(Record("move complete")).OnKill(Record("move kill"));
  auto seq = Tweens::Sequence();
  // This sequence lasts 1 s with or without its child, so its callback is still due on frame 8
  // after the object has gone. The standalone move tween logs neither completion nor kill.
  seq->Append(Tweens::Scale(icon->transform(), 3, 1)).AppendCallback(Record("sequence callback"));
  EXPECT_TRUE(Tweens::IsTweening(icon));
  EXPECT_TRUE(Tweens::IsTweening(&icon->transform()));

  Frames(2);
  EXPECT_FLOAT_EQ(icon->transform().position().x, 25.0f);
  world.Destroy(icon);  // gone at the end of the next frame; its tweens notice one frame later
  Frames(2);
  EXPECT_FALSE(move->IsActive());
  EXPECT_FALSE(Tweens::IsTweening(icon));
  Frames(4);  // the sequence goes on without its dead tween
  EXPECT_FALSE(seq->IsActive());
  EXPECT_THAT(events, ElementsAre("sequence callback@8"));
}

TEST_F(TweenManagerTest, AnExceptionInACallbackIsLoggedAndTheFrameGoesOn) {
  // The value is written before OnUpdate runs, and the exception does not end the tween: a still
  // gets both steps, as does b, which comes later in the pass.
  TweenOf(a, 8)->OnUpdate([] { throw std::runtime_error("broken handler"); });
  TweenOf(b, 8);
  Frames(2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "broken handler"));
  EXPECT_FLOAT_EQ(a, 2.0f);
  EXPECT_FLOAT_EQ(b, 2.0f);
}

TEST_F(TweenManagerTest, InstallingOnANewEngineDropsOldTweens) {
  // No frame has run on the first engine, so a is still 0. It must stay 0 while the new engine
  // runs, and the dropped tween's kill callback must not be called.
  TweenOf(a, 8)->OnKill(Record("kill"));
  Engine other(TweenEngineOptions(kStep));
  Tweens::Install(other);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
  other.RunFrames(2);
  EXPECT_EQ(a, 0.0f);
  EXPECT_TRUE(events.empty());
}

}  // namespace
}  // namespace Corvel::Platform
