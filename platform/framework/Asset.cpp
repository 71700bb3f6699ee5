#include "platform/framework/Asset.h"

#include "platform/engine/ObjectTemplate.h"

namespace Corvel::Platform::Framework {

// Parsed on first use; a text that is not a template is reported on each attempt.
std::shared_ptr<ObjectTemplate> Asset::AsTemplate() const {
  if (!template_) template_ = ObjectTemplate::Parse(name_, text());
  return template_;
}

}  // namespace Corvel::Platform::Framework
