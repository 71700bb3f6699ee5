// ResourceUpdater on a scripted downloader: the stored list against the server's version, the
// list download and its checks, the resource check, downloads with retries and the events,
// nothing kept that fails a check, nothing written outside the store, and a stopped run.
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/ZlibCodec.h"
#include "platform/framework/ReferencePool.h"
#include "platform/framework/ResourceUpdateChangedEventArgs.h"
#include "platform/framework/ResourceUpdateFailureEventArgs.h"
#include "platform/framework/ResourceUpdateStartEventArgs.h"
#include "platform/framework/ResourceUpdateSuccessEventArgs.h"
#include "platform/framework/ResourceUpdater.h"
#include "tests/platform/framework/FrameworkTestRig.h"

namespace Corvel::Platform::Framework {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using Testing::TempDir;

// FakeDownloader opens no connection, so this only forms the keys of its map. Publish and the
// updater must use the same prefix, or every request would miss.
constexpr const char* kPrefix = "http://127.0.0.1:1/pkg/";

Bytes ToBytes(const std::string& text) { return Bytes(text.begin(), text.end()); }

// Answers downloads from a map of addresses, one call to Pump at a time; a scripted answer
// for an address is used once, in order, before the map.
class FakeDownloader : public IResourceDownloader {
 public:
  enum class Kind { Serve, Fail, Corrupt };
  std::map<std::string, Bytes> files;
  std::map<std::string, std::deque<Kind>> script;
  std::vector<std::string> requested;

  // Only notes the request. No callback runs before Pump, so the updater is never called back from
  // inside its own call to Download.
  void Download(const std::string& path, const std::string& uri, Callbacks callbacks) override {
    requested.push_back(uri);
    pending_.push_back({path, uri, std::move(callbacks)});
  }
  void Pump() {
    // The queue is moved out first because a callback may ask for another download. That would
    // grow the vector while the loop walks it; this way the new job waits for the next Pump.
    auto due = std::move(pending_);
    pending_.clear();
    for (auto& job : due) {
      Kind kind = Kind::Serve;
      // Each request uses up one scripted answer. Once the queue for an address is empty the job
      // is served normally, so {Fail, Corrupt} means the third request succeeds.
      if (auto it = script.find(job.uri); it != script.end() && !it->second.empty()) {
        kind = it->second.front();
        it->second.pop_front();
      }
      auto file = files.find(job.uri);
      // An address with no file fails whatever the script says, and its message wins over the
      // scripted one.
      if (kind == Kind::Fail || file == files.end()) {
        job.callbacks.failure(file == files.end() ? "404 Not Found" : "connection dropped");
        continue;
      }
      Bytes body = file->second;
      // Flips bits in one middle byte and leaves the size as it was, so a length check passes and
      // only a check of the content can notice the damage.
      if (kind == Kind::Corrupt && !body.empty()) body[body.size() / 2] ^= 0x5a;
      fs::create_directories(fs::path(job.path).parent_path());
      // The stream is a temporary that closes at the end of this statement, so the whole file is
      // on disk before the success callback reads it.
      std::ofstream(job.path, std::ios::binary).write(reinterpret_cast<const char*>(body.data()), body.size());
      // Reports progress once per served download, corrupt ones included, and not for failed ones.
      // The journal in the retry test relies on this for its "changed" lines.
      if (job.callbacks.update) job.callbacks.update(static_cast<std::int64_t>(body.size() / 2));
      job.callbacks.success(static_cast<std::int64_t>(body.size()));
    }
  }

 private:
  struct Job {
    std::string path;
    std::string uri;
    Callbacks callbacks;
  };
  std::vector<Job> pending_;
};

// A package made in the test: resources and the list, published on the fake server.
struct TestPackage {
  VersionList list;
  // Records length and hash twice, for the plain bytes and for the compressed ones, since the
  // download is compressed and the stored file is not. The compressed bytes wait in zips until
  // Publish puts them on the server.
  void Add(const std::string& name, const std::string& content) {
    Bytes bytes = ToBytes(content);
    Bytes zip = ZlibCodec::Compress(bytes);
    list.resources.push_back({name, static_cast<std::int64_t>(bytes.size()), ZlibCodec::HashCode(bytes),
                              static_cast<std::int64_t>(zip.size()), ZlibCodec::HashCode(zip)});
    zips[name] = zip;
  }
  struct Published {
    int length, hash, zipLength, zipHash;
  };
  // Puts every added resource into one group and returns the four numbers that UpdateVersionList
  // needs to fetch and check the list. Call it after the last Add, because the list is serialized
  // here.
  Published Publish(FakeDownloader& server, int version, const std::string& groupName = "0") {
    list.internalResourceVersion = version;
    // Replaces the groups instead of adding to them. A group refers to resources by their position
    // in the list, so two resources give {0, 1}.
    list.groups = {{groupName, {}}};
    for (std::size_t i = 0; i < list.resources.size(); ++i) list.groups[0].resources.push_back(static_cast<int>(i));
    for (const auto& r : list.resources)
      server.files[ResourceUpdater::JoinUri(kPrefix, VersionList::ResourceFileName(r))] = zips[r.name];
    Bytes bytes = list.Serialize();
    Bytes zip = ZlibCodec::Compress(bytes);
    Published published{static_cast<int>(bytes.size()), ZlibCodec::HashCode(bytes), static_cast<int>(zip.size()),
                        ZlibCodec::HashCode(zip)};
    // The address comes from the hash of the uncompressed list, though the compressed bytes are
    // what is served. Asking with another hash therefore finds nothing, and two different lists
    // can share the server.
    server.files[std::string(kPrefix) + VersionList::FileName(published.hash)] = zip;
    return published;
  }
  // The name must have been added before, since the lookup result is dereferenced unchecked.
  std::string UriOf(const std::string& name) const {
    return ResourceUpdater::JoinUri(kPrefix, VersionList::ResourceFileName(*list.FindResource(name)));
  }
  std::map<std::string, Bytes> zips;
};

// What the update events said, one line each.
struct EventJournal {
  std::vector<std::string> lines;
  // Takes over the event: the text is copied into a line first, because after Release the event
  // belongs to the pool again and must not be read.
  void operator()(GameEventArgs* e) {
    if (auto* s = dynamic_cast<ResourceUpdateStartEventArgs*>(e))
      lines.push_back("start " + s->name + " retry " + std::to_string(s->retryCount));
    else if (auto* c = dynamic_cast<ResourceUpdateChangedEventArgs*>(e))
      lines.push_back("changed " + c->name);
    else if (auto* ok = dynamic_cast<ResourceUpdateSuccessEventArgs*>(e))
      lines.push_back("success " + ok->name);
    else if (auto* f = dynamic_cast<ResourceUpdateFailureEventArgs*>(e))
      lines.push_back("failure " + f->name + " " + std::to_string(f->retryCount) + "/" +
                      std::to_string(f->totalRetryCount));
    ReferencePool::Release(e);
  }
};

class ResourceUpdaterTest : public ::testing::Test {
 protected:
  // The callback reaches journal_ through this, and the updater keeps a pointer to server_. Both
  // are declared before updater_, so they exist before it and outlive it; keep that order.
  ResourceUpdaterTest() : updater_([this](GameEventArgs* e) { journal_(e); }) {
    updater_.SetStoreRoot((dir_.path() / "store").string());
    updater_.SetDownloader(&server_);
    updater_.SetUpdatePrefixUri(kPrefix);
  }
  // Update runs before the server, so a request made in a round is answered in the same round. The
  // fixed number of rounds leaves room for retries, yet ends a run that never finishes.
  void Pump(int rounds = 40) {
    for (int i = 0; i < rounds; ++i) {
      updater_.Update();
      server_.Pump();
    }
  }
  // Version list update, then the check; true when both succeeded.
  bool InstallList(const TestPackage::Published& p) {
    // The failure callback is left empty, so a failed list shows as ok staying false after the
    // pumping.
    bool ok = false;
    updater_.UpdateVersionList(p.length, p.hash, p.zipLength, p.zipHash,
                               {[&ok](const std::string&, const std::string&) { ok = true; }, {}});
    Pump();
    if (!ok) return false;
    bool checked = false;
    // Resources can be looked up by group only once this check has compared the list with the
    // store, which is why the tests install a list before they call UpdateGroup.
    updater_.CheckResources([&checked](int, int, int, std::int64_t, std::int64_t) { checked = true; });
    Pump(2);
    return checked;
  }
  // Stays empty when the callback never came, so a test expecting false also proves that an answer
  // was given.
  std::optional<bool> UpdateGroup(const std::string& group = "0") {
    std::optional<bool> result;
    updater_.UpdateResources(group, [&result](const ResourceGroup&, bool ok) { result = ok; });
    Pump();
    return result;
  }
  fs::path StoreFile(const std::string& name) const { return dir_.path() / "store" / "Files" / name; }

  TempDir dir_;
  FakeDownloader server_;
  EventJournal journal_;
  ResourceUpdater updater_;
  LogCapture log_;
};

TEST_F(ResourceUpdaterTest, StoredListAgainstTheServersVersion) {
  EXPECT_EQ(updater_.CheckVersionList(1), CheckVersionListResult::NeedUpdate);  // nothing stored yet
  TestPackage package;
  package.Add("GameMain/a.txt", "alpha");
  ASSERT_TRUE(InstallList(package.Publish(server_, 4)));
  struct Case {
    int serverVersion;
    CheckVersionListResult expected;
  } cases[] = {{4, CheckVersionListResult::Updated},
               {5, CheckVersionListResult::NeedUpdate},
               {3, CheckVersionListResult::NeedUpdate}};  // any other version is another list
  for (const auto& c : cases) EXPECT_EQ(updater_.CheckVersionList(c.serverVersion), c.expected) << c.serverVersion;

  // A stored list that no longer inflates is replaced, never trusted.
  std::ofstream(dir_.path() / "store" / "VersionList.dat", std::ios::binary) << "not a zlib stream";
  // Version 4 is the one just installed, so the answer can only change because the file is read
  // again, not the list held in memory.
  EXPECT_EQ(updater_.CheckVersionList(4), CheckVersionListResult::NeedUpdate);
}

TEST_F(ResourceUpdaterTest, AListThatFailsAnyCheckIsNeitherStoredNorUsed) {
  TestPackage package;
  package.Add("GameMain/a.txt", "alpha");
  TestPackage::Published good = package.Publish(server_, 1);

  TestPackage hostile;
  hostile.Add("../x", "outside");
  TestPackage::Published escaping = hostile.Publish(server_, 1);

  // Each of the first four cases spoils one number of a good list, so one particular check has to
  // catch it. In the last, all numbers fit and the list itself must be refused. For example, a
  // length one too small makes the data inflate past its announced end.
  struct Case {
    const char* what;
    TestPackage::Published published;
    std::string expectedError;
  } cases[] = {
      {"wrong zip length", {good.length, good.hash, good.zipLength + 1, good.zipHash}, "bytes where"},
      {"wrong zip hash", {good.length, good.hash, good.zipLength, good.zipHash ^ 1}, "hash code"},
      {"wrong length", {good.length - 1, good.hash, good.zipLength, good.zipHash}, "inflates past"},
      {"unknown hash: nothing at that address", {good.length, good.hash ^ 1, good.zipLength, good.zipHash}, "404"},
      {"a name walking out of the store", escaping, "not a safe relative path"},
  };
  for (const auto& c : cases) {
    std::string error;
    bool succeeded = false;
    // The same updater serves all cases, so a failed list must also leave it able to start the
    // next one.
    updater_.UpdateVersionList(c.published.length, c.published.hash, c.published.zipLength, c.published.zipHash,
                               {[&](const std::string&, const std::string&) { succeeded = true; },
                                [&](const std::string&, const std::string& message) { error = message; }});
    Pump();
    EXPECT_FALSE(succeeded) << c.what;
    EXPECT_NE(error.find(c.expectedError), std::string::npos) << c.what << ": " << error;
    EXPECT_FALSE(fs::exists(dir_.path() / "store" / "VersionList.dat")) << c.what;
    EXPECT_EQ(updater_.versionList(), nullptr) << c.what;
  }
  // The name "../x" would land here if joined to the store root, and in the store folder if joined
  // to its Files folder, so both places are checked.
  EXPECT_FALSE(fs::exists(dir_.path() / "x"));
  EXPECT_FALSE(fs::exists(dir_.path() / "store" / "x"));
}

TEST_F(ResourceUpdaterTest, FirstUpdateFetchesEverythingAndASecondCheckFindsAllReady) {
  TestPackage package;
  package.Add("GameMain/a.txt", "alpha");
  package.Add("GameMain/Sub Dir/b.txt", std::string(5000, 'b'));
  ASSERT_TRUE(InstallList(package.Publish(server_, 1)));
  const ResourceGroup* group = updater_.GetResourceGroup("0");
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->ReadyCount(), 0);
  // Counts uncompressed bytes: 5 for "alpha" and 5000 for the other file.
  EXPECT_EQ(group->TotalLength(), 5005);
  EXPECT_EQ(updater_.ReadyPathOf("GameMain/a.txt"), "");

  EXPECT_EQ(UpdateGroup(), true);
  // The group pointer was taken before the update and must show the new state without being
  // fetched again.
  EXPECT_TRUE(group->Ready());
  EXPECT_EQ(ResourceStore::ReadFile(StoreFile("GameMain/a.txt").string()), ToBytes("alpha"));
  EXPECT_EQ(updater_.ReadyPathOf("GameMain/a.txt"), StoreFile("GameMain/a.txt").string());
  // The space travels escaped.
  EXPECT_NE(package.UriOf("GameMain/Sub Dir/b.txt").find("Sub%20Dir"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir_.path() / "store" / "Temp"));

  // A later run: a fresh updater on the same store downloads nothing.
  ResourceUpdater second;
  // This updater gets no downloader, so it can only be ready through what the first one left on
  // disk.
  second.SetStoreRoot((dir_.path() / "store").string());
  EXPECT_EQ(second.CheckVersionList(1), CheckVersionListResult::Updated);
  // Starts at -1 so that a callback that never came is not mistaken for zero files to update.
  int updateCount = -1;
  second.CheckResources([&](int, int, int count, std::int64_t, std::int64_t) { updateCount = count; });
  second.Update();
  EXPECT_EQ(updateCount, 0);
  EXPECT_TRUE(second.GetResourceGroup("0")->Ready());
}

TEST_F(ResourceUpdaterTest, RetriesUntilTheDownloadChecksOutAndGivesUpAfterTheLastRetry) {
  TestPackage package;
  package.Add("GameMain/a.txt", "alpha");
  package.Add("GameMain/b.txt", "beta");
  ASSERT_TRUE(InstallList(package.Publish(server_, 1)));
  // With one download at a time the events come in a fixed order, which the exact comparison below
  // needs.
  updater_.SetDownloadConcurrency(1);
  using K = FakeDownloader::Kind;
  // Two bad answers use up the first try and retry 1, so retry 2 succeeds. The other file gets
  // four bad answers, one for the first try and one for each of the three retries.
  server_.script[package.UriOf("GameMain/a.txt")] = {K::Fail, K::Corrupt};       // then fine
  server_.script[package.UriOf("GameMain/b.txt")] = {K::Fail, K::Corrupt, K::Fail, K::Corrupt};  // never fine

  // One resource that gives up makes the whole group answer false, though the other one is stored
  // and counted as ready.
  EXPECT_EQ(UpdateGroup(), false);
  // A failed resource goes behind the waiting ones, so a and b take turns until a succeeds, and
  // then b runs twice in a row. A dropped connection has no "changed" line, while a corrupt
  // download has one before its failure.
  const std::vector<std::string> expected = {
      "start GameMain/a.txt retry 0", "failure GameMain/a.txt 0/3",
      "start GameMain/b.txt retry 0", "failure GameMain/b.txt 0/3",
      "start GameMain/a.txt retry 1", "changed GameMain/a.txt", "failure GameMain/a.txt 1/3",
      "start GameMain/b.txt retry 1", "changed GameMain/b.txt", "failure GameMain/b.txt 1/3",
      "start GameMain/a.txt retry 2", "changed GameMain/a.txt", "success GameMain/a.txt",
      "start GameMain/b.txt retry 2", "failure GameMain/b.txt 2/3",
      "start GameMain/b.txt retry 3", "changed GameMain/b.txt", "failure GameMain/b.txt 3/3",
  };
  EXPECT_EQ(journal_.lines, expected);
  EXPECT_TRUE(fs::exists(StoreFile("GameMain/a.txt")));
  EXPECT_FALSE(fs::exists(StoreFile("GameMain/b.txt")));  // a corrupt download is never kept
  EXPECT_EQ(updater_.ReadyPathOf("GameMain/b.txt"), "");
  EXPECT_EQ(updater_.GetResourceGroup("0")->ReadyCount(), 1);
}

TEST_F(ResourceUpdaterTest, AChangedResourceIsFetchedAloneAndAStoppedRunIsTakenUpAgain) {
  TestPackage v1;
  v1.Add("GameMain/a.txt", "alpha");
  v1.Add("GameMain/b.txt", "beta");
  ASSERT_TRUE(InstallList(v1.Publish(server_, 1)));
  ASSERT_EQ(UpdateGroup(), true);

  TestPackage v2;
  v2.Add("GameMain/a.txt", "alpha");
  v2.Add("GameMain/b.txt", "beta, changed");
  ASSERT_TRUE(InstallList(v2.Publish(server_, 2)));
  // The check compares the files kept from version 1 with the new list: a still matches, b no
  // longer does.
  EXPECT_EQ(updater_.GetResourceGroup("0")->ReadyCount(), 1);
  // A run stopped here: half a download under Temp/ and the old file still in place.
  fs::create_directories(dir_.path() / "store" / "Temp" / "GameMain");
  std::ofstream(dir_.path() / "store" / "Temp" / "GameMain" / "b.txt.download") << "half";
  EXPECT_EQ(ResourceStore::ReadFile(StoreFile("GameMain/b.txt").string()), ToBytes("beta"));

  // Cleared after the list was installed, so only the requests of the group update are compared
  // below.
  server_.requested.clear();
  EXPECT_EQ(UpdateGroup(), true);
  EXPECT_EQ(server_.requested, std::vector<std::string>{v2.UriOf("GameMain/b.txt")});
  EXPECT_EQ(ResourceStore::ReadFile(StoreFile("GameMain/b.txt").string()), ToBytes("beta, changed"));
}

TEST_F(ResourceUpdaterTest, AResourceChangedOnDiskIsFoundByTheCheck) {
  TestPackage package;
  package.Add("GameMain/a.txt", "alpha");
  ASSERT_TRUE(InstallList(package.Publish(server_, 1)));
  ASSERT_EQ(UpdateGroup(), true);
  struct Case {
    const char* what;
    const char* content;  // null removes the file
  } cases[] = {{"same length, other bytes", "alphA"}, {"other length", "alpha!"}, {"removed", nullptr}};
  // "alphA" has the same five bytes in length as "alpha", so only its hash gives it away; "alpha!"
  // is already too long.
  for (const auto& c : cases) {
    if (c.content) std::ofstream(StoreFile("GameMain/a.txt"), std::ios::binary) << c.content;
    else fs::remove(StoreFile("GameMain/a.txt"));
    int updateCount = -1;
    updater_.CheckResources([&](int, int, int count, std::int64_t, std::int64_t) { updateCount = count; });
    Pump(1);
    EXPECT_EQ(updateCount, 1) << c.what;
    EXPECT_EQ(updater_.ReadyPathOf("GameMain/a.txt"), "") << c.what;
    // Puts the good file back, so the next case starts from an intact store.
    ASSERT_EQ(UpdateGroup(), true);
  }
}

TEST_F(ResourceUpdaterTest, AnUnknownGroupOrAMissingDownloaderAnswersFalse) {
  TestPackage package;
  package.Add("GameMain/a.txt", "alpha");
  ASSERT_TRUE(InstallList(package.Publish(server_, 1)));
  EXPECT_EQ(updater_.GetResourceGroup("1"), nullptr);
  EXPECT_EQ(UpdateGroup("1"), false);
  // The resource of group "0" has not been fetched yet, so this update really needs a downloader
  // and cannot succeed without one.
  updater_.SetDownloader(nullptr);
  EXPECT_EQ(UpdateGroup("0"), false);
}

}  // namespace
}  // namespace Corvel::Platform::Framework
