// Tests of UGuiFormEx: what a form's close drops (subscriptions, shown items) and keeps
// (shown entities).
#include "shell/forms/UGuiFormEx.h"

#include <gtest/gtest.h>

#include "platform/framework/EventComponent.h"
#include "platform/framework/GameEventArgs.h"
#include "platform/framework/ReferencePool.h"
#include "shell/forms/UIExtension.h"
#include "tests/shell/forms/FormTestRig.h"

namespace Corvel {
namespace {

using Platform::Framework::EventHandler;
using Platform::Framework::GameEventArgs;
using Platform::Framework::ReferencePool;
using Testing::FormProbe;
using Testing::FormProbeEntityLogic;
using Testing::FormTestRig;
using Testing::kFxItem;
using Testing::kUnitEntity;

// An event type of the tests' own, so that no form or component listens to it and the counts below
// come from the listener alone.
class FormsPingEventArgs : public Platform::Framework::EventArgsBase<FormsPingEventArgs> {};

// Counts the pings it hears.
struct PingListener {
  void OnPing(const void*, GameEventArgs&) { ++pings; }
  // The handler points back at this listener, so the listener must stay alive while it is
  // subscribed.
  EventHandler Handler() { return EventHandler(this, &PingListener::OnPing); }
  int pings = 0;
};

class UGuiFormExTest : public ::testing::Test {
 protected:
  // Opens the main form and gives it two frames to appear. A later call can return the same probe,
  // because closed forms are reused.
  FormProbe* OpenMain() {
    const std::optional<int> serial = UIExtension::OpenUIForm(*rig.ui, EnumUIForm::UIMainForm);
    rig.RunFrames(2);
    return rig.Probe(serial);
  }
  // Takes the event from the pool, fires it and runs the frame in which it is delivered, so the
  // count is up to date on return.
  void Ping() {
    GameEntry::Event->Fire(this, ReferencePool::Acquire<FormsPingEventArgs>());
    rig.RunFrames(1);
  }
  FormTestRig rig;
  PingListener listener;
};

TEST_F(UGuiFormExTest, ClosingDropsEverySubscription) {
  FormProbe* form = OpenMain();
  ASSERT_NE(form, nullptr);
  form->Subscribe(FormsPingEventArgs::EventId(), listener.Handler());
  Ping();
  EXPECT_EQ(listener.pings, 1);

  form->Close(true);
  Ping();
  EXPECT_EQ(listener.pings, 1) << "the close unsubscribed it";
  form->UnSubscribe(FormsPingEventArgs::EventId(), listener.Handler());  // no subscriber: nothing

  // The same instance comes back, so a subscription that had survived the close would hear the
  // next ping too and bring the count to 3 instead of 2.
  ASSERT_EQ(OpenMain(), form);
  form->Subscribe(FormsPingEventArgs::EventId(), listener.Handler());
  Ping();
  EXPECT_EQ(listener.pings, 2) << "a reopened form subscribes afresh";
}

TEST_F(UGuiFormExTest, ClosingHidesShownItemsButLeavesShownEntities) {
  FormProbe* form = OpenMain();
  ASSERT_NE(form, nullptr);
  // Both calls return an id before the object is there; the two frames after them let the item and
  // the entity appear.
  const int item = form->ShowItem(kFxItem);
  const int entity = form->ShowEntity<FormProbeEntityLogic>(kUnitEntity);
  rig.RunFrames(2);
  ASSERT_TRUE(form->HasItem(item));
  ASSERT_TRUE(form->HasEntity(entity));

  form->Close(true);
  rig.RunFrames(1);
  // Asks the item component and then the form's own record, since the close has to clear both. For
  // the entity the same two places must still know it.
  EXPECT_FALSE(rig.items->HasItem(item)) << "items go with the form";
  EXPECT_FALSE(form->HasItem(item));
  EXPECT_TRUE(rig.entities->HasEntity(entity)) << "entities stay shown";
  EXPECT_TRUE(form->HasEntity(entity)) << "the entity loader outlives the close";
}

}  // namespace
}  // namespace Corvel
