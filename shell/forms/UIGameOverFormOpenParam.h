// UIGameOverFormOpenParam: a game-over form's level, outcome and stars.
#pragma once
#include "shell/events/EnumGameOverType.h"
#include "shell/forms/FormParamDeclaration.h"

namespace Corvel::Data {
// A forward declaration is enough, since the param holds the level by raw pointer and does not own
// it.
class LevelData;
}

namespace Corvel {

// The field types are fully qualified because the fields LevelData and EnumGameOverType carry the
// names of their types. LevelData defaults to null, so readers must check it.
CORVEL_FORM_PARAM(UIGameOverFormOpenParam,
                  ((const Corvel::Data::LevelData*, LevelData, nullptr),
                   (Corvel::EnumGameOverType, EnumGameOverType, Corvel::EnumGameOverType::Fail), (int, StarCount, 0)),
                  (LevelData, EnumGameOverType, StarCount),
                  ((LevelData, nullptr), (EnumGameOverType, Corvel::EnumGameOverType::Fail), (StarCount, 0)))

}  // namespace Corvel
