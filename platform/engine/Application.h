// Application: process-level services: quit requests, opening web pages, data path and version.
// OpenURL accepts only http:// and https:// addresses. Every accepted address is recorded; in
// window mode it is also handed to the desktop's opener (xdg-open, started without a shell)
// unless CORVEL_NO_BROWSER=1 is set or launching is turned off.
#pragma once
#include <string>
#include <vector>

namespace Corvel::Platform {

class Application {
 public:
  explicit Application(bool launchBrowser = false, std::string persistentDataPath = {});
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // The current engine's application; a default (headless) one when no engine exists.
  static Application& Current();
  static void SetCurrent(Application* application);

  void Quit() { quitRequested_ = true; }
  bool quitRequested() const { return quitRequested_; }

  // False (and a warning) for anything but an http(s) address.
  bool OpenURL(const std::string& url);
  const std::vector<std::string>& openedUrls() const { return openedUrls_; }
  // Whether accepted addresses are handed to a browser (never in headless runs).
  bool launchesBrowser() const { return launchBrowser_; }
  void SetLaunchBrowser(bool launch) { launchBrowser_ = launch; }

  // Folder for user files (the engine's userDir).
  const std::string& persistentDataPath() const { return persistentDataPath_; }
  const std::string& version() const { return version_; }
  void SetVersion(std::string version) { version_ = std::move(version); }

  static bool IsWebAddress(const std::string& url);

 private:
  void Launch(const std::string& url);
  void ReapChildren();
  bool launchBrowser_;
  bool quitRequested_ = false;
  std::string persistentDataPath_;
  std::string version_ = "1.0.0";
  std::vector<std::string> openedUrls_;
  std::vector<int> children_;
};

}  // namespace Corvel::Platform
