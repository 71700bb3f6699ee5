#include "platform/framework/DownloadComponent.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/framework/DownloadFailureEventArgs.h"
#include "platform/framework/DownloadStartEventArgs.h"
#include "platform/framework/DownloadSuccessEventArgs.h"
#include "platform/framework/DownloadUpdateEventArgs.h"
#include "tests/platform/framework/FrameworkTestRig.h"
#include "tests/platform/net/NetTestSupport.h"
#include "tests/support/LoopbackHttpServer.h"

namespace Corvel::Platform::Framework {
namespace {

using Corvel::Testing::LoopbackHttpServer;
using Net::Testing::TickUntil;
using Reply = LoopbackHttpServer::Reply;

struct Seen {
  std::string kind;
  int serialId;
  std::int64_t length;
  std::string error;
};

class DownloadComponentTest : public ::testing::Test {
 protected:
  DownloadComponentTest() {
    download = rig.Add<DownloadComponent>();
    Listen<DownloadStartEventArgs>("start");
    Listen<DownloadUpdateEventArgs>("update");
    Listen<DownloadSuccessEventArgs>("success");
    rig.events->Subscribe(DownloadFailureEventArgs::EventId(), EventHandler(&keys[3], [this](const void*, GameEventArgs& e) {
      auto& f = static_cast<DownloadFailureEventArgs&>(e);
      seen.push_back({"failure", f.serialId, 0, f.errorMessage});
    }));
  }
  template <typename E>
  void Listen(const char* kind) {
    rig.events->Subscribe(E::EventId(), EventHandler(&keys[seenKinds++], [this, kind](const void*, GameEventArgs& e) {
      auto& d = static_cast<E&>(e);
      seen.push_back({kind, d.serialId, d.currentLength, ""});
    }));
  }
  bool Ended() const {
    for (const auto& s : seen)
      if (s.kind == "success" || s.kind == "failure") return true;
    return false;
  }
  std::string Read(const std::string& path) const {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  Testing::FrameworkTestRig rig;
  LoopbackHttpServer server;
  DownloadComponent* download = nullptr;
  std::vector<Seen> seen;
  int keys[4] = {};
  int seenKinds = 0;
};

TEST_F(DownloadComponentTest, DownloadReportsStartProgressAndSuccessAndWritesTheFile) {
  std::string content(300000, 'q');
  server.SetReply("/pack.dat", Reply::Text(content));
  std::string path = (rig.dir().path() / "cache" / "pack.dat.tmp").string();
  int id = download->AddDownload(path, server.Url("/pack.dat"));
  ASSERT_TRUE(TickUntil(rig.engine(), [&] { return Ended(); }));
  ASSERT_GE(seen.size(), 2u);
  EXPECT_EQ(seen.front().kind, "start");
  EXPECT_EQ(seen.back().kind, "success");
  EXPECT_EQ(seen.back().serialId, id);
  EXPECT_EQ(seen.back().length, 300000);
  for (const auto& s : seen) {
    if (s.kind == "update") {
      EXPECT_EQ(s.serialId, id);
    }
  }
  EXPECT_EQ(Read(path), content);
}

TEST_F(DownloadComponentTest, AFailedDownloadReportsTheErrorAndLeavesNoFile) {
  server.SetReply("/missing", Reply::Status(404));
  std::string path = (rig.dir().path() / "missing.dat").string();
  download->AddDownload(path, server.Url("/missing"));
  ASSERT_TRUE(TickUntil(rig.engine(), [&] { return Ended(); }));
  EXPECT_EQ(seen.back().kind, "failure");
  EXPECT_NE(seen.back().error.find("404"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
}  // namespace Corvel::Platform::Framework
