// UIMask: a form with no behaviour of its own (a plain blocking layer); its hooks are the base's.
#pragma once
#include "shell/forms/UGuiFormEx.h"

namespace Corvel {

class UIMask : public UGuiFormEx {};

}  // namespace Corvel
