// UIGuideMaskForm: a blocking layer shown while a guide step waits; it runs only the base hooks.
#pragma once
#include "shell/forms/UGuiFormEx.h"

namespace Corvel {

class UIGuideMaskForm : public UGuiFormEx {};

}  // namespace Corvel
