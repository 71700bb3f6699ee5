// ChangeSceneEventArgs: A request to load another scene; the only event that keeps its user data.
#pragma once
#include "shell/events/EventArgsDeclaration.h"

namespace Corvel {

CORVEL_EVENT_ARGS_KEEPING_USER_DATA(ChangeSceneEventArgs,
                                    ((int, SceneId), (Platform::UserData, UserData)),
                                    (SceneId),
                                    ((SceneId, 0)))

}  // namespace Corvel
