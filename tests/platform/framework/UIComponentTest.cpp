/*
 * Follows UI forms through their life: loading a JSON template, opening in a group, being covered,
 * paused, refocused and closed, and reuse from an instance pool. Form logic registered by name
 * writes the hooks it receives to a global journal, and the fixture's event handlers collect
 * opened, failed and closed events. Tests act, step the engine where loading or recycling needs
 * it, and compare the journal's order with the one expected. TakeJournal empties the journal, so
 * calling it before an action leaves just that action's hooks to check.
 */
#include "platform/framework/UIComponent.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/framework/CloseUIFormCompleteEventArgs.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FrameworkHost.h"
#include "platform/framework/OpenUIFormFailureEventArgs.h"
#include "platform/framework/OpenUIFormSuccessEventArgs.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/UIFormLogic.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"

namespace Corvel::Platform::Framework {
namespace {

// Every hook a test form receives, as "<object name>.<hook>", in call order.
std::vector<std::string> g_journal;
// Updates are counted by object name and kept out of the journal, where they would bury the other
// hooks.
std::map<std::string, int> g_updates;

// The journaled hooks run the base class first and then note themselves, so an entry means the
// base hook has returned. Entries start with the object's name, which comes from the template:
// form "A" writes "A.Open".
class JournalFormLogic : public UIFormLogic {
 public:
  void OnInit(const Platform::UserData& u) override {
    UIFormLogic::OnInit(u);
    Note("Init");
  }
  void OnRecycle() override {
    UIFormLogic::OnRecycle();
    Note("Recycle");
  }
  void OnOpen(const Platform::UserData& u) override {
    UIFormLogic::OnOpen(u);
    Note("Open");
  }
  void OnClose(bool shutdown, const Platform::UserData& u) override {
    UIFormLogic::OnClose(shutdown, u);
    // The two ways of closing get different entries, so a test can tell CloseUIForm from Shutdown.
    Note(shutdown ? "CloseAtShutdown" : "Close");
  }
  void OnPause() override {
    UIFormLogic::OnPause();
    Note("Pause");
  }
  void OnResume() override {
    UIFormLogic::OnResume();
    Note("Resume");
  }
  void OnCover() override {
    UIFormLogic::OnCover();
    Note("Cover");
  }
  void OnReveal() override {
    UIFormLogic::OnReveal();
    Note("Reveal");
  }
  void OnRefocus(const Platform::UserData& u) override {
    UIFormLogic::OnRefocus(u);
    Note("Refocus");
  }
  void OnUpdate(float e, float r) override { ++g_updates[Name()]; }
  // Notes the group's depth first and the form's place in the group second: "Depth(5,1)" is the
  // lowest form in a group of depth 5.
  void OnDepthChanged(int group, int depth) override {
    UIFormLogic::OnDepthChanged(group, depth);
    Note("Depth(" + std::to_string(group) + "," + std::to_string(depth) + ")");
  }

 private:
  void Note(const std::string& hook) { g_journal.push_back(Name() + "." + hook); }
};

// Initialising this constant registers the type before any test runs. The templates name the
// component by this string, so it must match the "type" written in SetUpTestSuite.
const bool kRegistered = [] {
  ComponentRegistry::Instance().Register<JournalFormLogic>("UIComponentTestJournalFormLogic");
  return true;
}();

// Group helper that remembers the depths it was given.
class RecordingGroupHelper : public Component, public IUIGroupHelper {
 public:
  void SetDepth(int depth) override { depths.push_back(depth); }
  std::vector<int> depths;
};

const std::string kFormA = "Assets/GameMain/UI/UIForms/FormA.json";
const std::string kFormB = "Assets/GameMain/UI/UIForms/FormB.json";
const std::string kFormC = "Assets/GameMain/UI/UIForms/FormC.json";
// This template is valid JSON but carries no form logic. kBroken is not JSON, and kMissing is
// never written, which gives three different ways to fail.
const std::string kNoLogic = "Assets/GameMain/UI/UIForms/NoLogic.json";
const std::string kBroken = "Assets/GameMain/UI/UIForms/Broken.json";
const std::string kMissing = "Assets/GameMain/UI/UIForms/Missing.json";

class UIComponentTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // One folder per process: ctest runs this suite's tests as parallel processes, and a shared
    // folder would be rewritten under a test that is reading it.
    packageRoot_ = std::string(CORVEL_BINARY_DIR) + "/test-packages/ui-component-" + std::to_string(::getpid());
    // The package has no "Assets" level: "Assets/GameMain/UI/UIForms/FormA.json" is read from
    // GameMain/UI/UIForms/FormA.json under the package root.
    std::string dir = packageRoot_ + "/GameMain/UI/UIForms";
    std::filesystem::create_directories(dir);
    // Builds a template with the journaling logic on its root object and one child. The name given
    // here is the prefix of the form's journal entries.
    auto form = [](const std::string& name) {
      return R"({"name": ")" + name +
             R"(", "rect": {}, "components": [{"type": "UIComponentTestJournalFormLogic"}],
                 "children": [{"name": "Body", "rect": {}}]})";
    };
    // The stream is a temporary, destroyed at the end of the statement, so the file is flushed and
    // closed before a test reads it.
    std::ofstream(dir + "/FormA.json") << form("A");
    std::ofstream(dir + "/FormB.json") << form("B");
    std::ofstream(dir + "/FormC.json") << form("C");
    std::ofstream(dir + "/NoLogic.json") << R"({"name": "NoLogic", "rect": {}})";
    std::ofstream(dir + "/Broken.json") << "{ this is not json";
  }

  static void TearDownTestSuite() {
    std::error_code error;
    std::filesystem::remove_all(packageRoot_, error);
  }

  void SetUp() override {
    log_ = std::make_unique<LogCapture>();
    // The journal and the counters are globals that outlive a fixture, so they are emptied for
    // each test.
    g_journal.clear();
    g_updates.clear();
    engine_ = std::make_unique<Engine>();
    engine_->AddSystem(&FrameworkHost::Instance());
    GameObject* root = engine_->world().CreateGameObject("Framework");
    resources_ = root->AddComponent<ResourceComponent>();
    resources_->SetPackageRoot(packageRoot_);
    events_ = root->AddComponent<EventComponent>();
    ui_ = root->AddComponent<UIComponent>();
    // Depth 5 is the first number in the "Depth(5,1)" entries the tests expect.
    ui_->AddUIGroup("Default", 5);

    events_->Subscribe(OpenUIFormSuccessEventArgs::EventId(), EventHandler(this, &UIComponentTest::OnOpened));
    events_->Subscribe(OpenUIFormFailureEventArgs::EventId(), EventHandler(this, &UIComponentTest::OnOpenFailed));
    events_->Subscribe(CloseUIFormCompleteEventArgs::EventId(), EventHandler(this, &UIComponentTest::OnClosed));
  }

  void TearDown() override {
    // The engine goes first: its world holds the components that call back into this fixture, and
    // the log capture must still be there for what teardown logs.
    engine_.reset();
    log_.reset();
  }

  void OnOpened(const void*, GameEventArgs& e) {
    auto& args = static_cast<OpenUIFormSuccessEventArgs&>(e);
    // The serial is copied now because a pooled form gets a new one when it is reopened, while the
    // form pointer stays the same.
    opened_.push_back({args.UIForm->SerialId(), args.UIForm, args.UserData});
  }
  void OnOpenFailed(const void*, GameEventArgs& e) {
    auto& args = static_cast<OpenUIFormFailureEventArgs&>(e);
    failed_.push_back({args.SerialId, args.UIGroupName, args.ErrorMessage});
  }
  void OnClosed(const void*, GameEventArgs& e) {
    auto& args = static_cast<CloseUIFormCompleteEventArgs&>(e);
    closed_.push_back({args.SerialId, args.UIFormAssetName, args.UserData});
  }

  void Frames(int n = 1) { engine_->RunFrames(n); }
  // Journal entries since the last call.
  std::vector<std::string> TakeJournal() {
    std::vector<std::string> taken;
    // The swap hands over the entries and leaves the global journal empty in one step.
    taken.swap(g_journal);
    return taken;
  }
  bool ObjectActive(UIForm* form) { return form->gameObject().activeSelf(); }

  struct Opened {
    int serialId;
    UIForm* form;
    Platform::UserData userData;
  };
  struct Failed {
    int serialId;
    std::string group;
    std::string message;
  };
  struct Closed {
    int serialId;
    std::string asset;
    Platform::UserData userData;
  };

  static inline std::string packageRoot_;
  std::unique_ptr<LogCapture> log_;
  std::unique_ptr<Engine> engine_;
  ResourceComponent* resources_ = nullptr;
  EventComponent* events_ = nullptr;
  UIComponent* ui_ = nullptr;
  std::vector<Opened> opened_;
  std::vector<Failed> failed_;
  std::vector<Closed> closed_;
};

using Journal = std::vector<std::string>;

TEST_F(UIComponentTest, OpenCloseAndReopenReusesTheInstance) {
  // The fourth argument says whether this form pauses the ones it covers. The string is user data,
  // which must come back unchanged in the success event.
  int first = ui_->OpenUIForm(kFormA, "Default", 50, false, std::string("hello"));
  EXPECT_EQ(first, 1);
  EXPECT_TRUE(ui_->IsLoadingUIForm(first));
  EXPECT_TRUE(ui_->IsLoadingUIForm(kFormA));
  EXPECT_FALSE(ui_->HasUIForm(kFormA));

  Frames(2);
  UIForm* form = ui_->GetUIForm(first);
  ASSERT_NE(form, nullptr);
  EXPECT_FALSE(ui_->IsLoadingUIForm(kFormA));
  EXPECT_EQ(form->UIFormAssetName(), kFormA);
  EXPECT_EQ(form->UIGroup(), ui_->GetUIGroup("Default"));
  EXPECT_EQ(&form->gameObject().transform().parent()->gameObject(), &ui_->GetUIGroup("Default")->Handle());
  // The order matters: a form is initialised and opened, then learns its depth, and only then is
  // resumed and revealed.
  EXPECT_EQ(TakeJournal(), (Journal{"A.Init", "A.Open", "A.Depth(5,1)", "A.Resume", "A.Reveal"}));
  ASSERT_EQ(opened_.size(), 1u);
  EXPECT_EQ(opened_[0].form, form);
  EXPECT_EQ(std::any_cast<std::string>(opened_[0].userData), "hello");
  EXPECT_TRUE(form->Logic()->Available());
  EXPECT_TRUE(form->Logic()->Visible());

  ui_->CloseUIForm(form, std::string("bye"));
  // Closing undoes the opening in reverse, and its hooks have run by the time CloseUIForm returns.
  // Recycling and the close event are checked after one more frame.
  EXPECT_EQ(TakeJournal(), (Journal{"A.Cover", "A.Pause", "A.Close"}));
  EXPECT_FALSE(ui_->HasUIForm(first));
  EXPECT_FALSE(ObjectActive(form));
  Frames(1);
  EXPECT_EQ(TakeJournal(), (Journal{"A.Recycle"}));
  ASSERT_EQ(closed_.size(), 1u);
  EXPECT_EQ(closed_[0].serialId, first);
  EXPECT_EQ(closed_[0].asset, kFormA);
  EXPECT_EQ(std::any_cast<std::string>(closed_[0].userData), "bye");

  // The pooled instance opens at once, without a second OnInit.
  int second = ui_->OpenUIForm(kFormA, "Default");
  EXPECT_EQ(second, 2);
  EXPECT_FALSE(ui_->IsLoadingUIForm(second));
  // The same form object comes back under a new serial, so a kept pointer does not identify one
  // opening; the serial does.
  EXPECT_EQ(ui_->GetUIForm(second), form);
  EXPECT_EQ(form->SerialId(), second);
  EXPECT_TRUE(ObjectActive(form));
  EXPECT_EQ(TakeJournal(), (Journal{"A.Open", "A.Depth(5,1)", "A.Resume", "A.Reveal"}));
  EXPECT_EQ(ui_->InstanceCount(), 1);
}

TEST_F(UIComponentTest, SecondOpenInTheSameFrameSeesTheFirstLoading) {
  // The single-instance rule as the game applies it: open only when neither loading nor open.
  auto openOnce = [&] {
    // Both checks are needed. In the same frame the form is loading but not yet present; after the
    // load it is present but no longer loading. Serials start at 1, so 0 can mean "not opened".
    if (ui_->IsLoadingUIForm(kFormA) || ui_->HasUIForm(kFormA)) return 0;
    return ui_->OpenUIForm(kFormA, "Default");
  };
  EXPECT_EQ(openOnce(), 1);
  EXPECT_EQ(openOnce(), 0);
  Frames(2);
  EXPECT_EQ(openOnce(), 0);
  EXPECT_EQ(ui_->GetUIForms(kFormA).size(), 1u);

  // Without the check both open, as two instances; lookups by asset give the top one.
  int again = ui_->OpenUIForm(kFormA, "Default");
  Frames(2);
  std::vector<UIForm*> forms = ui_->GetUIForms(kFormA);
  ASSERT_EQ(forms.size(), 2u);
  // The first instance is still open, so it cannot be reused, and the second opening needs its own
  // object.
  EXPECT_NE(&forms[0]->gameObject(), &forms[1]->gameObject());
  // The later form is on top, so the lookup by asset name returns its serial.
  EXPECT_EQ(ui_->GetUIForm(kFormA)->SerialId(), again);
  EXPECT_EQ(ui_->GetAllLoadedUIForms().size(), 2u);
}

TEST_F(UIComponentTest, DepthsFollowTheStackAndTheGroupDepth) {
  ui_->OpenUIForm(kFormA, "Default");
  int b = ui_->OpenUIForm(kFormB, "Default");
  ui_->OpenUIForm(kFormC, "Default");
  Frames(2);
  UIGroup* group = ui_->GetUIGroup("Default");
  ASSERT_EQ(group->UIFormCount(), 3);
  EXPECT_EQ(group->CurrentUIForm()->UIFormAssetName(), kFormC);
  EXPECT_EQ(ui_->GetUIForm(kFormA)->DepthInUIGroup(), 1);
  EXPECT_EQ(ui_->GetUIForm(kFormB)->DepthInUIGroup(), 2);
  EXPECT_EQ(ui_->GetUIForm(kFormC)->DepthInUIGroup(), 3);
  // Drops the entries from opening, which include depth changes, so the checks below see just what
  // closing B causes.
  TakeJournal();

  // Only forms whose depth moved hear about it.
  ui_->CloseUIForm(b);
  // With B gone, C drops from depth 3 to 2, while A stays at 1 and hears nothing.
  Journal journal = TakeJournal();
  EXPECT_NE(std::find(journal.begin(), journal.end(), "C.Depth(5,2)"), journal.end());
  // rfind with position 0 tests only the start of the entry, and npos means it does not begin with
  // "A.Depth".
  for (const std::string& entry : journal) EXPECT_EQ(entry.rfind("A.Depth", 0), std::string::npos) << entry;

  // A new group depth reaches both remaining forms, though their places in the group do not
  // change: (5,2) becomes (7,2) and (5,1) becomes (7,1).
  group->SetDepth(7);
  journal = TakeJournal();
  EXPECT_NE(std::find(journal.begin(), journal.end(), "C.Depth(7,2)"), journal.end());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "A.Depth(7,1)"), journal.end());
}

TEST_F(UIComponentTest, FormsBelowTheTopAreCoveredAndPausedOnlyUnderAPauseCoveredForm) {
  struct Case {
    bool pauseCovered;
    Journal whenCovered;
    Journal whenRevealed;
    bool activeWhileCovered;
  };
  // A pausing form on top adds Pause after Cover and deactivates A's object. Without pausing, A is
  // covered but stays active. Revealing runs the matching hooks in reverse order.
  const Case cases[] = {
      {true, {"A.Cover", "A.Pause"}, {"A.Resume", "A.Reveal"}, false},
      {false, {"A.Cover"}, {"A.Reveal"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pauseCovered ? "pause covered" : "covered only");
    int a = ui_->OpenUIForm(kFormA, "Default");
    Frames(2);
    UIForm* formA = ui_->GetUIForm(a);
    ASSERT_NE(formA, nullptr);
    TakeJournal();

    int b = ui_->OpenUIForm(kFormB, "Default", 0, c.pauseCovered);
    Frames(2);
    Journal journal = TakeJournal();
    // B's own hooks land in the same journal, so A's entries are picked out by prefix, with their
    // order kept.
    Journal ofA;
    for (auto& entry : journal)
      if (entry.rfind("A.", 0) == 0) ofA.push_back(entry);
    // A stays at depth 1 under B, so it hears no depth change.
    EXPECT_EQ(ofA, c.whenCovered);
    EXPECT_EQ(ObjectActive(formA), c.activeWhileCovered);
    EXPECT_EQ(ui_->GetUIGroup("Default")->IsPaused(formA), c.pauseCovered);

    // Paused forms are not updated.
    g_updates.clear();
    Frames(3);
    EXPECT_EQ(g_updates["B"], 3);
    // A form that was never updated has no entry in the map, and the index operator then gives 0.
    EXPECT_EQ(g_updates["A"], c.pauseCovered ? 0 : 3);

    ui_->CloseUIForm(b);
    journal = TakeJournal();
    ofA.clear();
    for (auto& entry : journal)
      if (entry.rfind("A.", 0) == 0) ofA.push_back(entry);
    EXPECT_EQ(ofA, c.whenRevealed);
    EXPECT_TRUE(ObjectActive(formA));

    // Closes A and runs a frame so that the next case starts with an empty group. A's instance may
    // then come from the pool, which is harmless because its opening entries are dropped.
    ui_->CloseUIForm(a);
    Frames(1);
    TakeJournal();
  }
}

TEST_F(UIComponentTest, RefocusBringsAFormToTheTop) {
  int a = ui_->OpenUIForm(kFormA, "Default");
  ui_->OpenUIForm(kFormB, "Default");
  Frames(2);
  TakeJournal();
  UIForm* formA = ui_->GetUIForm(a);
  // A moves from depth 1 under B to depth 2 above it. Its Refocus hook comes before anything else,
  // so the form hears of the refocus before the stack's other changes.
  ui_->RefocusUIForm(formA, {});
  EXPECT_EQ(ui_->GetUIGroup("Default")->CurrentUIForm(), formA);
  EXPECT_EQ(formA->DepthInUIGroup(), 2);
  Journal journal = TakeJournal();
  EXPECT_EQ(journal.front(), "A.Refocus");
  EXPECT_NE(std::find(journal.begin(), journal.end(), "B.Cover"), journal.end());
  EXPECT_NE(std::find(journal.begin(), journal.end(), "A.Reveal"), journal.end());
}

TEST_F(UIComponentTest, ClosingALoadingFormCancelsIt) {
  int serial = ui_->OpenUIForm(kFormA, "Default");
  ui_->CloseUIForm(serial);
  EXPECT_FALSE(ui_->IsLoadingUIForm(serial));
  EXPECT_FALSE(ui_->IsLoadingUIForm(kFormA));
  // Long enough for the load to have finished had it gone on. The cancelled form leaves no trace:
  // no Init hook, no opened event and no pooled instance.
  Frames(3);
  EXPECT_FALSE(ui_->HasUIForm(kFormA));
  EXPECT_TRUE(g_journal.empty());
  EXPECT_TRUE(opened_.empty());
  EXPECT_EQ(ui_->InstanceCount(), 0);

  // CloseAllLoadingUIForms does the same for every pending one.
  ui_->OpenUIForm(kFormA, "Default");
  ui_->OpenUIForm(kFormB, "Default");
  ui_->CloseAllLoadingUIForms();
  Frames(3);
  EXPECT_TRUE(ui_->GetAllLoadedUIForms().empty());
}

TEST_F(UIComponentTest, UnknownGroupIsLoggedAndReportedWithTheSerial) {
  // The request fails but still returns a real serial, which the caller can match with the failure
  // event.
  int serial = ui_->OpenUIForm(kFormA, "NoSuchGroup");
  EXPECT_GT(serial, 0);
  EXPECT_FALSE(ui_->IsLoadingUIForm(serial));
  EXPECT_TRUE(log_->Contains(LogLevel::Error, "NoSuchGroup"));
  // The event reaches OnOpenFailed once the engine has run a frame, whereas the log line is
  // already there when OpenUIForm returns.
  Frames(1);
  ASSERT_EQ(failed_.size(), 1u);
  EXPECT_EQ(failed_[0].serialId, serial);
  EXPECT_EQ(failed_[0].group, "NoSuchGroup");
  // The next serial still counts on.
  EXPECT_EQ(ui_->OpenUIForm(kFormA, "Default"), serial + 1);
}

TEST_F(UIComponentTest, BadTemplatesFailWithoutLeavingAForm) {
  // Each bad template must give one failure event with the right serial and at least one logged
  // error, and must not stay listed as loading.
  for (const std::string& asset : {kMissing, kBroken, kNoLogic}) {
    SCOPED_TRACE(asset);
    failed_.clear();
    log_->ClearLines();
    int serial = ui_->OpenUIForm(asset, "Default");
    Frames(2);
    ASSERT_EQ(failed_.size(), 1u);
    EXPECT_EQ(failed_[0].serialId, serial);
    EXPECT_FALSE(ui_->HasUIForm(serial));
    EXPECT_FALSE(ui_->IsLoadingUIForm(serial));
    EXPECT_GE(log_->Count(LogLevel::Error), 1);
  }
  // Counted after all three failures, so a half-built form or instance left by any of them would
  // show here.
  EXPECT_EQ(ui_->GetUIGroup("Default")->UIFormCount(), 0);
  EXPECT_EQ(ui_->InstanceCount(), 0);
}

TEST_F(UIComponentTest, InstancePoolDropsClosedInstancesBeyondItsCapacity) {
  // With no capacity, a closed instance is destroyed and not kept for reuse.
  ui_->SetInstanceCapacity(0);
  int a = ui_->OpenUIForm(kFormA, "Default");
  Frames(2);
  // Kept only to ask the world whether the object is alive. It must not be dereferenced after the
  // close, as the object is gone by then.
  GameObject* firstObject = &ui_->GetUIForm(a)->gameObject();
  ui_->CloseUIForm(a);
  Frames(2);
  EXPECT_EQ(ui_->InstanceCount(), 0);
  EXPECT_FALSE(engine_->world().IsAlive(firstObject));

  TakeJournal();
  ui_->OpenUIForm(kFormA, "Default");
  Frames(2);
  Journal journal = TakeJournal();
  // A fresh instance starts with Init. A pooled one would start with Open, as in
  // OpenCloseAndReopenReusesTheInstance.
  EXPECT_EQ(journal.front(), "A.Init");
}

TEST_F(UIComponentTest, GroupsHangUnderTheCanvasRootWithTheirHelpers) {
  std::vector<RecordingGroupHelper*> helpers;
  // SetUp added "Default" before this factory was set, so just "Popup" gets a recording helper:
  // two groups, one helper.
  ui_->SetUIGroupHelperFactory([&](GameObject& groupObject) {
    helpers.push_back(groupObject.AddComponent<RecordingGroupHelper>());
    return helpers.back();
  });
  EXPECT_TRUE(ui_->AddUIGroup("Popup", 3));
  EXPECT_FALSE(ui_->AddUIGroup("Popup", 9));
  EXPECT_FALSE(ui_->AddUIGroup("", 1));
  // The duplicate and the empty name are refused before the factory is called, or there would be
  // more helpers here.
  ASSERT_EQ(helpers.size(), 1u);
  // The helper is given the group's depth once on creation and again on SetDepth, so 3 is followed
  // by 4.
  EXPECT_EQ(helpers[0]->depths, (std::vector<int>{3}));
  ui_->GetUIGroup("Popup")->SetDepth(4);
  EXPECT_EQ(helpers[0]->depths, (std::vector<int>{3, 4}));

  std::vector<UIGroup*> groups = ui_->GetAllUIGroups();
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0]->Name(), "Default");
  EXPECT_EQ(groups[1]->Name(), "Popup");
  GameObject* root = ui_->InstanceRoot();
  EXPECT_EQ(root->name(), "UI Form Instances");
  EXPECT_NE(root->GetComponent<Canvas>(), nullptr);
  EXPECT_EQ(ui_->InstanceRootCanvasScaler(), root->GetComponent<CanvasScaler>());
  EXPECT_EQ(groups[1]->Handle().transform().parent(), &root->transform());
}

TEST_F(UIComponentTest, ShutdownClosesOpenFormsAsShutdown) {
  ui_->OpenUIForm(kFormA, "Default");
  Frames(2);
  TakeJournal();
  ui_->Shutdown();
  // Shutdown runs the close hook alone, without the Cover and Pause that CloseUIForm sends first,
  // and with the shutdown flag set.
  EXPECT_EQ(TakeJournal(), (Journal{"A.CloseAtShutdown"}));
  EXPECT_TRUE(ui_->GetAllLoadedUIForms().empty());
}

}  // namespace
}  // namespace Corvel::Platform::Framework
