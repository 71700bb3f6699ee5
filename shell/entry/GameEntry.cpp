/*
 * Holds the shared shortcuts through which the game code reaches the framework's and its own
 * components. Start calls Fill, which copies one pointer per component type from the framework
 * host into GameEntry's members, and Clear sets them all back to null. Code that can run before
 * Fill or after Clear has to test a pointer before using it, as ItemLoader does with Event and
 * Item.
 */
#include "shell/entry/GameEntry.h"

#include "platform/framework/BaseComponent.h"
#include "platform/framework/ConfigComponent.h"
#include "platform/framework/DataNodeComponent.h"
#include "platform/framework/DataTableComponent.h"
#include "platform/framework/DebuggerComponent.h"
#include "platform/framework/DownloadComponent.h"
#include "platform/framework/EntityComponent.h"
#include "platform/framework/EventComponent.h"
#include "platform/framework/FileSystemComponent.h"
#include "platform/framework/FrameworkHost.h"
#include "platform/framework/FsmComponent.h"
#include "platform/framework/ItemComponent.h"
#include "platform/framework/LocalizationComponent.h"
#include "platform/framework/NetworkComponent.h"
#include "platform/framework/ObjectPoolComponent.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/SceneComponent.h"
#include "platform/framework/SettingComponent.h"
#include "platform/framework/SoundComponent.h"
#include "platform/framework/UIComponent.h"
#include "platform/framework/WebRequestComponent.h"
#include "shell/entry/BuiltinDataComponent.h"
#include "shell/entry/DataComponent.h"

namespace Corvel {

using namespace Platform::Framework;

// Takes a snapshot: a component that the host gains or replaces later is not seen here until Fill
// runs again. Calling it again is harmless, since each member is simply overwritten.
void GameEntry::Fill() {
  const FrameworkHost& host = FrameworkHost::Instance();
  Base = host.Get<BaseComponent>();
  Config = host.Get<ConfigComponent>();
  DataNode = host.Get<DataNodeComponent>();
  DataTable = host.Get<DataTableComponent>();
  Debugger = host.Get<DebuggerComponent>();
  Download = host.Get<DownloadComponent>();
  Entity = host.Get<EntityComponent>();
  Event = host.Get<EventComponent>();
  FileSystem = host.Get<FileSystemComponent>();
  Fsm = host.Get<FsmComponent>();
  Localization = host.Get<LocalizationComponent>();
  Network = host.Get<NetworkComponent>();
  ObjectPool = host.Get<ObjectPoolComponent>();
  Procedure = host.Get<ProcedureComponent>();
  Resource = host.Get<ResourceComponent>();
  Scene = host.Get<SceneComponent>();
  Setting = host.Get<SettingComponent>();
  Sound = host.Get<SoundComponent>();
  UI = host.Get<UIComponent>();
  WebRequest = host.Get<WebRequestComponent>();
  // The game's own components are looked up by type in the same host as the framework's.
  BuiltinData = host.Get<BuiltinDataComponent>();
  Item = host.Get<ItemComponent>();
  // Inside this function Data means GameEntry's member, which hides the namespace Corvel::Data.
  Data = host.Get<DataComponent>();
}

// Destroys nothing; it only forgets the pointers. A member added to Fill needs a line here too, or
// it would keep pointing at its component after the others are null.
void GameEntry::Clear() {
  Base = nullptr;
  Config = nullptr;
  DataNode = nullptr;
  DataTable = nullptr;
  Debugger = nullptr;
  Download = nullptr;
  Entity = nullptr;
  Event = nullptr;
  FileSystem = nullptr;
  Fsm = nullptr;
  Localization = nullptr;
  Network = nullptr;
  ObjectPool = nullptr;
  Procedure = nullptr;
  Resource = nullptr;
  Scene = nullptr;
  Setting = nullptr;
  Sound = nullptr;
  UI = nullptr;
  WebRequest = nullptr;
  BuiltinData = nullptr;
  Item = nullptr;
  Data = nullptr;
}

void GameEntry::Start() { Fill(); }

}  // namespace Corvel
