// ITriggerHandler2D: a component that hears trigger overlaps. A pair involving a collider is
// reported to the handlers on the collider's own object and on its rigid body's object (once if
// they are the same), with the other collider as the argument. Enter comes on the first fixed step
// of an overlap, Stay on every later step while it lasts, Exit on the first step after it ends
// (also when the other collider was disabled or its object deactivated; a destroyed collider ends
// its pairs silently).
#pragma once

namespace Corvel::Platform {

class Collider2D;

class ITriggerHandler2D {
 public:
  virtual ~ITriggerHandler2D() = default;
  virtual void OnTriggerEnter2D(Collider2D& other) {}
  virtual void OnTriggerStay2D(Collider2D& other) {}
  virtual void OnTriggerExit2D(Collider2D& other) {}
};

}  // namespace Corvel::Platform
