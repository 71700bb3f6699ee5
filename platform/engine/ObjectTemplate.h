// ObjectTemplate: a JSON node tree that instantiates into GameObjects (the engine's prefabs).
// Node: {"name": "...", "active": true, "rect": {anchorMin, anchorMax, pivot, sizeDelta,
// anchoredPosition, scale, rotation} | "transform": {position, rotation, scale},
// "components": [{"type": "Image", ...fields}], "children": [nodes]}.
// Unknown component types are logged and skipped; a malformed node gives an error, not a crash.
#pragma once
#include <memory>
#include <string>

#include "platform/core/Json.h"

namespace Corvel::Platform {

class GameObject;
class Transform;
class World;

class ObjectTemplate {
 public:
  ObjectTemplate() = default;
  ObjectTemplate(std::string name, Json root) : name_(std::move(name)), root_(std::move(root)) {}

  // Parses template text; false (and logs) when it is not a JSON object node.
  static std::shared_ptr<ObjectTemplate> Parse(const std::string& name, const std::string& text);

  const std::string& name() const { return name_; }
  const Json& root() const { return root_; }

  // Builds the tree under `parent` (a root object when null). Awake/OnEnable run once the whole
  // tree exists and is linked, for the objects that are active in the hierarchy.
  GameObject* Instantiate(World& world, Transform* parent = nullptr) const;

 private:
  std::string name_;
  Json root_;
};

}  // namespace Corvel::Platform
