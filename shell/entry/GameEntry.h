// GameEntry: the static doorway to every framework component and the game's own components.
// Filled once when the first scene starts (Fill), in a fixed order, and never changed after.
#pragma once

#include "platform/engine/Component.h"

namespace Corvel::Platform::Framework {
class BaseComponent;
class ConfigComponent;
class DataNodeComponent;
class DataTableComponent;
class DebuggerComponent;
class DownloadComponent;
class EntityComponent;
class EventComponent;
class FileSystemComponent;
class FsmComponent;
class LocalizationComponent;
class NetworkComponent;
class ObjectPoolComponent;
class ProcedureComponent;
class ResourceComponent;
class SceneComponent;
class SettingComponent;
class SoundComponent;
class UIComponent;
class WebRequestComponent;
class ItemComponent;
}  // namespace Corvel::Platform::Framework

namespace Corvel {

class BuiltinDataComponent;
class DataComponent;

class GameEntry : public Platform::Component {
 public:
  static inline Platform::Framework::BaseComponent* Base = nullptr;
  static inline Platform::Framework::ConfigComponent* Config = nullptr;
  static inline Platform::Framework::DataNodeComponent* DataNode = nullptr;
  static inline Platform::Framework::DataTableComponent* DataTable = nullptr;
  static inline Platform::Framework::DebuggerComponent* Debugger = nullptr;
  static inline Platform::Framework::DownloadComponent* Download = nullptr;
  static inline Platform::Framework::EntityComponent* Entity = nullptr;
  static inline Platform::Framework::EventComponent* Event = nullptr;
  static inline Platform::Framework::FileSystemComponent* FileSystem = nullptr;
  static inline Platform::Framework::FsmComponent* Fsm = nullptr;
  static inline Platform::Framework::LocalizationComponent* Localization = nullptr;
  static inline Platform::Framework::NetworkComponent* Network = nullptr;
  static inline Platform::Framework::ObjectPoolComponent* ObjectPool = nullptr;
  static inline Platform::Framework::ProcedureComponent* Procedure = nullptr;
  static inline Platform::Framework::ResourceComponent* Resource = nullptr;
  static inline Platform::Framework::SceneComponent* Scene = nullptr;
  static inline Platform::Framework::SettingComponent* Setting = nullptr;
  static inline Platform::Framework::SoundComponent* Sound = nullptr;
  static inline Platform::Framework::UIComponent* UI = nullptr;
  static inline Platform::Framework::WebRequestComponent* WebRequest = nullptr;
  static inline BuiltinDataComponent* BuiltinData = nullptr;
  static inline Platform::Framework::ItemComponent* Item = nullptr;
  static inline DataComponent* Data = nullptr;

  // Caches every component from the framework host, in the order above.
  static void Fill();
  // Drops every reference (shutdown and between tests).
  static void Clear();

  void Start() override;
};

}  // namespace Corvel
