/*
 * Turns template text into a JSON node tree, and that tree into GameObjects. Instantiate walks the
 * nodes depth first, creating, placing and filling each object while the root is held inactive.
 * Each attached component is remembered with its JSON record, so that a second pass can call
 * OnTemplateLinked once all the objects exist. Only after that pass does the root get the active
 * state its node asks for. Malformed parts are logged with the template name and node path, and
 * the rest of the tree is still built.
 */
#include "platform/engine/ObjectTemplate.h"

#include <vector>

#include "platform/core/Log.h"
#include "platform/engine/ComponentLifecycle.h"
#include "platform/engine/ComponentRegistry.h"
#include "platform/engine/JsonMath.h"
#include "platform/engine/RectTransform.h"
#include "platform/engine/World.h"
#include "platform/core/JsonText.h"

namespace Corvel::Platform {
namespace {

// `fields` points into the JSON tree held by the template, not at a copy, so an entry is valid
// only while that tree is alive and unchanged.
struct Linked {
  Component* component;
  const Json* fields;
};

// Rotation is a number (degrees about z) or a full [x, y, z] of euler angles.
Vector3 ReadRotation(const Json& node, Vector3 fallback) {
  if (!node.contains("rotation")) return fallback;
  const Json& r = node["rotation"];
  // A plain number replaces z alone: 90 over a fallback of (10, 0, 0) gives (10, 0, 90).
  if (r.is_number()) return {fallback.x, fallback.y, r.get<float>()};
  return ReadVector3(r, fallback);
}

// State of a single Instantiate call. The world and the template name are held by reference, so
// both must outlive the builder.
class TemplateBuilder {
 public:
  TemplateBuilder(World& world, const std::string& templateName) : world_(world), templateName_(templateName) {}

  // Handles the node's own components before recursing into its children, so linked_ is filled
  // parent before child and siblings in file order. `path` serves the log messages: "Button" under
  // "Canvas/Panel" is reported as "Canvas/Panel/Button".
  GameObject* Build(const Json& node, Transform* parent, const std::string& parentPath, bool isRoot) {
    std::string name = ReadString(node, "name", "GameObject");
    std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    // A "rect" key asks for a RectTransform. A node with neither "rect" nor "transform" follows
    // its parent, so a bare node inside UI stays UI, while a lone "transform" key gives a plain
    // transform even there.
    bool rect = node.contains("rect") ||
                (!node.contains("transform") && parent && parent->gameObject().rectTransform() != nullptr);
    GameObject* object = world_.CreateGameObject(name, parent, rect);
    bool active = ReadBool(node, "active", true);
    if (isRoot) {
      rootActive_ = active;
      object->SetActive(false);  // nothing wakes until the whole tree is built and linked
    } else {
      object->SetActive(active);
    }
    ApplyTransform(node, *object, path);
    AddComponents(node, *object, path);
    if (node.contains("children")) {
      const Json& children = node["children"];
      if (!children.is_array()) {
        Log::Error("Template '{0}': 'children' of '{1}' is not an array; ignored", templateName_, path);
      } else {
        for (size_t i = 0; i < children.size(); ++i) {
          if (!children[i].is_object()) {
            Log::Error("Template '{0}': child {1} of '{2}' is not an object node; skipped", templateName_, i, path);
            continue;
          }
          Build(children[i], &object->transform(), path, false);
        }
      }
    }
    return object;
  }

  // Must run after Build has returned for the root: a component may then look up objects that come
  // later in the tree than itself.
  void Link() {
    for (const Linked& link : linked_)
      ComponentLifecycle::Guard(*link.component, "OnTemplateLinked",
                                [&] { link.component->OnTemplateLinked(*link.fields); });
  }

  bool rootActive() const { return rootActive_; }

 private:
  void ApplyTransform(const Json& node, GameObject& object, const std::string& path) {
    // "rect" takes precedence: when it is applied, a "transform" block on the same node is not
    // read.
    if (RectTransform* rt = object.rectTransform(); rt && node.contains("rect")) {
      const Json& r = node["rect"];
      if (!r.is_object()) {
        Log::Error("Template '{0}': 'rect' of '{1}' is not an object; defaults used", templateName_, path);
        return;
      }
      // The current value is passed as the fallback of each read, so a field left out of the node
      // keeps what the new object started with.
      rt->SetAnchorMin(ReadVector2(r, "anchorMin", rt->anchorMin()));
      rt->SetAnchorMax(ReadVector2(r, "anchorMax", rt->anchorMax()));
      rt->SetPivot(ReadVector2(r, "pivot", rt->pivot()));
      rt->SetSizeDelta(ReadVector2(r, "sizeDelta", rt->sizeDelta()));
      rt->SetAnchoredPosition(ReadVector2(r, "anchoredPosition", rt->anchoredPosition()));
      rt->SetLocalScale(ReadVector3(r, "scale", rt->localScale()));
      rt->SetLocalEulerAngles(ReadRotation(r, rt->localEulerAngles()));
      return;
    }
    if (!node.contains("transform")) return;
    const Json& t = node["transform"];
    if (!t.is_object()) {
      Log::Error("Template '{0}': 'transform' of '{1}' is not an object; defaults used", templateName_, path);
      return;
    }
    Transform& transform = object.transform();
    transform.SetLocalPosition(ReadVector3(t, "position", transform.localPosition()));
    transform.SetLocalScale(ReadVector3(t, "scale", transform.localScale()));
    transform.SetLocalEulerAngles(ReadRotation(t, transform.localEulerAngles()));
  }

  void AddComponents(const Json& node, GameObject& object, const std::string& path) {
    if (!node.contains("components")) return;
    const Json& components = node["components"];
    if (!components.is_array()) {
      Log::Error("Template '{0}': 'components' of '{1}' is not an array; ignored", templateName_, path);
      return;
    }
    for (const Json& record : components) {
      if (!record.is_object() || !record.contains("type") || !record["type"].is_string()) {
        Log::Error("Template '{0}': a component of '{1}' has no \"type\" name; skipped", templateName_, path);
        continue;
      }
      std::string type = record["type"].get<std::string>();
      std::unique_ptr<Component> created = ComponentRegistry::Instance().Create(type);
      if (!created) {
        Log::Error("Template '{0}': unknown component type '{1}' on '{2}'; skipped", templateName_, type, path);
        continue;
      }
      Component* component = object.AttachComponent(std::move(created));
      // Done before Deserialize, so a component with "enabled": false is already off when it reads
      // its fields.
      if (!ReadBool(record, "enabled", true)) component->SetEnabled(false);
      ComponentLifecycle::Guard(*component, "Deserialize", [&] { component->Deserialize(record); });
      linked_.push_back({component, &record});
    }
  }

  World& world_;
  const std::string& templateName_;
  std::vector<Linked> linked_;
  bool rootActive_ = true;
};

}  // namespace

// Returns null, after logging, both for text that does not parse and for valid JSON of another
// kind, such as an array.
std::shared_ptr<ObjectTemplate> ObjectTemplate::Parse(const std::string& name, const std::string& text) {
  std::string problem;
  Json root = JsonText::Parse(text, &problem);
  if (root.is_discarded()) {
    Log::Error("Template '{0}' can not be read: {1}", name, problem);
    return nullptr;
  }
  if (!root.is_object()) {
    Log::Error("Template '{0}' is not a JSON object node", name);
    return nullptr;
  }
  return std::make_shared<ObjectTemplate>(name, std::move(root));
}

GameObject* ObjectTemplate::Instantiate(World& world, Transform* parent) const {
  // A default-constructed template holds a null JSON value, and the public constructor takes any
  // value, so the kind is tested here as well as in Parse.
  if (!root_.is_object()) {
    Log::Error("Template '{0}' has no object node to instantiate", name_);
    return nullptr;
  }
  TemplateBuilder builder(world, name_);
  GameObject* root = builder.Build(root_, parent, "", true);
  builder.Link();
  // Component code runs during linking and again on activation, and either may destroy the root.
  // It is therefore tested before SetActive and once more before the pointer is handed out.
  if (world.IsAlive(root)) root->SetActive(builder.rootActive());
  return world.IsAlive(root) ? root : nullptr;
}

}  // namespace Corvel::Platform
