/*
 * Builds object trees from JSON templates and checks the result and the order of the steps.
 * Instantiate first creates the nodes and deserialises their components, then links them, and only
 * then wakes the active ones, so links can refer to nodes anywhere in the finished tree.
 * Components are made by name through ComponentRegistry. Bad parts are logged and skipped, while
 * text that is not a JSON object gives no template at all.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/Engine.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/ObjectTemplate.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "platform/framework/Asset.h"

namespace Corvel::Platform {
namespace {

using ::testing::ElementsAre;

// Shared by all probes and kept between tests, so the fixture clears it before each one.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Records the template steps and resolves a reference by path once the tree is linked.
class TemplateProbe : public Component {
 public:
  std::string label;
  Color tint;
  GameObject* target = nullptr;
  void Deserialize(const Json& fields) override {
    // Read before the push, so that the entry carries this probe's own label.
    label = ReadString(fields, "label", "none");
    tint = ReadColor(fields, "tint", Color::White());
    Calls().push_back(label + ".Deserialize");
  }
  // Receives the same fields a second time. The path is resolved from this component's own
  // transform; if the field is absent or nothing is found, target stays null.
  void OnTemplateLinked(const Json& fields) override {
    if (auto path = ReadString(fields, "target"); !path.empty())
      if (Transform* t = transform().Find(path)) target = &t->gameObject();
    Calls().push_back(label + ".Linked");
  }
  void Awake() override { Calls().push_back(label + ".Awake"); }
  void OnEnable() override { Calls().push_back(label + ".OnEnable"); }
};
// Makes the class available under its own name, which is the name that "type" uses in the
// templates below.
CORVEL_REGISTER_COMPONENT(TemplateProbe)

class ThrowingProbe : public Component {
 public:
  // Stands for a component that fails on its fields, to show that the rest of the template is
  // still built.
  void Deserialize(const Json&) override { throw std::runtime_error("bad field"); }
};
CORVEL_REGISTER_COMPONENT(ThrowingProbe)

class ObjectTemplateTest : public ::testing::Test {
 protected:
  ObjectTemplateTest() { Calls().clear(); }
  std::shared_ptr<ObjectTemplate> Parse(const char* text) { return ObjectTemplate::Parse("Test", text); }
  LogCapture log;
  Engine engine;
  World& world = engine.world();
};

// Form and Body place themselves with "rect", Marker with a plain "transform", and Button and Off
// with neither. Off is inactive, and the target of Form points down to a grandchild.
constexpr const char* kForm = R"({
  "name": "Form",
  "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]},
  "components": [{"type": "TemplateProbe", "label": "form", "target": "Body/Button", "tint": "#FF000080"}],
  "children": [
    {"name": "Body", "rect": {"anchorMin": [0.5, 0.5], "anchorMax": [0.5, 0.5], "pivot": {"x": 0, "y": 1},
                            "sizeDelta": [200, 100], "anchoredPosition": [10, -10], "scale": [2, 2]},
     "children": [
       {"name": "Button", "components": [{"type": "TemplateProbe", "label": "button"}]},
       {"name": "Off", "active": false, "components": [{"type": "TemplateProbe", "label": "off"}]}
     ]},
    {"name": "Marker", "transform": {"position": [1, 2, 3], "rotation": 45, "scale": [3, 3, 1]}}
  ]
})";

TEST_F(ObjectTemplateTest, BuildsTheTreeThenLinksThenActivates) {
  auto tmpl = Parse(kForm);
  ASSERT_TRUE(tmpl);
  // The last argument asks for a rect transform, which the next line relies on.
  GameObject* canvas = world.CreateGameObject("Canvas", nullptr, true);
  canvas->rectTransform()->SetSizeDelta({750, 1560});
  GameObject* form = tmpl->Instantiate(world, &canvas->transform());
  ASSERT_TRUE(form);

  // Each step finishes for the whole tree before the next one begins, parents first. The inactive
  // Off is deserialised and linked like the others but gets neither Awake nor OnEnable.
  EXPECT_THAT(Calls(), ElementsAre("form.Deserialize", "button.Deserialize", "off.Deserialize", "form.Linked",
                                   "button.Linked", "off.Linked", "form.Awake", "form.OnEnable", "button.Awake",
                                   "button.OnEnable"));
  auto* probe = form->GetComponent<TemplateProbe>();
  EXPECT_EQ(probe->target, world.Find("Canvas/Form/Body/Button"));
  EXPECT_EQ(probe->tint, Color::FromBytes(255, 0, 0, 128));

  // Anchors from 0 to 1 with no size delta stretch the form over its parent, so it takes the
  // canvas width of 750.
  EXPECT_EQ(form->rectTransform()->rect().width, 750);
  RectTransform* body = world.Find("Canvas/Form/Body")->rectTransform();
  EXPECT_EQ(body->pivot(), Vector2(0, 1));
  EXPECT_EQ(body->anchoredPosition(), Vector2(10, -10));
  // A scale of two numbers leaves z at 1.
  EXPECT_EQ(body->localScale(), Vector3(2, 2, 1));
  // Children without a transform field inherit a rect transform from a rect parent.
  EXPECT_NE(world.Find("Body/Button")->rectTransform(), nullptr);
  // Find passes over inactive objects, so the node has to be looked up with FindIncludingInactive.
  EXPECT_EQ(world.Find("Body/Off"), nullptr);
  EXPECT_FALSE(world.FindIncludingInactive("Body/Off")->activeSelf());

  Transform& marker = world.Find("Form/Marker")->transform();
  // An explicit "transform" overrides the inheritance: Marker has no rect transform although its
  // parent Form has one.
  EXPECT_EQ(marker.gameObject().rectTransform(), nullptr);
  EXPECT_EQ(marker.localPosition(), Vector3(1, 2, 3));
  // A single number for the rotation is taken as the angle around z.
  EXPECT_EQ(marker.localEulerAngles().z, 45);
  EXPECT_EQ(marker.localScale(), Vector3(3, 3, 1));
}

TEST_F(ObjectTemplateTest, InactiveRootBuildsAsleep) {
  auto tmpl = Parse(R"({"name": "Sleeper", "active": false, "components": [{"type": "TemplateProbe", "label": "s"}]})");
  GameObject* root = tmpl->Instantiate(world);
  // An inactive root is still deserialised and linked during Instantiate; only waking is put off
  // until SetActive.
  EXPECT_THAT(Calls(), ElementsAre("s.Deserialize", "s.Linked"));
  EXPECT_FALSE(root->activeSelf());
  root->SetActive(true);
  EXPECT_THAT(Calls(), ElementsAre("s.Deserialize", "s.Linked", "s.Awake", "s.OnEnable"));
}

TEST_F(ObjectTemplateTest, BadPartsAreLoggedAndSkipped) {
  // Mixes broken and usable parts. Among the components are an unknown type, a missing type, a
  // bare number and one that throws. Among the children are a number, a node with a wrong name and
  // a node whose own children are not an array.
  auto tmpl = Parse(R"({"name": "Broken",
    "components": [{"type": "NoSuchComponent"}, {"label": "no type"}, 7,
                   {"type": "ThrowingProbe"}, {"type": "TemplateProbe", "label": "kept", "enabled": false}],
    "rect": "not an object",
    "children": [3, {"name": 5}, {"name": "Good", "children": {"oops": true}}]})");
  GameObject* root = tmpl->Instantiate(world);
  ASSERT_TRUE(root);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "unknown component type 'NoSuchComponent' on 'Broken'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "has no \"type\" name"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "bad field"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'rect' of 'Broken' is not an object"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "child 0 of 'Broken' is not an object node"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'children' of 'Broken/Good' is not an array"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "should be a string"));
  // The throwing component is still attached; the disabled probe was awoken but not enabled.
  EXPECT_EQ(root->components().size(), 2u);
  EXPECT_FALSE(root->GetComponent<TemplateProbe>()->enabled());
  EXPECT_THAT(Calls(), ElementsAre("kept.Deserialize", "kept.Linked", "kept.Awake"));
  // Only the bare number is dropped. The node named 5 is kept with the default name and moves up
  // to index 0, and Good is kept without children.
  EXPECT_EQ(root->transform().childCount(), 2);
  EXPECT_EQ(root->transform().GetChild(0)->gameObject().name(), "GameObject");
}

TEST_F(ObjectTemplateTest, ParseRejectsWhatIsNotAnObjectNode) {
  EXPECT_EQ(Parse("{not json"), nullptr);
  // Valid JSON but not an object, so it is refused with a different message than broken text.
  EXPECT_EQ(Parse("[1, 2]"), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Template 'Test' can not be read: it is not valid JSON"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Template 'Test' is not a JSON object node"));
  // A template that was never parsed has no node to build, and Instantiate returns null instead of
  // failing.
  EXPECT_EQ(ObjectTemplate().Instantiate(world), nullptr);
}

TEST_F(ObjectTemplateTest, AssetParsesAndCachesItsTemplate) {
  std::string text = R"({"name": "FromAsset"})";
  Framework::Asset asset("Assets/GameMain/UI/X.json", "/x", std::vector<std::uint8_t>(text.begin(), text.end()));
  auto first = asset.AsTemplate();
  ASSERT_TRUE(first);
  // The pointers are equal, so the second call returned the stored template and did not parse
  // again.
  EXPECT_EQ(first, asset.AsTemplate());
  EXPECT_EQ(first->Instantiate(world)->name(), "FromAsset");
  Framework::Asset bad("bad", "/bad", {'x'});
  EXPECT_EQ(bad.AsTemplate(), nullptr);
}

TEST_F(ObjectTemplateTest, RegistryNamesTypesAndMethods) {
  auto& registry = ComponentRegistry::Instance();
  EXPECT_TRUE(registry.Has("TemplateProbe"));
  auto made = registry.Create("TemplateProbe");
  ASSERT_TRUE(made);
  EXPECT_EQ(made->TypeName(), "TemplateProbe");
  // Unknown names give null for both components and methods, so callers have to check the result.
  EXPECT_EQ(registry.Create("Nope"), nullptr);
  EXPECT_EQ(registry.FindMethod("TemplateProbe.Missing"), nullptr);
}

}  // namespace
}  // namespace Corvel::Platform
