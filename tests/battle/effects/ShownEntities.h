// Finding the battle entities a test made: the shown entities of one logic class, waiting for a
// show to complete, and counting frames until they are gone.
#pragma once
#include <functional>
#include <vector>

#include "platform/framework/Entity.h"
#include "shell/entities/EntityLoader.h"
#include "tests/battle/BattleRig.h"

namespace Corvel::Testing {

// The shown entities of logic T, in show order.
template <typename T>
std::vector<T*> Shown(BattleRig& rig) {
  std::vector<T*> found;
  if (rig.control().entityLoader == nullptr) return found;
  for (const auto& [serial, entity] : rig.control().entityLoader->GetAllEntities())
    if (auto* logic = dynamic_cast<T*>(entity->Logic())) found.push_back(logic);
  return found;
}

// Runs `show` and waits (a few frames) for a new entity of logic T; null when none came.
template <typename T>
T* ShowAndWait(BattleRig& rig, const std::function<void()>& show) {
  const std::size_t before = Shown<T>(rig).size();
  show();
  rig.RunUntil([&] { return Shown<T>(rig).size() > before; }, 5);
  auto shown = Shown<T>(rig);
  return shown.size() > before ? shown.back() : nullptr;
}

// Frames until no entity of logic T is left (at most `limit`); -1 when some stay.
template <typename T>
int FramesUntilGone(BattleRig& rig, int limit) {
  for (int frame = 0; frame <= limit; ++frame) {
    if (Shown<T>(rig).empty()) return frame;
    rig.RunFrames(1);
  }
  return -1;
}

}  // namespace Corvel::Testing
