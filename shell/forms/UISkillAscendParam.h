// UISkillAscendParam: a skill-ascend form's skill and the refresh to run after it.
#pragma once
#include <functional>

#include "shell/forms/FormParamDeclaration.h"

namespace Corvel {

CORVEL_FORM_PARAM(UISkillAscendParam,
                  ((std::function<void()>, Refresh, nullptr), (int, SkillId, 0)),
                  (Refresh, SkillId),
                  ((Refresh, nullptr), (SkillId, 0)))

}  // namespace Corvel
