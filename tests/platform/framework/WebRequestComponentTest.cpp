#include "platform/framework/WebRequestComponent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/framework/WebRequestFailureEventArgs.h"
#include "platform/framework/WebRequestStartEventArgs.h"
#include "platform/framework/WebRequestSuccessEventArgs.h"
#include "tests/platform/framework/FrameworkTestRig.h"
#include "tests/platform/net/NetTestSupport.h"
#include "tests/support/LoopbackHttpServer.h"

namespace Corvel::Platform::Framework {
namespace {

using Corvel::Testing::LoopbackHttpServer;
using Net::Testing::TickUntil;
using Reply = LoopbackHttpServer::Reply;

// What the three events carried, in delivery order.
struct Seen {
  std::string kind;
  int serialId;
  std::string uri;
  std::string payload;  // bytes or error message
  UserData userData;
};

class WebRequestComponentTest : public ::testing::Test {
 protected:
  WebRequestComponentTest() {
    web = rig.Add<WebRequestComponent>();
    rig.events->Subscribe(WebRequestStartEventArgs::EventId(), EventHandler(this, [this](const void*, GameEventArgs& e) {
      auto& s = static_cast<WebRequestStartEventArgs&>(e);
      seen.push_back({"start", s.serialId, s.webRequestUri, "", s.userData});
    }));
    rig.events->Subscribe(WebRequestSuccessEventArgs::EventId(), EventHandler(&seen, [this](const void*, GameEventArgs& e) {
      auto& s = static_cast<WebRequestSuccessEventArgs&>(e);
      seen.push_back({"success", s.serialId, s.webRequestUri, std::string(s.bytes.begin(), s.bytes.end()), s.userData});
    }));
    rig.events->Subscribe(WebRequestFailureEventArgs::EventId(), EventHandler(web, [this](const void*, GameEventArgs& e) {
      auto& f = static_cast<WebRequestFailureEventArgs&>(e);
      seen.push_back({"failure", f.serialId, f.webRequestUri, f.errorMessage, f.userData});
    }));
  }
  bool Finished(int count) {
    int ends = 0;
    for (const auto& s : seen) ends += s.kind != "start";
    return ends >= count;
  }

  Testing::FrameworkTestRig rig;
  LoopbackHttpServer server;
  WebRequestComponent* web = nullptr;
  std::vector<Seen> seen;
};

TEST_F(WebRequestComponentTest, GetFiresStartThenSuccessWithTheBytesAndUserData) {
  server.SetReply("/v", Reply::Json(R"({"v":2})"));
  int tag = 7;
  int id = web->AddWebRequest(server.Url("/v"), &tag);
  EXPECT_TRUE(seen.empty());  // events wait for the dispatch
  ASSERT_TRUE(TickUntil(rig.engine(), [&] { return Finished(1); }));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].kind, "start");
  EXPECT_EQ(seen[1].kind, "success");
  EXPECT_EQ(seen[1].serialId, id);
  EXPECT_EQ(seen[1].uri, server.Url("/v"));
  EXPECT_EQ(seen[1].payload, R"({"v":2})");
  EXPECT_TRUE(UserDataIs(seen[1].userData, &tag));
}

TEST_F(WebRequestComponentTest, PostSendsTheBytesAndFailuresCarryTheError) {
  server.SetReply("/p", Reply::Status(500, "down"));
  std::vector<std::uint8_t> bytes = {'a', 0, 'b'};
  int id = web->AddWebRequest(server.Url("/p"), bytes);
  web->AddWebRequest(LoopbackHttpServer::RefusedUrl("/q"));
  ASSERT_TRUE(TickUntil(rig.engine(), [&] { return Finished(2); }));
  auto request = server.Requests().at(0);
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.body, std::string("a\0b", 3));
  int failures = 0;
  for (const auto& s : seen)
    if (s.kind == "failure") {
      ++failures;
      EXPECT_FALSE(s.payload.empty());
      if (s.serialId == id) {
        EXPECT_NE(s.payload.find("500"), std::string::npos);
      }
    }
  EXPECT_EQ(failures, 2);
}

TEST_F(WebRequestComponentTest, ARemovedRequestFiresNothingMore) {
  Reply slow = Reply::Json("{}");
  slow.delayMilliseconds = 10000;
  server.SetReply("/slow", slow);
  int id = web->AddWebRequest(server.Url("/slow"));
  ASSERT_TRUE(TickUntil(rig.engine(), [&] { return server.RequestCount() == 1; }));
  EXPECT_TRUE(web->RemoveWebRequest(id));
  ASSERT_TRUE(TickUntil(rig.engine(), [&] { return web->waitingTaskCount() == 0; }));
  rig.RunFrames(5);
  web->AddWebRequest(server.Url("/after"));
  ASSERT_TRUE(TickUntil(rig.engine(), [&] { return Finished(1); }));
  for (const auto& s : seen) EXPECT_FALSE(s.kind != "start" && s.serialId == id) << s.kind;
}

}  // namespace
}  // namespace Corvel::Platform::Framework
