// Camera: an orthographic camera looking down -z at the world's xy plane. It shows
// 2 * orthographicSize world units of height, centred on its transform's position, over the
// whole screen; rotation is not applied. Screen points are pixels with y UP from the bottom
// (as pointer positions are); z carries depth: world z minus camera z, and back.
#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

namespace Corvel::Platform {

class Camera : public Component {
 public:
  // The first active, enabled camera marked main; else the first active, enabled camera; else null.
  static Camera* main();

  float orthographicSize() const { return orthographicSize_; }
  // Kept above a small minimum so the projection stays finite.
  void SetOrthographicSize(float size);
  Color backgroundColor() const { return backgroundColor_; }
  void SetBackgroundColor(Color color) { backgroundColor_ = color; }
  bool isMainCamera() const { return mainCamera_; }
  void SetMainCamera(bool main) { mainCamera_ = main; }

  // Screen width over height (of Screen::Current()).
  float aspect() const;
  // Screen pixels per world unit.
  float pixelsPerUnit() const;
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;

  // Fields: "orthographicSize", "backgroundColor", "tag" ("MainCamera" marks it main) or "main".
  void Deserialize(const nlohmann::ordered_json& fields) override;

 private:
  float orthographicSize_ = 5;
  Color backgroundColor_ = Color::FromBytes(25, 25, 35);
  bool mainCamera_ = false;
};

}  // namespace Corvel::Platform
