#include "platform/framework/FrameworkComponent.h"

#include "platform/framework/FrameworkHost.h"

namespace Corvel::Platform::Framework {

FrameworkComponent::~FrameworkComponent() { FrameworkHost::Instance().Unregister(this); }

void FrameworkComponent::Awake() { FrameworkHost::Instance().Register(this); }

void FrameworkComponent::OnDestroy() { FrameworkHost::Instance().Unregister(this); }

}  // namespace Corvel::Platform::Framework
