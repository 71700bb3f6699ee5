// The updatable resource mode end to end: the game booted headless against a loopback HTTP
// server that serves a package built by corvel-pack. First and second starts, a changed
// resource, a connection cut mid-file, a missing and a corrupted file, hostile and broken
// answers of the version server, and what the player sees while a failed step waits.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/ZlibCodec.h"
#include "platform/framework/ProcedureComponent.h"
#include "platform/framework/ResourceComponent.h"
#include "platform/framework/ResourceUpdater.h"
#include "platform/net/UrlEncoding.h"
#include "platform/framework/VersionList.h"
#include "shell/entry/BuiltinDataComponent.h"
#include "shell/entry/GameEntry.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/forms/UIUpdateResourceForm.h"
#include "shell/procedures/ProcedureCheckResources.h"
#include "shell/procedures/ProcedureCheckVersion.h"
#include "shell/procedures/ProcedureUpdateResources.h"
#include "shell/procedures/ProcedureUpdateVersion.h"
#include "shell/procedures/UpdateFailureNotice.h"
#include "shell/procedures/VersionInfo.h"
#include "tests/support/GameHarness.h"
#include "tests/support/LoopbackHttpServer.h"
#include "tests/support/TextFiles.h"

namespace Corvel {
namespace {

namespace fs = std::filesystem;
using Platform::LogLevel;
using Platform::ZlibCodec;
using Platform::Framework::ResourceMode;
using Platform::Framework::ResourceUpdater;
using Platform::Framework::VersionList;
using Testing::GameHarness;
using Testing::LoopbackHttpServer;
using Reply = LoopbackHttpServer::Reply;

// Asks the static GameEntry rather than a harness, so it needs a started game to be alive when it
// is called.
std::string CurrentProcedure() { return GameEntry::Procedure->currentProcedureName(); }

using TestSupport::ReadText;

// Meant to be streamed into a failing assertion: the current procedure comes first, then the
// captured messages in order, without their levels.
std::string DumpLog(GameHarness& game) {
  std::string out = CurrentProcedure() + "\n";
  for (const auto& line : game.log().Lines()) out += line.message + "\n";
  return out;
}

// Fixture with three temporary directories: a package copy that a test may edit, the pack output
// that the server hands out, and the user directory that holds the store. Several Start() calls in
// one test share the user directory and the server, which is how a later start sees what an
// earlier one left behind. A test calls Pack() or ServeList() first, then starts the game and
// drives it frame by frame.
class ResourceUpdateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    packageRoot_ = GameHarness::CopyPackage("update-source");
    packDir_ = GameHarness::MakeTempDir("update-pack");
    userDir_ = GameHarness::MakeTempDir("update-user");
  }
  // The games are local to the test bodies, so they are gone before their directories are removed.
  void TearDown() override {
    for (const auto& dir : {packageRoot_, packDir_, userDir_}) fs::remove_all(dir);
  }

  // corvel-pack over the package copy, then every file it wrote is served at its path.
  void Pack(int resourceVersion) {
    // 2>&1 sends the tool's error output into the same pipe, so the assertion on the exit status
    // can print it.
    std::string command = std::string("'") + CORVEL_BINARY_DIR + "/corvel-pack' --out '" + packDir_ +
                          "' --prefix-uri '" + server_.Url("/") + "' --resource-version " +
                          std::to_string(resourceVersion) + " --package-root '" + packageRoot_ +
                          "' --platform Linux 2>&1";
    std::string output;
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::array<char, 4096> buffer{};
    std::size_t read = 0;
    while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) output.append(buffer.data(), read);
    // The pipe is read to its end before this, so the tool can not block on a full pipe. pclose
    // returns a wait status, which is why WIFEXITED is tested before WEXITSTATUS.
    int status = ::pclose(pipe);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    // Rebuilt on each call, so that after a second Pack() the set describes what packDir_ holds
    // now.
    resourcePaths_.clear();
    for (const auto& entry : fs::recursive_directory_iterator(packDir_)) {
      if (!entry.is_regular_file()) continue;
      // Served under the escaped path the game asks for ("Sub%20Dir").
      std::string path = ResourceUpdater::JoinUri("/", fs::relative(entry.path(), packDir_).generic_string());
      Reply reply{200, ReadText(entry.path())};
      reply.contentType = "application/octet-stream";
      server_.SetReply(path, reply);
      // Files the tool writes without the .z ending are served too but do not count as resources.
      // The length test comes first because size() - 2 would wrap around for a shorter path and
      // compare() would throw.
      if (path.size() > 2 && path.compare(path.size() - 2, 2, ".z") == 0) resourcePaths_.insert(path);
    }
  }
  // Served path of a packed resource ("GameMain/Configs/DefaultConfig.txt").
  std::string PathOf(const std::string& name) const {
    // rfind with position 0 is a starts-with test. The added dot ends the name, so "A.txt" can not
    // match "/A.txt2.12345678.z". The name is compared with the escaped path, so it has to be one
    // that needs no escaping. No match gives an empty string.
    for (const auto& path : resourcePaths_)
      if (path.rfind("/" + name + ".", 0) == 0) return path;
    return {};
  }
  std::string ServedBody(const std::string& path) const {
    // Goes back from the served path to the file on disk: "/Sub%20Dir/a.z" loses its slash and its
    // escapes and becomes "Sub Dir/a.z" under packDir_.
    return ReadText(fs::path(packDir_) / Platform::Net::UrlEncoding::Unescape(path.substr(1)));
  }

  // A start of the game in updatable mode against the server.
  std::unique_ptr<GameHarness> Start() {
    // The harness gets the shared userDir_, not one of its own, so the store outlives this game.
    // The caller must drop one game before it starts the next, since both would be reached through
    // the same static GameEntry.
    auto game = std::make_unique<GameHarness>(GameHarness::Options{{}, userDir_});
    GameEntry::Resource->SetResourceMode(ResourceMode::Updatable);
    // The {0} is filled with the platform name, so on Linux the game asks for
    // "/version/Linux.json", the path under which the tests register their answers.
    GameEntry::BuiltinData->SetCheckVersionUrlOverride(server_.Url("/version/{0}.json"));
    return game;
  }
  // Frames with a little real time each, since the server answers from its own threads.
  static bool RunUntil(GameHarness& game, const std::function<bool()>& done, double seconds = 30) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
      // Tested before the frame, so a condition that already holds does not move the game on. It
      // is tested once more after the deadline, because the last frame may have fulfilled it.
      if (done()) return true;
      game.RunFrames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  // Gives false when the procedure is not seen within the default 30 seconds. The name is tested
  // between frames, so a procedure entered and left within one frame goes unnoticed.
  static bool Reaches(GameHarness& game, const char* procedure) {
    return RunUntil(game, [procedure] { return CurrentProcedure() == procedure; });
  }
  // Waits until the step has logged its failure, then a few frames more to see it stays.
  static void WaitsAfter(GameHarness& game, LogLevel level, const std::string& line, const char* procedure) {
    // A fatal assertion leaves this helper alone and the calling test goes on, so further failures
    // may follow this one in the output.
    ASSERT_TRUE(RunUntil(game, [&] { return game.log().Contains(level, line); })) << DumpLog(game);
    // A step that logged its failure but went on regardless would have changed the procedure
    // within these frames.
    game.RunFrames(20);
    EXPECT_EQ(CurrentProcedure(), procedure) << DumpLog(game);
  }
  // Takes the number of requests seen before a start and returns the paths asked for since. A
  // multiset keeps repeats, so a test can tell one download from a retried one; the order of the
  // requests is lost.
  std::multiset<std::string> RequestedSince(std::size_t first) const {
    std::multiset<std::string> paths;
    auto requests = server_.Requests();
    for (std::size_t i = first; i < requests.size(); ++i) paths.insert(requests[i].path);
    return paths;
  }
  // The store uses the plain resource name, without the escapes and the ".12345678.z" ending of
  // the served path.
  fs::path StoreFile(const std::string& name) const { return fs::path(userDir_) / "UpdatedResources" / "Files" / name; }
  // The message of the form that a waiting step shows.
  static std::string ShownMessage() {
    // The first notice with an open form wins. The resource update step has no notice in this
    // list, so its own form is asked last, and the result is empty when nothing is shown.
    for (const UpdateFailureNotice* notice :
         {&GameEntry::Procedure->GetProcedure<ProcedureCheckVersion>()->failureNotice(),
          &GameEntry::Procedure->GetProcedure<ProcedureUpdateVersion>()->failureNotice(),
          &GameEntry::Procedure->GetProcedure<ProcedureCheckResources>()->failureNotice()})
      if (notice->form()) return notice->form()->Message();
    auto* update = GameEntry::Procedure->GetProcedure<ProcedureUpdateResources>();
    return update->m_UpdateResourceForm ? update->m_UpdateResourceForm->Message() : std::string();
  }
  // Serves a hand-made version list (and the version info naming it).
  void ServeList(const VersionList& list) {
    // Length and hash are taken twice, from the serialized bytes and from the compressed ones,
    // because the version info carries both pairs. The served file name is made from the hash of
    // the uncompressed bytes, while the body is the compressed form.
    auto bytes = list.Serialize();
    auto zip = ZlibCodec::Compress(bytes);
    VersionInfo info;
    info.InternalResourceVersion = list.internalResourceVersion;
    info.UpdatePrefixUri = server_.Url("/");
    info.VersionListLength = static_cast<int>(bytes.size());
    info.VersionListHashCode = ZlibCodec::HashCode(bytes);
    info.VersionListZipLength = static_cast<int>(zip.size());
    info.VersionListZipHashCode = ZlibCodec::HashCode(zip);
    server_.SetReply("/version/Linux.json", Reply::Json(info.ToJson()));
    Reply listReply{200, std::string(zip.begin(), zip.end())};
    listReply.contentType = "application/octet-stream";
    server_.SetReply("/" + VersionList::FileName(info.VersionListHashCode), listReply);
  }

  // Replies and recorded requests add up over all starts of one test, so tests that start the game
  // again note the request count first and pass it to RequestedSince().
  LoopbackHttpServer server_;
  std::string packageRoot_, packDir_, userDir_;
  // Served paths, escaped and with a leading slash, in the same form as the recorded request
  // paths, so the two can be compared directly.
  std::set<std::string> resourcePaths_;
};

TEST_F(ResourceUpdateTest, FirstStartFetchesEverythingSecondNothingAndAChangeAlone) {
  Pack(1);
  // Keeps the loop below from passing without having checked anything, as it would with an empty
  // set.
  ASSERT_GT(resourcePaths_.size(), 50u);
  {
    auto game = Start();
    ASSERT_TRUE(Reaches(*game, "Corvel.ProcedurePreload")) << DumpLog(*game);
    std::multiset<std::string> requested = RequestedSince(0);
    // A count of exactly one catches a resource that was skipped as well as one that was fetched
    // twice.
    for (const auto& path : resourcePaths_) EXPECT_EQ(requested.count(path), 1u) << path;
    EXPECT_EQ(requested.count("/version/Linux.json"), 1u);
    EXPECT_TRUE(game->log().Contains(LogLevel::Info, "Update resources complete with no errors."));
    EXPECT_TRUE(game->log().Contains(LogLevel::Info, std::to_string(resourcePaths_.size()) + "' resources need to update"));
    // The game now reads its resources from the store.
    EXPECT_EQ(GameEntry::Resource->ResolvePath("Assets/GameMain/Configs/DefaultConfig.txt"),
              StoreFile("GameMain/Configs/DefaultConfig.txt").string());
    EXPECT_EQ(ReadText(StoreFile("GameMain/Configs/DefaultConfig.txt")),
              ReadText(fs::path(packageRoot_) / "GameMain/Configs/DefaultConfig.txt"));
    EXPECT_FALSE(fs::exists(StoreFile("GameMain/BuiltinData/BuildInfo.json")));  // built in, never packed
    // Package mode never reads the store.
    GameEntry::Resource->SetResourceMode(ResourceMode::Package);
    // The user directory does not appear in the resolved path, so the file is taken from outside
    // the store although the store has a copy.
    EXPECT_EQ(GameEntry::Resource->ResolvePath("Assets/GameMain/Configs/DefaultConfig.txt").find(userDir_),
              std::string::npos);
  }
  std::size_t before = server_.Requests().size();
  {
    auto game = Start();
    ASSERT_TRUE(Reaches(*game, "Corvel.ProcedurePreload")) << DumpLog(*game);
    // Compares the whole multiset: the version info is the single request, so neither the list nor
    // a resource was fetched again.
    EXPECT_EQ(RequestedSince(before), std::multiset<std::string>{"/version/Linux.json"});
    EXPECT_FALSE(game->log().Contains("Start update resources..."));  // no bar, straight to the preload
  }

  // The stream is a temporary that is flushed and closed at the end of this statement, so Pack()
  // below reads the changed file in full. The user directory still holds the store of version 1.
  std::ofstream(fs::path(packageRoot_) / "GameMain/Configs/DefaultConfig.txt", std::ios::app) << "# changed\n";
  Pack(2);
  before = server_.Requests().size();
  {
    auto game = Start();
    ASSERT_TRUE(Reaches(*game, "Corvel.ProcedurePreload")) << DumpLog(*game);
    std::multiset<std::string> requested = RequestedSince(before);
    EXPECT_EQ(requested.count(PathOf("GameMain/Configs/DefaultConfig.txt")), 1u);
    int resourceRequests = 0;
    // Sorts the resources out from the version info and the list, which are not in resourcePaths_.
    // Together with the check above, the one resource fetched is the changed one.
    for (const auto& path : requested) resourceRequests += resourcePaths_.count(path) ? 1 : 0;
    EXPECT_EQ(resourceRequests, 1);
    EXPECT_EQ(requested.size(), 3u);  // version info, the new list, the changed file
    EXPECT_NE(ReadText(StoreFile("GameMain/Configs/DefaultConfig.txt")).find("# changed"), std::string::npos);
  }
}

TEST_F(ResourceUpdateTest, AConnectionCutMidFileIsRetriedAndContinued) {
  Pack(1);
  const std::string path = PathOf("GameMain/Configs/DefaultConfig.txt");
  // The reply has the right body but the connection drops on the way. honourRange lets the server
  // answer a later request for just the remaining part.
  Reply cut{200, ServedBody(path)};
  cut.contentType = "application/octet-stream";
  cut.dropMidBody = true;
  cut.honourRange = true;
  server_.SetReply(path, cut);
  auto game = Start();
  bool healed = false;
  // The condition also acts: as soon as the first request for the file has been recorded, the
  // reply is replaced by one that arrives whole. The flag makes this happen once. Without the
  // exchange the retries would be cut off as well.
  ASSERT_TRUE(RunUntil(*game, [&] {
    if (!healed && RequestedSince(0).count(path) > 0) {
      Reply whole = cut;
      whole.dropMidBody = false;
      server_.SetReply(path, whole);
      healed = true;
    }
    return CurrentProcedure() == "Corvel.ProcedurePreload";
  })) << DumpLog(*game);
  // A failure that will still be retried is logged at Info level; the one after the last retry is
  // an Error, as the test of the missing and corrupted file expects.
  EXPECT_TRUE(game->log().Contains(LogLevel::Info, "Update resource 'GameMain/Configs/DefaultConfig.txt' failure from '" +
                                                       server_.Url(path) + "' with error message"));
  EXPECT_TRUE(game->log().Contains(LogLevel::Info, "retry count '0'."));
  EXPECT_TRUE(game->log().Contains(LogLevel::Info, "Update resource 'GameMain/Configs/DefaultConfig.txt' success."));
  EXPECT_EQ(ReadText(StoreFile("GameMain/Configs/DefaultConfig.txt")),
            ReadText(fs::path(packageRoot_) / "GameMain/Configs/DefaultConfig.txt"));
  // The retry asked for the rest of the file only.
  std::vector<std::string> ranges;
  for (const auto& request : server_.Requests())
    if (request.path == path) ranges.push_back(request.Header("Range"));
  // Two requests in all: the one that was cut and a single retry that finished the file.
  ASSERT_EQ(ranges.size(), 2u);
  EXPECT_EQ(ranges[0], "");
  EXPECT_EQ(ranges[1].rfind("bytes=", 0), 0u);
  // "bytes=0-" would ask for the whole file again; another start offset shows that the part
  // already received was kept.
  EXPECT_NE(ranges[1], "bytes=0-");
}

TEST_F(ResourceUpdateTest, AStartStoppedMidUpdateIsTakenUpByTheNextWithoutFetchingAgain) {
  Pack(1);
  {
    auto game = Start();
    // Stops after at least 20 finished resources. Failure lines begin with the same words, so the
    // ending is tested too.
    ASSERT_TRUE(RunUntil(*game, [&] {
      int done = 0;
      for (const auto& line : game->log().Lines())
        done += line.message.rfind("Update resource '", 0) == 0 && line.message.ends_with("' success.");
      return done >= 20;
    })) << DumpLog(*game);
    // Makes sure the run really ends in the middle of the update and not after its last file.
    EXPECT_EQ(CurrentProcedure(), "Corvel.ProcedureUpdateResources");
  }  // the run ends here, downloads under way or not
  std::set<std::string> missing;
  for (const auto& path : resourcePaths_) {
    // Turns a served path into a store name by removing the slash, the escapes and an ending of
    // fixed length, 11 characters: "/GameMain/Configs/DefaultConfig.txt.12345678.z" becomes
    // "GameMain/Configs/DefaultConfig.txt". If the packed names change their form, this length has
    // to follow.
    std::string name = Platform::Net::UrlEncoding::Unescape(path.substr(1));
    name = name.substr(0, name.size() - std::string(".12345678.z").size());
    if (!fs::exists(StoreFile(name))) missing.insert(path);
  }
  // The store must hold at least the 20 resources that were logged as done; it may hold more. The
  // subtraction can not wrap, because 20 successes were seen above.
  ASSERT_LE(missing.size(), resourcePaths_.size() - 20);
  std::size_t before = server_.Requests().size();
  auto game = Start();
  ASSERT_TRUE(Reaches(*game, "Corvel.ProcedurePreload")) << DumpLog(*game);
  std::multiset<std::string> requested = RequestedSince(before);
  std::set<std::string> fetched;
  for (const auto& path : requested)
    if (resourcePaths_.count(path)) {
      EXPECT_EQ(requested.count(path), 1u) << path;
      fetched.insert(path);
    }
  // Equality checks both directions: nothing already stored was fetched again, and nothing that
  // was missing was left out.
  EXPECT_EQ(fetched, missing);
}

TEST_F(ResourceUpdateTest, AMissingOrCorruptedFileIsRetriedThenGivenUpAndNothingBadIsKept) {
  Pack(1);
  const std::string path = PathOf("GameMain/Configs/DefaultConfig.txt");
  std::string corrupted = ServedBody(path);
  // Changes one byte in the middle. XOR with a value other than zero always alters it, while the
  // length stays the same, so a check of the size alone would not notice.
  corrupted[corrupted.size() / 2] ^= 0x5a;
  Reply corruptReply{200, corrupted};
  corruptReply.contentType = "application/octet-stream";
  struct Case {
    const char* what;
    Reply reply;
    const char* reason;
  } cases[] = {{"404", Reply::Status(404, "not here"), "404"}, {"corrupted", corruptReply, "hash code"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs an empty store, or the second start would find the resources that the first
    // one had saved. The game of the previous pass has been destroyed by then.
    fs::remove_all(userDir_);
    fs::create_directories(userDir_);
    server_.SetReply(path, c.reply);
    std::size_t before = server_.Requests().size();
    auto game = Start();
    WaitsAfter(*game, LogLevel::Error, "Update resources complete with errors.", "Corvel.ProcedureUpdateResources");
    // Retries are counted from 0, and the failures numbered 0 to 2 are logged at Info level. The
    // fourth attempt fails with count 3, which is the Error expected below.
    for (int retry = 0; retry < 3; ++retry)
      EXPECT_TRUE(game->log().Contains(LogLevel::Info, "retry count '" + std::to_string(retry) + "'.")) << retry;
    EXPECT_TRUE(game->log().Contains(LogLevel::Error, "Update resource 'GameMain/Configs/DefaultConfig.txt' failure from '" +
                                                          server_.Url(path) + "' with error message"));
    EXPECT_TRUE(game->log().Contains(LogLevel::Error, "retry count '3'."));
    EXPECT_TRUE(game->log().Contains(c.reason)) << DumpLog(*game);
    EXPECT_EQ(RequestedSince(before).count(path), 4u);  // the first try and three retries
    EXPECT_FALSE(fs::exists(StoreFile("GameMain/Configs/DefaultConfig.txt")));
    EXPECT_TRUE(fs::exists(StoreFile("GameMain/DataTables/Unit.bytes")));  // the others are in place
    // What the store lacks resolves to the installed copy.
    EXPECT_EQ(GameEntry::Resource->ResolvePath("Assets/GameMain/Configs/DefaultConfig.txt").find(userDir_),
              std::string::npos);
    EXPECT_EQ(ShownMessage(), UpdateFailureNotice::UpdateFallback);
  }
}

TEST_F(ResourceUpdateTest, AListNamingAPathOutsideTheStoreWritesNothing) {
  VersionList list;
  list.internalResourceVersion = 1;
  auto zip = ZlibCodec::Compress(ZlibCodec::Bytes{'x'});
  // Lengths and hashes fit the content and group "0" refers to the entry, so the name "../x" is
  // the one thing that can get this list refused.
  list.resources = {{"../x", 1, ZlibCodec::HashCode(ZlibCodec::Bytes{'x'}), static_cast<std::int64_t>(zip.size()),
                     ZlibCodec::HashCode(zip)}};
  list.groups = {{"0", {0}}};
  ServeList(list);
  // Any path without a reply of its own is answered with the valid packed bytes. Had the game
  // asked for the resource, the download would have worked, and the request count and the file
  // checks below would show it.
  server_.SetDefaultReply(Reply{200, std::string(zip.begin(), zip.end())});
  auto game = Start();
  WaitsAfter(*game, LogLevel::Warning, "resource name '../x' is not a safe relative path",
             "Corvel.ProcedureUpdateVersion");
  EXPECT_TRUE(game->log().Contains(LogLevel::Warning, "Update version list from '" + server_.Url("/") +
                                                          VersionList::FileName(ZlibCodec::HashCode(list.Serialize())) +
                                                          "' failure, error message is '"));
  EXPECT_EQ(server_.RequestCount(), 2);  // the version info and the list, no resource
  // The places "../x" could lead to: here when taken from UpdatedResources, and one level deeper
  // when taken from UpdatedResources/Files.
  EXPECT_FALSE(fs::exists(fs::path(userDir_) / "x"));
  EXPECT_FALSE(fs::exists(fs::path(userDir_) / "UpdatedResources" / "x"));
  // The refused list itself must not be saved either, or a later start could take it for a good
  // one.
  EXPECT_FALSE(fs::exists(fs::path(userDir_) / "UpdatedResources" / "VersionList.dat"));
  EXPECT_EQ(ShownMessage(), UpdateFailureNotice::UpdateFallback);
}

TEST_F(ResourceUpdateTest, AListWithoutGroupZeroWaitsInTheCheck) {
  VersionList list;
  list.internalResourceVersion = 1;
  // The list is well formed and gets through the version step; the lack of group "0" shows one
  // step later, in the resource check.
  list.groups = {{"1", {}}};
  ServeList(list);
  auto game = Start();
  WaitsAfter(*game, LogLevel::Error, "has no resource group '0',", "Corvel.ProcedureCheckResources");
  EXPECT_EQ(ShownMessage(), UpdateFailureNotice::UpdateFallback);
}

TEST_F(ResourceUpdateTest, BrokenVersionAnswersAreLoggedAndTheCheckWaits) {
  VersionInfo forced;
  forced.ForceUpdateGame = true;
  forced.InternalResourceVersion = 1;
  forced.UpdatePrefixUri = server_.Url("/");
  // A copy, so the forced flag is set here too and the prefix is the one difference.
  VersionInfo fileScheme = forced;
  fileScheme.UpdatePrefixUri = "file:///etc/";
  struct Case {
    const char* what;
    Reply reply;
    LogLevel level;
    std::string logged;
    const char* next;  // the procedure it ends in
  } cases[] = {
      {"not JSON", Reply::Text("<html>502</html>"), LogLevel::Error, "Parse VersionInfo failure.",
       "Corvel.ProcedureCheckVersion"},
      {"a key of the wrong kind", Reply::Json(R"({"InternalResourceVersion": "1"})"), LogLevel::Error,
       "Parse VersionInfo failure.", "Corvel.ProcedureCheckVersion"},
      {"server error", Reply::Status(500, "down"), LogLevel::Warning, "Check version failure, error message is '",
       "Corvel.ProcedureCheckVersion"},
      {"a prefix that is no web address", Reply::Json(fileScheme.ToJson()), LogLevel::Error,
       "The update prefix 'file:///etc/' is not an http or https address.", "Corvel.ProcedureCheckVersion"},
      // A forced update goes on as any other: here to the list, which the server lacks.
      {"forced update", Reply::Json(forced.ToJson()), LogLevel::Warning, "Update version list from '",
       "Corvel.ProcedureUpdateVersion"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Replaces the answer of the previous case. The user directory can stay as it is, since no
    // case gets as far as receiving a list.
    server_.SetReply("/version/Linux.json", c.reply);
    auto game = Start();
    WaitsAfter(*game, c.level, c.logged, c.next);
    EXPECT_FALSE(ShownMessage().empty());
  }
}

TEST_F(ResourceUpdateTest, AMissingBuildInfoOrVersionAddressIsLoggedAndTheCheckWaits) {
  struct Case {
    const char* what;
    std::string buildInfo;
    const char* logged;
  } cases[] = {{"no build info", "", "Build info is missing, so the version can not be checked."},
               {"no version address", R"({"GameVersion": "0.1.0"})",
                "Build info has no version address (CheckVersionUrl), so the version can not be checked."}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Built directly and not through Start(), which would set an address override and so hide that
    // the build info has none.
    GameHarness game({{}, userDir_});
    GameEntry::Resource->SetResourceMode(ResourceMode::Updatable);
    GameEntry::BuiltinData->SetBuildInfoText(c.buildInfo);
    // Plain frames without real time are enough, since no answer of a server is awaited.
    game.RunFrames(10);
    EXPECT_EQ(CurrentProcedure(), "Corvel.ProcedureCheckVersion");
    EXPECT_TRUE(game.log().Contains(LogLevel::Error, c.logged)) << DumpLog(game);
    EXPECT_EQ(ShownMessage(), UpdateFailureNotice::CheckVersionFallback);
  }
  // Covers both cases together: without an address nothing is sent at all.
  EXPECT_EQ(server_.RequestCount(), 0);
}

}  // namespace
}  // namespace Corvel
