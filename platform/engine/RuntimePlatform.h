// RuntimePlatform: the platform the game runs on, as the engine names it. This build runs on
// Linux desktops (the window or headless); the other values are what a port would report.
#pragma once

namespace Corvel::Platform {

enum class RuntimePlatform {
  OSXEditor,
  OSXPlayer,
  WindowsPlayer,
  WindowsEditor,
  IPhonePlayer,
  Android,
  LinuxPlayer,
  LinuxEditor,
  WebGLPlayer,
};

// The platform of this process.
inline RuntimePlatform CurrentRuntimePlatform() { return RuntimePlatform::LinuxPlayer; }
const char* RuntimePlatformName(RuntimePlatform platform);

}  // namespace Corvel::Platform
