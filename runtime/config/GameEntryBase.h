#pragma once

#include <functional>

#include "engine/assets/SpriteAtlasManager.h"
#include "engine/scene/Behaviour.h"
#include "framework/base/ShutdownType.h"

namespace Engine {
class Camera;
class CanvasScaler;
}  // namespace Engine

namespace Framework {
class BaseComponent;
class DataNodeComponent;
class DataTableComponent;
class DebuggerComponent;
class DownloadComponent;
class EntityComponent;
class EventComponent;
class FsmComponent;
class LocalizationComponent;
class NetworkComponent;
class ObjectPoolManager;
class ProcedureComponent;
class ResourceComponent;
class SceneComponent;
class SettingComponent;
class SoundComponent;
class UIComponent;
class WebRequestComponent;
class ConfigComponent;
}  // namespace Framework

namespace QZ {

class PlatformComponentBase;
class QZConfigComponent;
class InterpreterComponentBase;

// The one place through which code reaches the framework's components and
// the game's own: 25 process-wide references, filled once by the game's
// entry component at start. The references are borrowed; the registry
// neither makes nor destroys what they point to. A new engine run (the
// components are made again) clears them all.
class GameEntryBase : public Engine::Behaviour {
 public:
#define QZ_ENTRY_SLOT(Type, Name)                          \
  static Type* Name() { return Slots().Name; }             \
  static void Set##Name(Type* value) { Slots().Name = value; }
  QZ_ENTRY_SLOT(Framework::BaseComponent, Base)
  QZ_ENTRY_SLOT(Framework::DataNodeComponent, DataNode)
  QZ_ENTRY_SLOT(Framework::DataTableComponent, DataTable)
  QZ_ENTRY_SLOT(Framework::DebuggerComponent, Debugger)
  QZ_ENTRY_SLOT(Framework::DownloadComponent, Download)
  QZ_ENTRY_SLOT(Framework::EntityComponent, Entity)
  QZ_ENTRY_SLOT(Framework::EventComponent, Event)
  QZ_ENTRY_SLOT(Framework::FsmComponent, Fsm)
  QZ_ENTRY_SLOT(Framework::LocalizationComponent, Localization)
  QZ_ENTRY_SLOT(Framework::NetworkComponent, Network)
  QZ_ENTRY_SLOT(Framework::ObjectPoolManager, ObjectPool)
  QZ_ENTRY_SLOT(Framework::ProcedureComponent, Procedure)
  QZ_ENTRY_SLOT(Framework::ResourceComponent, Resource)
  QZ_ENTRY_SLOT(Framework::SceneComponent, Scene)
  QZ_ENTRY_SLOT(Framework::SettingComponent, Setting)
  QZ_ENTRY_SLOT(Framework::SoundComponent, Sound)
  QZ_ENTRY_SLOT(Framework::UIComponent, UI)
  QZ_ENTRY_SLOT(Framework::WebRequestComponent, WebRequest)
  QZ_ENTRY_SLOT(Framework::ConfigComponent, Config)
  QZ_ENTRY_SLOT(PlatformComponentBase, Platform)
  QZ_ENTRY_SLOT(QZConfigComponent, QZConfig)
  QZ_ENTRY_SLOT(Engine::Camera, UICamera)
  QZ_ENTRY_SLOT(Engine::Camera, MainCamera)
  QZ_ENTRY_SLOT(Engine::CanvasScaler, CanvasScaler)
  QZ_ENTRY_SLOT(InterpreterComponentBase, Interpreter)
#undef QZ_ENTRY_SLOT

  // Clears Base to Platform; QZConfig, the cameras, the canvas scaler and
  // the interpreter keep their values.
  static void Init();
  // Forgets every reference: the framework has shut its components down.
  static void Clear();

  // For restart and quit, the caches of the UI picture utilities (or the
  // cleaner set with SetCacheCleaner) are cleared first; then the framework
  // shuts down.
  static void Shutdown(Framework::ShutdownType shutdownType);
  static void SetCacheCleaner(std::function<void()> cleaner);

 protected:
  GameEntryBase() = default;
  ENGINE_CLONEABLE(GameEntryBase)

  // Enable registers the handler of the engine's sprite-atlas requests and
  // disable removes it, so one handler is registered while enabled. The
  // base's handler loads the atlas under the "Modules" root through the UI
  // picture utilities; a subclass replaces it through AtlasRequestHandler.
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  virtual Engine::SpriteAtlasManager::AtlasRequested AtlasRequestHandler() const;

 private:
  struct SlotTable {
    Framework::BaseComponent* Base = nullptr;
    Framework::DataNodeComponent* DataNode = nullptr;
    Framework::DataTableComponent* DataTable = nullptr;
    Framework::DebuggerComponent* Debugger = nullptr;
    Framework::DownloadComponent* Download = nullptr;
    Framework::EntityComponent* Entity = nullptr;
    Framework::EventComponent* Event = nullptr;
    Framework::FsmComponent* Fsm = nullptr;
    Framework::LocalizationComponent* Localization = nullptr;
    Framework::NetworkComponent* Network = nullptr;
    Framework::ObjectPoolManager* ObjectPool = nullptr;
    Framework::ProcedureComponent* Procedure = nullptr;
    Framework::ResourceComponent* Resource = nullptr;
    Framework::SceneComponent* Scene = nullptr;
    Framework::SettingComponent* Setting = nullptr;
    Framework::SoundComponent* Sound = nullptr;
    Framework::UIComponent* UI = nullptr;
    Framework::WebRequestComponent* WebRequest = nullptr;
    Framework::ConfigComponent* Config = nullptr;
    PlatformComponentBase* Platform = nullptr;
    QZConfigComponent* QZConfig = nullptr;
    Engine::Camera* UICamera = nullptr;
    Engine::Camera* MainCamera = nullptr;
    Engine::CanvasScaler* CanvasScaler = nullptr;
    InterpreterComponentBase* Interpreter = nullptr;
  };
  static SlotTable& Slots();

  int atlasRequestHandler_ = 0;
};

}  // namespace QZ
