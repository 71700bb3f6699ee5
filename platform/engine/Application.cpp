/*
 * Checks web addresses, records the accepted ones and starts the desktop opener for them as a
 * child process. Launched process ids are kept until a later launch or the destructor finds them
 * finished, so exited openers do not linger as zombies. A file-wide pointer selects the current
 * application, with a built-in fallback when it is null.
 */
#include "platform/engine/Application.h"

#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

#include "platform/core/Log.h"

extern char** environ;

namespace Corvel::Platform {
namespace {

// Not owned: whoever sets it must reset it before that application is destroyed.
Application* currentApplication = nullptr;

// Only the text is lowered, so the prefix must be given in lower case.
bool StartsWithNoCase(const std::string& text, const char* prefix) {
  size_t n = std::strlen(prefix);
  if (text.size() < n) return false;
  for (size_t i = 0; i < n; ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

bool BrowserDisabledByEnvironment() {
  const char* value = std::getenv("CORVEL_NO_BROWSER");
  return value && std::strcmp(value, "1") == 0;
}

}  // namespace

Application::Application(bool launchBrowser, std::string persistentDataPath)
    : launchBrowser_(launchBrowser), persistentDataPath_(std::move(persistentDataPath)) {}

// Collects only openers that have already exited; it does not wait for a browser still running.
Application::~Application() { ReapChildren(); }

Application& Application::Current() {
  static Application fallback;
  return currentApplication ? *currentApplication : fallback;
}

void Application::SetCurrent(Application* application) { currentApplication = application; }

// Scheme http or https, something after it, and no spaces or control characters.
bool Application::IsWebAddress(const std::string& url) {
  size_t schemeLength = StartsWithNoCase(url, "https://") ? 8 : StartsWithNoCase(url, "http://") ? 7 : 0;
  if (schemeLength == 0 || url.size() == schemeLength) return false;
  return std::none_of(url.begin(), url.end(), [](char c) {
    // Without the unsigned cast, UTF-8 bytes above 0x7f could be negative and be refused as
    // control characters.
    auto u = static_cast<unsigned char>(c);
    return u <= 0x20 || u == 0x7f;
  });
}

bool Application::OpenURL(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Warning("OpenURL refused '{0}': only http:// and https:// addresses are opened", url);
    return false;
  }
  openedUrls_.push_back(url);
  if (launchBrowser_ && !BrowserDisabledByEnvironment()) Launch(url);
  return true;
}

void Application::Launch(const std::string& url) {
  ReapChildren();
  std::string program = "xdg-open";
  std::string argument = url;
  // posix_spawnp wants writable strings, hence the local copies; the null ends the list.
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  // The error number is the return value, not errno, so strerror is given `result`.
  int result = posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv, environ);
  if (result != 0) {
    Log::Warning("OpenURL: could not start xdg-open: {0}", std::strerror(result));
    return;
  }
  children_.push_back(pid);
}

// Collects openers that have exited, without waiting for the others.
void Application::ReapChildren() {
  std::erase_if(children_, [](int pid) {
    int status = 0;
    // 0 means still running and keeps the entry; the pid (collected) or -1 (no such child) drops
    // it.
    return waitpid(pid, &status, WNOHANG) != 0;
  });
}

}  // namespace Corvel::Platform
