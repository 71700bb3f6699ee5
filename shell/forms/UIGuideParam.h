// UIGuideParam and UIGuideDragParam: what the hint and drag guide forms open with: the target,
// the guide step's row, and the callbacks run when the form closes (or the step is skipped).
// Pooled records.
#pragma once
#include <functional>

#include "platform/engine/Math.h"
#include "platform/framework/IReference.h"
#include "platform/framework/ReferencePool.h"

namespace Corvel::Platform {
class Transform;
}
namespace Corvel::Data {
class GuideData;
}

namespace Corvel {

class UIGuideParam : public Platform::Framework::IReference {
 public:
  using Callback = std::function<void()>;
  Platform::Transform* Target = nullptr;
  const Data::GuideData* GuideData = nullptr;
  Callback CloseCallBack;
  Callback SkipCallBack;

  static UIGuideParam* Create(Platform::Transform* target, const Data::GuideData* guideData, Callback closeBack,
                              Callback skipBack) {
    auto* record = Platform::Framework::ReferencePool::Acquire<UIGuideParam>();
    record->Target = target;
    record->GuideData = guideData;
    record->CloseCallBack = std::move(closeBack);
    record->SkipCallBack = std::move(skipBack);
    return record;
  }
  void Clear() override {
    Target = nullptr;
    GuideData = nullptr;
    CloseCallBack = nullptr;
    SkipCallBack = nullptr;
  }
};

class UIGuideDragParam : public Platform::Framework::IReference {
 public:
  using Callback = std::function<void()>;
  Platform::Transform* Target = nullptr;
  Platform::Vector3 VecDragTarget;
  const Data::GuideData* GuideData = nullptr;
  Callback CloseCallBack;

  static UIGuideDragParam* Create(Platform::Transform* target, Platform::Vector3 dragTarget,
                                  const Data::GuideData* guideData, Callback closeBack) {
    auto* record = Platform::Framework::ReferencePool::Acquire<UIGuideDragParam>();
    record->Target = target;
    record->VecDragTarget = dragTarget;
    record->GuideData = guideData;
    record->CloseCallBack = std::move(closeBack);
    return record;
  }
  // The drag target is kept, as the record always did.
  void Clear() override {
    Target = nullptr;
    GuideData = nullptr;
    CloseCallBack = nullptr;
  }
};

}  // namespace Corvel
