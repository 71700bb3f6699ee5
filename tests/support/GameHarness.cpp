/*
 * Boots and tears down a complete headless game for a test. The constructor starts the log
 * capture, clears state left in statics by an earlier run, builds the engine with its systems and
 * then the first scene; the destructor undoes this in an order that keeps the engine from holding
 * dead systems. Between the two, a test ticks frames until a condition holds and sends clicks
 * through the event system.
 */
#include "tests/support/GameHarness.h"

#include <unistd.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/framework/FrameworkHost.h"
#include "platform/framework/ReferencePool.h"
#include "platform/render/SpriteResolver.h"
#include "platform/tween/Tweens.h"
#include "shell/assets/FontLoadManage.h"
#include "shell/assets/MaterialLoadManage.h"
#include "shell/assets/PrefabLoadManage.h"
#include "shell/assets/SoundExtension.h"
#include "shell/assets/SpineLoadManage.h"
#include "shell/assets/SpriteLoadManage.h"
#include "shell/entry/GameEntry.h"
#include "shell/entry/GameFrameworkSetup.h"

namespace Corvel::Testing {

namespace fs = std::filesystem;

std::string GameHarness::MakeTempDir(const std::string& tag) {
  const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // Tag, test name and process id make the path, so a second call with the same tag in one test
  // returns the same folder, emptied.
  std::string name = "corvel-" + tag + "-" + (info ? std::string(info->test_suite_name()) + "-" + info->name() : "x") +
                     "-" + std::to_string(::getpid());
  // Parameterized test names contain slashes, which would turn one folder into nested ones.
  for (char& c : name)
    if (c == '/') c = '_';
  fs::path path = fs::temp_directory_path() / name;
  fs::remove_all(path);
  fs::create_directories(path);
  return path.string();
}

std::string GameHarness::CopyPackage(const std::string& tag) {
  std::string root = MakeTempDir(tag);
  for (const auto& source : GameFrameworkSetup::DefaultPackageRoots()) {
    std::error_code error;
    // Roots are merged in order and existing files are skipped, so an earlier root wins over a
    // later one.
    if (fs::exists(fs::path(source) / "GameMain"))
      fs::copy(fs::path(source) / "GameMain", fs::path(root) / "GameMain",
               fs::copy_options::recursive | fs::copy_options::skip_existing, error);
  }
  return root;
}

namespace {

// A game starts as a new process would: the static asset caches and the music serial belong to
// the run. A request left pending by an earlier harness would never be answered by this one's
// resource component, and its cache would never report ready.
void ResetRunState() {
  SpriteLoadManage::Reset();
  MaterialLoadManage::Reset();
  PrefabLoadManage::Reset();
  SpineLoadManage::Reset();
  FontLoadManage::Reset();
  Platform::SpriteResolver::Reset();
  SoundExtension::s_MusicSerialId.reset();
}

}  // namespace

GameHarness::GameHarness(const Options& options) {
  // Comes first so that messages logged while booting are captured too.
  log_ = std::make_unique<Platform::LogCapture>();
  ResetRunState();
  userDir_ = options.userDir;
  if (userDir_.empty()) {
    userDir_ = MakeTempDir("user");
    ownsUserDir_ = true;
  }
  Platform::EngineOptions engineOptions;
  engineOptions.headless = true;
  engineOptions.userDir = userDir_;
  engine_ = std::make_unique<Platform::Engine>(engineOptions);
  eventSystem_ = std::make_unique<Platform::EventSystem>();
  engine_->AddSystem(&Platform::Framework::FrameworkHost::Instance());
  engine_->AddSystem(eventSystem_.get());
  Platform::Tweens::Install(*engine_);

  GameFrameworkOptions frameworkOptions;
  frameworkOptions.packageRoots = options.packageRoots;
  GameFrameworkSetup::Build(engine_->world(), frameworkOptions);
}

GameHarness::~GameHarness() {
  // The host is a process-wide singleton that outlives this engine, so it is shut down and
  // detached while the engine still exists.
  Platform::Framework::FrameworkHost::Instance().Shutdown();
  engine_->RemoveSystem(eventSystem_.get());
  engine_->RemoveSystem(&Platform::Framework::FrameworkHost::Instance());
  // Done by hand because eventSystem_ is declared after engine_ and would otherwise be destroyed
  // before it.
  engine_.reset();
  GameEntry::Clear();
  // A folder passed in by the caller is kept, which lets a second harness start from it.
  if (ownsUserDir_) {
    std::error_code error;
    fs::remove_all(userDir_, error);
  }
}

bool GameHarness::RunUntil(const std::function<bool()>& done, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    // Checked before ticking, so a condition that already holds costs no frame; the check after
    // the loop covers the last tick.
    if (done()) return true;
    engine_->Tick();
  }
  return done();
}

bool GameHarness::Click(const std::string& path) {
  Platform::GameObject* object = engine_->world().Find(path);
  if (object == nullptr) return false;
  return eventSystem_->ClickObject(*object);
}

bool GameHarness::Click(Platform::GameObject& object) { return eventSystem_->ClickObject(object); }

}  // namespace Corvel::Testing
