/*
 * Runs NetUtility against a real HTTP server on the local machine, so the tests see the exact
 * request that arrives and what the answer leaves in the log and in the stored login data. The
 * settings are filled before the component is created, because it takes its addresses from them
 * when it wakes. A test sets the server's reply, makes a request and ticks the engine until none
 * is pending; before that there is nothing to check. Settings, current clock and login data are
 * shared by the whole process, so the fixture resets them around each test.
 */
#include "services/reporting/NetUtility.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/engine/Engine.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "services/sdk/SDKSettings.h"
#include "tests/platform/net/NetTestSupport.h"
#include "tests/support/LoopbackHttpServer.h"

namespace Corvel {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using Platform::Net::Testing::TickUntil;
using Testing::LoopbackHttpServer;
using Reply = LoopbackHttpServer::Reply;

// Markers that must never reach a log line.
const std::string kSecret = "5ec7e75ec7e75ec7e75ec7e75ec7e75ec7e70a0b";
// This marker comes in with the server's answers, while kSecret goes out in the query. Together
// they cover both ways into the log.
const std::string kSessionKey = "SESSION-KEY-MARKER-91c2";
const std::string kAppId = "tt01234567890abcdef0";
const char* kOpenIdPath = "/mgplatform/api/apps/jscode2session";
const char* kConversionPath = "/api/v2/conversion";

class NetUtilityTest : public ::testing::Test {
 protected:
  // The clock is fixed so that the timestamp in a report is a known number. Clock and settings
  // have to be in place before AddComponent, which wakes the component.
  NetUtilityTest() : clock(Platform::DateTime::FromUnixSeconds(1700000123)) {
    Platform::Clock::SetCurrent(&clock);
    settings().Clear();
    settings().SetConversionUrl(server.Url(kConversionPath));
    settings().SetOpenIdUrl(server.Url(kOpenIdPath));
    settings().SetAppId(kAppId);
    settings().SetAppSecret(kSecret);
    net = engine.world().CreateGameObject("Net")->AddComponent<NetUtility>();
    NetUtility::openIdMsgData = {};
  }
  ~NetUtilityTest() override {
    settings().Clear();
    // The clock is a member of this fixture, so the global pointer to it must be dropped before
    // the member is destroyed.
    Platform::Clock::SetCurrent(nullptr);
    NetUtility::openIdMsgData = {};
  }
  static VantorSDKNS::SDKSettings& settings() { return VantorSDKNS::SDKSettings::Instance(); }
  // A failed ASSERT here leaves only this helper; the calling test goes on and its own checks run
  // as well.
  void WaitForAnswers() {
    ASSERT_TRUE(TickUntil(engine, [&] { return net->pendingRequests() == 0; }));
  }
  // Looks through the lines captured since the last ClearLines, at every level. In a loop that
  // clears the log it has to be called in each round.
  void ExpectNoSecretsLogged() {
    for (const auto& line : log.Lines()) {
      EXPECT_EQ(line.message.find(kSecret), std::string::npos) << line.message;
      EXPECT_EQ(line.message.find(kSessionKey), std::string::npos) << line.message;
    }
  }

  // Declared first, so it is constructed before the engine and server and destroyed after them.
  LogCapture log;
  Platform::ManualClock clock;
  Platform::Engine engine;
  LoopbackHttpServer server;
  NetUtility* net = nullptr;
};

TEST_F(NetUtilityTest, FirstToWakeIsTheInstanceAndSettingsGiveTheAddresses) {
  EXPECT_EQ(NetUtility::instance, net);
  // The later component neither takes over the instance nor is destroyed for being second.
  auto* second = engine.world().CreateGameObject("Net2")->AddComponent<NetUtility>();
  EXPECT_EQ(NetUtility::instance, net);
  EXPECT_FALSE(second->gameObject().IsDestroyed());
  EXPECT_EQ(net->ClickidURL, server.Url(kConversionPath));
  EXPECT_EQ(net->ServerURL, server.Url(kOpenIdPath));
}

TEST_F(NetUtilityTest, ConversionReportPostsTheRecordInFieldOrder) {
  server.SetReply(kConversionPath, Reply::Json(R"({"code":0,"message":"success"})"));
  // Holds a quote, characters with a meaning in URLs and a two-byte UTF-8 letter. In the JSON body
  // only the quote may be escaped.
  std::string clickId = "B.clk\"id&x=1/\xC3\xA9";
  net->OceanEnginePostCallBack(clickId);
  WaitForAnswers();

  // Compared as text, because a parsed comparison would not notice a changed field order. The
  // literal is in pieces since a raw string does not turn \xC3 into a byte.
  std::string expected = R"({"event_type":"active","context":{"ad":{"callback":"B.clk\"id&x=1/)"
                         "\xC3\xA9"
                         R"("}},"timestamp":1700000123})";
  ASSERT_EQ(server.RequestCount(), 1);
  auto request = server.Requests()[0];
  EXPECT_EQ(request.method, "POST");
  EXPECT_EQ(request.path, kConversionPath);
  EXPECT_EQ(request.Header("Content-Type"), "application/json");
  EXPECT_EQ(request.body, expected);
  auto body = Platform::Json::parse(request.body);
  EXPECT_EQ(body["context"]["ad"]["callback"], clickId);
  EXPECT_TRUE(log.Contains(LogLevel::Info, expected));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Code:0  Msg:success"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// When refused is set the request goes to an address that accepts no connection, so reply plays no
// part. The line only has to be contained in the log, not equal a whole entry.
struct AnswerCase {
  const char* name;
  Reply reply;
  bool refused;
  LogLevel level;
  std::string line;
};

// Announces a full body but cuts the connection partway, so the client must treat it as a failed
// request and not as a short answer.
Reply Dropped(std::string body) {
  Reply reply = Reply::Json(std::move(body));
  reply.dropMidBody = true;
  return reply;
}

TEST_F(NetUtilityTest, ConversionAnswersAreLoggedByKind) {
  // The 403 answer carries valid JSON with a code, yet the log must name the HTTP status: the body
  // counts only when the request itself succeeded.
  const AnswerCase cases[] = {
      {"code not 0", Reply::Json(R"({"code":40001,"message":"bad click"})"), false, LogLevel::Error, "Code:40001  Msg:bad click"},
      {"error code", Reply::Status(403, R"({"code":1})"), false, LogLevel::Error, "发起网络请求失败： -HTTP error 403"},
      {"server error", Reply::Status(500), false, LogLevel::Error, "发起网络请求失败： -HTTP error 500"},
      {"refused", Reply{}, true, LogLevel::Error, "发起网络请求失败： -"},
      {"dropped", Dropped(std::string(2000, ' ') + "{}"), false, LogLevel::Error, "发起网络请求失败： -"},
      {"not json", Reply::Text("<html>busy</html>"), false, LogLevel::Error, "NetUtility: the answer is not JSON"},
  };
  for (const auto& c : cases) {
    log.ClearLines();
    server.SetReply(kConversionPath, c.reply);
    // Set in both directions each round, or the refused address would stay in force for the cases
    // after it.
    net->ClickidURL = c.refused ? LoopbackHttpServer::RefusedUrl(kConversionPath) : server.Url(kConversionPath);
    net->OceanEnginePostCallBack("click-1");
    WaitForAnswers();
    EXPECT_TRUE(log.Contains(c.level, c.line)) << c.name;
    EXPECT_FALSE(log.Contains(LogLevel::Info, "Code:")) << c.name;
  }
}

TEST_F(NetUtilityTest, OpenIdQueryKeepsFourPairsInOrderWithTheirEscaping) {
  server.SetReply(kOpenIdPath, Reply::Json(R"({"error":0,"session_key":")" + kSessionKey +
                                           R"(","openid":"OID-1","anonymous_openid":"AN-1","unionid":"UID-1"})"));
  net->GetOpenIdDatas("a&b=c d", "x/y?z%");
  WaitForAnswers();

  ASSERT_EQ(server.RequestCount(), 1);
  auto request = server.Requests()[0];
  EXPECT_EQ(request.method, "GET");
  EXPECT_EQ(request.path, kOpenIdPath);
  // The raw query shows the order and the escaping, with a space as %20 and not as a plus sign.
  // The decoded pairs below show that the server gets the original values back, so an & inside the
  // code does not start a new pair.
  EXPECT_EQ(request.rawQuery, "appid=" + kAppId + "&secret=" + kSecret + "&code=a%26b%3Dc%20d&anonymousCode=x%2Fy%3Fz%25");
  LoopbackHttpServer::Pairs expected = {{"appid", kAppId}, {"secret", kSecret}, {"code", "a&b=c d"}, {"anonymousCode", "x/y?z%"}};
  EXPECT_EQ(request.query, expected);

  EXPECT_EQ(NetUtility::openIdMsgData.session_key, kSessionKey);
  EXPECT_EQ(NetUtility::openIdMsgData.openid, "OID-1");
  EXPECT_EQ(NetUtility::openIdMsgData.unionid, "UID-1");
  EXPECT_TRUE(log.Contains(LogLevel::Info, "successResponse: error:0 openid:OID-1 unionid:UID-1"));
  // The logged address goes straight from appid to code: the secret pair is left out of the log,
  // though it was sent.
  EXPECT_TRUE(log.Contains(LogLevel::Info, server.Url(kOpenIdPath) + "?appid=" + kAppId + "&code=a%26b%3Dc%20d&anonymousCode="));
  ExpectNoSecretsLogged();
}

TEST_F(NetUtilityTest, OpenIdAnswersThatAreNotASuccessLeaveTheStoredDataAlone) {
  // Known old values make it visible if a failed answer overwrites or empties them.
  NetUtility::openIdMsgData = {"old-key", "old-openid", "old-union"};
  // Several of these failing answers carry the session key, in an error body, a cut-off body or
  // plain text, so that reporting the failure can not quietly print it.
  const AnswerCase cases[] = {
      {"errmsg", Reply::Json(R"({"errcode":40029,"errmsg":"invalid code","error":2,"message":"bad"})"), false,
       LogLevel::Error, "faillResponse: error:2  errcode:40029 errmsg:invalid code message:bad"},
      {"error code", Reply::Status(400, R"({"errmsg":"x","session_key":")" + kSessionKey + "\"}"), false,
       LogLevel::Error, "发起网络请求失败： -HTTP error 400"},
      {"server error", Reply::Status(502), false, LogLevel::Error, "发起网络请求失败： -HTTP error 502"},
      {"refused", Reply{}, true, LogLevel::Error, "发起网络请求失败： -"},
      {"dropped", Dropped(R"({"session_key":")" + kSessionKey + R"(","openid":"cut-short-openid-value"})"), false,
       LogLevel::Error, "发起网络请求失败： -"},
      {"not json", Reply::Text("session_key=" + kSessionKey), false, LogLevel::Error, "NetUtility: the answer is not JSON"},
  };
  for (const auto& c : cases) {
    log.ClearLines();
    server.SetReply(kOpenIdPath, c.reply);
    net->ServerURL = c.refused ? LoopbackHttpServer::RefusedUrl(kOpenIdPath) : server.Url(kOpenIdPath);
    net->GetOpenIdDatas("code", "anon");
    WaitForAnswers();
    EXPECT_TRUE(log.Contains(c.level, c.line)) << c.name;
    EXPECT_EQ(NetUtility::openIdMsgData.openid, "old-openid") << c.name;
    EXPECT_EQ(NetUtility::openIdMsgData.session_key, "old-key") << c.name;
    ExpectNoSecretsLogged();
  }
}

TEST_F(NetUtilityTest, AnAnswerWithNeitherOpenIdNorErrmsgIsIgnored) {
  // The error field is 0 but there is no openid, so the answer counts neither as a success nor as
  // a failure: nothing is stored and neither line is logged.
  server.SetReply(kOpenIdPath, Reply::Json(R"({"error":0,"unionid":"u"})"));
  net->GetOpenIdDatas("code", "anon");
  WaitForAnswers();
  EXPECT_TRUE(NetUtility::openIdMsgData.openid.empty());
  EXPECT_FALSE(log.Contains("successResponse"));
  EXPECT_FALSE(log.Contains("faillResponse"));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

TEST_F(NetUtilityTest, PlainGetStoresNothingEvenWithAnOpenId) {
  server.SetReply("/any", Reply::Json(R"({"openid":"OID-2","session_key":")" + kSessionKey + "\"}"));
  // The answer looks like a login, but the call passes false, so the stored data must stay empty
  // whatever the body holds.
  net->Get(server.Url("/any"), false);
  WaitForAnswers();
  EXPECT_EQ(server.RequestCount(), 1);
  EXPECT_TRUE(NetUtility::openIdMsgData.openid.empty());
  ExpectNoSecretsLogged();
}

TEST_F(NetUtilityTest, WithoutTheSecretSettingNothingIsSent) {
  settings().SetAppSecret("");
  // A new component is created after the secret is cleared, so it wakes with the setting already
  // empty. Its address is filled in, which leaves the secret as the only thing lacking.
  auto* fresh = engine.world().CreateGameObject("Fresh")->AddComponent<NetUtility>();
  fresh->ServerURL = server.Url(kOpenIdPath);
  fresh->GetOpenIdDatas("code", "anon");
  // There is no answer to wait for, so a few frames give a wrongly sent request the chance to
  // reach the server before the count is read.
  engine.RunFrames(3);
  EXPECT_EQ(server.RequestCount(), 0);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "CORVEL_SDK_APP_SECRET"));
}

}  // namespace
}  // namespace Corvel
