// UnitHandle: how units, projectiles and effects hold another unit: its entity serial id and the
// show generation of its pooled object. The battle controller resolves a handle only while that
// very show is live, so a hidden or reused unit is never reached through an old handle.
#pragma once

namespace Corvel {

struct UnitHandle {
  int serialId = -1;
  int generation = 0;

  bool IsNone() const { return serialId < 0; }
  bool operator==(const UnitHandle&) const = default;
};

}  // namespace Corvel
