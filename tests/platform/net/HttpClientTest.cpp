#include "platform/net/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "platform/net/CurlTransfer.h"
#include "platform/services/MainThreadDispatcher.h"
#include "tests/platform/net/NetTestSupport.h"
#include "tests/support/LoopbackHttpServer.h"

namespace Corvel::Platform::Net {
namespace {

using Corvel::Testing::LoopbackHttpServer;
using Testing::NetTempDir;
using Testing::TickUntil;
using Reply = LoopbackHttpServer::Reply;

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class HttpClientTest : public ::testing::Test {
 protected:
  // Sends one request and waits, frame by frame, for its completion.
  HttpResponse Run(HttpRequest request) {
    std::optional<HttpResponse> answer;
    client.Send(std::move(request), [&](const HttpResponse& response) { answer = response; });
    EXPECT_TRUE(TickUntil(engine, [&] { return answer.has_value(); }));
    return answer.value_or(HttpResponse{});
  }

  Engine engine;
  LoopbackHttpServer server;
  HttpClient client;
  NetTempDir dir;
};

TEST_F(HttpClientTest, GetSendsPathQueryAndHeadersAndReturnsTheBody) {
  server.SetReply("/items", Reply::Json(R"({"a":1})"));
  HttpRequest request = HttpRequest::Get(server.Url("/items?x=1&y=%26"));
  request.headers = {{"X-Test", "yes"}, {"Accept", "application/json"}};
  HttpResponse response = Run(request);

  EXPECT_EQ(response.result, HttpResult::Success) << response.error;
  EXPECT_EQ(response.statusCode, 200);
  EXPECT_EQ(response.body, R"({"a":1})");
  EXPECT_EQ(response.Header("content-type"), "application/json");
  ASSERT_EQ(server.RequestCount(), 1);
  auto seen = server.Requests()[0];
  EXPECT_EQ(seen.method, "GET");
  EXPECT_EQ(seen.path, "/items");
  EXPECT_EQ(seen.rawQuery, "x=1&y=%26");
  EXPECT_EQ(seen.Header("X-Test"), "yes");
  EXPECT_EQ(seen.Header("Accept"), "application/json");
}

TEST_F(HttpClientTest, PostSendsTheBodyByteForByte) {
  std::string body = std::string(R"({"k":"v","n":[1,2]})") + std::string(3000, 'x');  // past curl's small-body path
  HttpResponse response = Run(HttpRequest::Post(server.Url("/post"), body, "application/json"));
  EXPECT_TRUE(response.ok()) << response.error;
  auto seen = server.Requests().at(0);
  EXPECT_EQ(seen.method, "POST");
  EXPECT_EQ(seen.body, body);
  EXPECT_EQ(seen.Header("Content-Type"), "application/json");
  EXPECT_EQ(seen.Header("Expect"), "");
}

struct ReplyCase {
  const char* name;
  Reply reply;
  bool refused;
  HttpResult result;
  long status;
  std::string body;
};

TEST_F(HttpClientTest, EachKindOfAnswerEndsAsItShould) {
  Reply dropped = Reply::Json(std::string(4000, 'd'));
  dropped.dropMidBody = true;
  const ReplyCase cases[] = {
      {"success", Reply::Json(R"({"ok":true})"), false, HttpResult::Success, 200, R"({"ok":true})"},
      {"not json", Reply::Text("<html>nope</html>"), false, HttpResult::Success, 200, "<html>nope</html>"},
      {"error code", Reply::Status(404, "missing"), false, HttpResult::ProtocolError, 404, "missing"},
      {"server error", Reply::Status(500, "boom"), false, HttpResult::ProtocolError, 500, "boom"},
      {"dropped mid-body", dropped, false, HttpResult::ConnectionError, 200, ""},
      {"refused", Reply{}, true, HttpResult::ConnectionError, 0, ""},
  };
  for (const auto& c : cases) {
    server.SetReply("/case", c.reply);
    HttpResponse response = Run(HttpRequest::Get(c.refused ? LoopbackHttpServer::RefusedUrl("/case") : server.Url("/case")));
    EXPECT_EQ(response.result, c.result) << c.name << ": " << response.error;
    EXPECT_EQ(response.statusCode, c.status) << c.name;
    if (c.result != HttpResult::ConnectionError) {
      EXPECT_EQ(response.body, c.body) << c.name;
    }
    EXPECT_EQ(response.error.empty(), c.result == HttpResult::Success) << c.name;
  }
}

TEST_F(HttpClientTest, ErrorTextsNeverQuoteTheQuery) {
  HttpResponse refused = Run(HttpRequest::Get(LoopbackHttpServer::RefusedUrl("/x?secret=MARKER-7f3a")));
  EXPECT_EQ(refused.result, HttpResult::ConnectionError);
  EXPECT_EQ(refused.error.find("MARKER-7f3a"), std::string::npos) << refused.error;
  HttpResponse bad = Run(HttpRequest::Get("http://[::1/x?secret=MARKER-7f3a"));
  EXPECT_EQ(bad.result, HttpResult::ConnectionError);
  EXPECT_EQ(bad.error.find("MARKER-7f3a"), std::string::npos) << bad.error;
}

// A TLS server on loopback whose certificate nobody vouches for (openssl's own test server).
class UntrustedTlsServer {
 public:
  explicit UntrustedTlsServer(const NetTempDir& dir) {
    if (!std::filesystem::exists("/usr/bin/openssl")) return;
    std::string key = dir.File("key.pem"), cert = dir.File("cert.pem");
    std::string make = "/usr/bin/openssl req -x509 -newkey rsa:2048 -nodes -subj /CN=127.0.0.1 -days 1 -keyout " + key +
                       " -out " + cert + " >/dev/null 2>&1";
    if (std::system(make.c_str()) != 0) return;
    std::string url = LoopbackHttpServer::RefusedUrl("/");
    port_ = std::stoi(url.substr(url.rfind(':') + 1));
    pid_ = ::fork();
    if (pid_ == 0) {
      std::string accept = std::to_string(port_);
      ::execl("/usr/bin/openssl", "openssl", "s_server", "-accept", accept.c_str(), "-cert", cert.c_str(), "-key",
              key.c_str(), "-www", "-quiet", static_cast<char*>(nullptr));
      ::_exit(127);
    }
    for (int attempt = 0; attempt < 200 && !ready_; ++attempt) {
      int probe = ::socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in address{};
      address.sin_family = AF_INET;
      address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      address.sin_port = htons(static_cast<uint16_t>(port_));
      ready_ = ::connect(probe, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      ::close(probe);
      if (!ready_) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ~UntrustedTlsServer() {
    if (pid_ > 0) {
      ::kill(pid_, SIGTERM);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  bool ready() const { return ready_; }
  std::string Url() const { return "https://127.0.0.1:" + std::to_string(port_) + "/"; }

 private:
  int port_ = 0;
  pid_t pid_ = -1;
  bool ready_ = false;
};

TEST_F(HttpClientTest, AnUntrustedCertificateIsRefused) {
  UntrustedTlsServer tls(dir);
  if (!tls.ready()) GTEST_SKIP() << "no openssl test server here";
  HttpResponse response = Run(HttpRequest::Get(tls.Url()));
  EXPECT_EQ(response.result, HttpResult::ConnectionError);
  EXPECT_NE(response.error.find("certificate"), std::string::npos) << response.error;
  EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpClientTest, OnlyWebAddressesAreFetched) {
  std::string target = dir.File("local.txt");
  std::ofstream(target) << "local";
  HttpResponse response = Run(HttpRequest::Get("file://" + target));
  EXPECT_EQ(response.result, HttpResult::ConnectionError);
  EXPECT_TRUE(response.body.empty());
}

TEST_F(HttpClientTest, CompletionRunsLaterOnTheMainThreadDuringAFrame) {
  std::thread::id mainThread = std::this_thread::get_id();
  MainThreadDispatcher::Instance().Clear();  // only this request's completion will be waiting
  bool done = false;
  std::thread::id ranOn;
  client.Send(HttpRequest::Get(server.Url("/")), [&](const HttpResponse&) {
    done = true;
    ranOn = std::this_thread::get_id();
  });
  EXPECT_FALSE(done);  // never inside Send
  EXPECT_EQ(client.pendingCount(), 1);
  // Without frames nothing is delivered, however long the answer has been waiting.
  while (MainThreadDispatcher::Instance().PendingCount() == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_FALSE(done);
  engine.Tick();
  EXPECT_TRUE(done);
  EXPECT_EQ(ranOn, mainThread);
  EXPECT_EQ(client.pendingCount(), 0);
}

TEST_F(HttpClientTest, ManyRequestsAllCompleteOnce) {
  int completions = 0;
  for (int i = 0; i < 12; ++i) client.Send(HttpRequest::Get(server.Url("/n")), [&](const HttpResponse& r) { completions += r.ok(); });
  EXPECT_TRUE(TickUntil(engine, [&] { return client.pendingCount() == 0; }));
  EXPECT_EQ(completions, 12);
  EXPECT_EQ(server.RequestCount(), 12);
}

TEST_F(HttpClientTest, CancelEndsASlowRequestAsCancelled) {
  Reply slow = Reply::Json("{}");
  slow.delayMilliseconds = 10000;
  server.SetReply("/slow", slow);
  std::optional<HttpResponse> answer;
  int id = client.Send(HttpRequest::Get(server.Url("/slow")), [&](const HttpResponse& r) { answer = r; });
  ASSERT_TRUE(TickUntil(engine, [&] { return server.RequestCount() == 1; }));
  EXPECT_TRUE(client.Cancel(id));
  EXPECT_FALSE(answer.has_value());
  ASSERT_TRUE(TickUntil(engine, [&] { return answer.has_value(); }));
  EXPECT_EQ(answer->result, HttpResult::Cancelled);
  EXPECT_FALSE(client.Cancel(id));
}

TEST_F(HttpClientTest, TimeoutIsAConnectionError) {
  Reply slow = Reply::Json("{}");
  slow.delayMilliseconds = 10000;
  server.SetReply("/slow", slow);
  HttpRequest request = HttpRequest::Get(server.Url("/slow"));
  request.timeoutSeconds = 0.2;
  HttpResponse response = Run(request);
  EXPECT_EQ(response.result, HttpResult::ConnectionError);
  EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpClientTest, ADestroyedClientCallsNothingBack) {
  Reply slow = Reply::Json("{}");
  slow.delayMilliseconds = 10000;
  server.SetReply("/slow", slow);
  bool called = false;
  {
    HttpClient shortLived;
    shortLived.Send(HttpRequest::Get(server.Url("/slow")), [&](const HttpResponse&) { called = true; });
    shortLived.Send(HttpRequest::Get(server.Url("/")), [&](const HttpResponse&) { called = true; });
    ASSERT_TRUE(TickUntil(engine, [&] { return server.RequestCount() >= 1; }));
  }
  engine.RunFrames(3);
  EXPECT_FALSE(called);
}

TEST_F(HttpClientTest, DownloadGoesThroughATemporaryNameIntoPlace) {
  std::string content(100000, 'z');
  server.SetReply("/file.bin", Reply::Text(content));
  std::string target = dir.File("sub/file.bin");
  std::vector<std::int64_t> progress;
  std::optional<HttpResponse> answer;
  client.Send(HttpRequest::Download(server.Url("/file.bin"), target), [&](const HttpResponse& r) { answer = r; },
              [&](std::int64_t received, std::int64_t) { progress.push_back(received); });
  ASSERT_TRUE(TickUntil(engine, [&] { return answer.has_value(); }));
  EXPECT_TRUE(answer->ok()) << answer->error;
  EXPECT_EQ(answer->filePath, target);
  EXPECT_EQ(answer->bytesReceived, 100000);
  EXPECT_TRUE(answer->body.empty());
  EXPECT_EQ(ReadFile(target), content);
  EXPECT_FALSE(std::filesystem::exists(target + CurlTransfer::kPartialSuffix));
  for (size_t i = 1; i < progress.size(); ++i) EXPECT_GE(progress[i], progress[i - 1]);
}

TEST_F(HttpClientTest, FailedDownloadLeavesNoFileAndKeepsAnOldOne) {
  server.SetReply("/gone", Reply::Status(404, "not here"));
  std::string target = dir.File("kept.bin");
  std::ofstream(target) << "old";
  HttpResponse response = Run(HttpRequest::Download(server.Url("/gone"), target));
  EXPECT_EQ(response.result, HttpResult::ProtocolError);
  EXPECT_EQ(response.body, "not here");
  EXPECT_EQ(ReadFile(target), "old");
  EXPECT_FALSE(std::filesystem::exists(target + CurlTransfer::kPartialSuffix));
}

TEST_F(HttpClientTest, ADroppedDownloadResumesWhereTheServerAllowsRanges) {
  std::string content;
  for (int i = 0; i < 20000; ++i) content += static_cast<char>('a' + i % 26);
  Reply cut = Reply::Text(content);
  cut.dropMidBody = true;
  server.SetReply("/big", cut);
  std::string target = dir.File("big.bin");
  HttpResponse first = Run(HttpRequest::Download(server.Url("/big"), target));
  EXPECT_EQ(first.result, HttpResult::ConnectionError);
  EXPECT_FALSE(std::filesystem::exists(target));
  auto kept = std::filesystem::file_size(target + CurlTransfer::kPartialSuffix);
  EXPECT_EQ(kept, content.size() / 2);

  Reply ranged = Reply::Text(content);
  ranged.honourRange = true;
  server.SetReply("/big", ranged);
  HttpResponse second = Run(HttpRequest::Download(server.Url("/big"), target));
  EXPECT_TRUE(second.ok()) << second.error;
  EXPECT_EQ(second.resumedFrom, static_cast<std::int64_t>(kept));
  EXPECT_EQ(server.Requests().back().Header("Range"), "bytes=" + std::to_string(kept) + "-");
  EXPECT_EQ(ReadFile(target), content);
}

TEST_F(HttpClientTest, AServerThatIgnoresTheRangeGetsTheFileStartedOver) {
  std::string target = dir.File("whole.bin");
  std::ofstream(target + CurlTransfer::kPartialSuffix) << "STALE-PART";
  server.SetReply("/whole", Reply::Text("fresh content"));
  HttpResponse response = Run(HttpRequest::Download(server.Url("/whole"), target));
  EXPECT_TRUE(response.ok()) << response.error;
  EXPECT_EQ(response.resumedFrom, 0);
  EXPECT_EQ(ReadFile(target), "fresh content");
}

TEST_F(HttpClientTest, ACompletePartialFileThatTheServerRefusesStartsOver) {
  std::string target = dir.File("done.bin");
  std::ofstream(target + CurlTransfer::kPartialSuffix) << "12345678901234567890";
  Reply ranged = Reply::Text("short");
  ranged.honourRange = true;
  server.SetReply("/done", ranged);
  HttpResponse response = Run(HttpRequest::Download(server.Url("/done"), target));
  EXPECT_TRUE(response.ok()) << response.error;
  EXPECT_EQ(ReadFile(target), "short");
}

}  // namespace
}  // namespace Corvel::Platform::Net
