/*
 * Tests event listeners on their own, then buttons whose click events are bound by name in a
 * template. A JSON form is parsed and instantiated, its onClick entries are resolved to methods of
 * a registered component, and the counters in that component show which calls arrived. Listeners
 * come in two kinds: runtime ones, which RemoveAllListeners drops, and persistent ones, which it
 * keeps and which run first.
 */
#include "platform/ui/Button.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/ui/UIEvent.h"
#include "tests/platform/ui/UITestScene.h"

namespace Corvel::Platform::UITest {
namespace {

// A form logic whose handlers a template's buttons bind by name.
class ButtonTestForm : public Component {
 public:
  void OnOk() { ++okCount; }
  void OnCancel() { ++cancelCount; }
  int okCount = 0;
  int cancelCount = 0;
};

// Runs during static initialization, before any test, so that the type and method names are known
// when a template is instantiated. The returned true merely gives the constant a value.
const bool registered = [] {
  auto& registry = ComponentRegistry::Instance();
  registry.Register<ButtonTestForm>("ButtonTestForm");
  // The name given here is what a template writes after the dot in "ButtonTestForm.OnOk"; a method
  // that is not registered cannot be bound.
  registry.RegisterMethod<ButtonTestForm>("ButtonTestForm", "OnOk", &ButtonTestForm::OnOk);
  registry.RegisterMethod<ButtonTestForm>("ButtonTestForm", "OnCancel", &ButtonTestForm::OnCancel);
  return true;
}();

TEST(UIEventTest, ListenersRunInOrderAndAreRemovedById) {
  UIEvent<int> event;
  std::vector<int> seen;
  const int first = event.AddListener([&](int v) { seen.push_back(v); });
  event.AddListener([&](int v) { seen.push_back(v * 10); });
  event.Invoke(2);
  EXPECT_EQ(seen, (std::vector<int>{2, 20}));
  EXPECT_TRUE(event.RemoveListener(first));
  // An id is good for one removal; a second attempt reports false and leaves the other listener in
  // place.
  EXPECT_FALSE(event.RemoveListener(first));
  event.Invoke(3);
  EXPECT_EQ(seen, (std::vector<int>{2, 20, 30}));
}

TEST(UIEventTest, PersistentListenersRunFirstAndSurviveRemoveAll) {
  UIEvent<> event;
  std::vector<char> order;
  event.AddListener([&] { order.push_back('r'); });
  // Added second but called first: persistent listeners go ahead of runtime ones, whatever the
  // order of adding.
  event.AddPersistentListener([&] { order.push_back('p'); });
  event.Invoke();
  event.RemoveAllListeners();
  event.Invoke();
  EXPECT_EQ(order, (std::vector<char>{'p', 'r', 'p'}));
  EXPECT_EQ(event.listenerCount(), 0);
  EXPECT_EQ(event.persistentListenerCount(), 1);
}

TEST(UIEventTest, ListenerAddedOrRemovedDuringInvokeTakesEffectNextTime) {
  UIEvent<> event;
  int late = 0, removed = 0;
  int removedId = 0;
  // An invocation works with the listeners present when it began. The first round therefore still
  // calls the removed listener and skips the added one. The second round adds another listener,
  // which again has to wait, so late is 1 and not 2.
  event.AddListener([&] {
    event.AddListener([&] { ++late; });
    event.RemoveListener(removedId);
  });
  // The id is known only now, which is why the listener above captures removedId by reference.
  removedId = event.AddListener([&] { ++removed; });
  event.Invoke();
  EXPECT_EQ(late, 0);
  EXPECT_EQ(removed, 1);  // this round was already under way
  event.Invoke();
  EXPECT_EQ(late, 1);
  EXPECT_EQ(removed, 1);
}

class ButtonTest : public UITestScene {};

TEST_F(ButtonTest, PressRunsListenersOnlyWhenActiveAndInteractable) {
  Button* button = MakeImage("Button", MakeCanvas("Canvas"), {0, 0, 100, 100})->AddComponent<Button>();
  int clicks = 0;
  button->onClick().AddListener([&] { ++clicks; });
  // Press reports whether the click was accepted. Of the three calls only this one is, so clicks
  // ends at 1; the button is made interactable again before the last call so that only the
  // inactive object can be the cause.
  EXPECT_TRUE(button->Press());
  button->SetInteractable(false);
  EXPECT_FALSE(button->Press());
  button->SetInteractable(true);
  button->gameObject().SetActive(false);
  EXPECT_FALSE(button->Press());
  EXPECT_EQ(clicks, 1);
}

// Three ways to write a call are covered: an object with just a method, one with a target path,
// and a bare string. Broken has three entries that fail for different reasons, followed by a good
// one.
const char* kFormTemplate = R"({
  "name": "Form", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}, {"type": "ButtonTestForm"}],
  "children": [
    {"name": "Panel", "children": [
      {"name": "Ok", "rect": {"sizeDelta": [100, 50]},
       "components": [{"type": "Image"},
                      {"type": "Button", "onClick": [{"method": "ButtonTestForm.OnOk"}]}]},
      {"name": "Both", "rect": {"sizeDelta": [100, 50]},
       "components": [{"type": "Image"},
                      {"type": "Button", "onClick": [{"target": "Form", "method": "ButtonTestForm.OnOk"},
                                                     "ButtonTestForm.OnCancel"]}]},
      {"name": "Broken", "rect": {"sizeDelta": [100, 50]},
       "components": [{"type": "Image"},
                      {"type": "Button", "onClick": [{"method": "ButtonTestForm.NoSuchMethod"},
                                                     {"target": "Nowhere", "method": "ButtonTestForm.OnOk"},
                                                     {"target": "Panel/Ok", "method": "ButtonTestForm.OnOk"},
                                                     {"method": "ButtonTestForm.OnCancel"}]}]}
    ]}
  ]
})";

TEST_F(ButtonTest, PersistentListenersFromATemplateCallTheFormAndSurviveRemoveAll) {
  LogCapture log;
  auto form = ObjectTemplate::Parse("Form", kFormTemplate);
  ASSERT_TRUE(form);
  // The form is placed under another canvas, so its own Canvas component is a nested one.
  GameObject* root = form->Instantiate(world(), &MakeCanvas("Root")->transform());
  ASSERT_TRUE(root);
  auto* logic = root->GetComponent<ButtonTestForm>();
  // Paths are relative to the form's root. The result of Find is dereferenced at once, so the path
  // must exist.
  auto button = [&](const char* path) { return root->transform().Find(path)->gameObject().GetComponent<Button>(); };

  int runtime = 0;
  button("Panel/Ok")->onClick().AddListener([&] { ++runtime; });
  // This click goes through the event system, while the later ones call Press directly; both must
  // reach the persistent and the runtime listeners.
  EXPECT_TRUE(events_.ClickObject(button("Panel/Ok")->gameObject()));
  EXPECT_EQ(logic->okCount, 1);
  EXPECT_EQ(runtime, 1);

  button("Panel/Ok")->onClick().RemoveAllListeners();
  button("Panel/Ok")->Press();
  // Only the runtime listener is gone: okCount rises to 2 while runtime stays at 1.
  EXPECT_EQ(logic->okCount, 2);
  EXPECT_EQ(runtime, 1);

  // A target naming the template root and a bare "Type.Method" both resolve.
  button("Panel/Both")->Press();
  EXPECT_EQ(logic->okCount, 3);
  EXPECT_EQ(logic->cancelCount, 1);

  // Calls that cannot be resolved are reported and dropped; the good one still works.
  EXPECT_EQ(button("Panel/Broken")->onClick().persistentListenerCount(), 1);
  // The three failures are an unknown method, a target path that leads nowhere, and an existing
  // target without the component. The last message must name the component, the call and the path,
  // so that the faulty entry can be found in a template.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "NoSuchMethod"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Nowhere"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "no ButtonTestForm found for onClick call 'ButtonTestForm.OnOk' at 'Panel/Ok'"));
}

TEST_F(ButtonTest, PersistentListenerOfADestroyedFormDoesNothing) {
  auto form = ObjectTemplate::Parse("Form", kFormTemplate);
  GameObject* root = form->Instantiate(world(), &MakeCanvas("Root")->transform());
  Button* ok = root->transform().Find("Panel/Ok")->gameObject().GetComponent<Button>();
  // Move the button out of the form, then destroy the form.
  ok->transform().SetParent(&MakeCanvas("Other")->transform());
  // Had the button stayed under the form, it would have been destroyed too and there would be
  // nothing left to press.
  world().DestroyImmediate(root);
  // Press still returns true because the button itself is active and interactable. The persistent
  // listener has to notice that its component no longer exists instead of calling into it.
  EXPECT_TRUE(ok->Press());  // no crash, nothing to call
}

}  // namespace
}  // namespace Corvel::Platform::UITest
