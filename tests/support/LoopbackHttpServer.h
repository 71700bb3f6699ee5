// LoopbackHttpServer: a small HTTP/1.1 responder on 127.0.0.1 for network tests. It records
// every request (method, path, raw and decoded query in order, headers in order, body) and
// answers from a script: per path or by default, a status with a body, a body that is cut off
// by closing the connection, a delay, or a range answer for resumed downloads. One connection
// per request ("Connection: close"); each is served on its own thread.
#pragma once
#include <atomic>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace Corvel::Testing {

class LoopbackHttpServer {
 public:
  using Pairs = std::vector<std::pair<std::string, std::string>>;

  struct Request {
    std::string method;
    std::string path;      // as sent, without the query
    std::string rawQuery;  // as sent, still escaped
    Pairs query;           // decoded, in order
    Pairs headers;         // in arrival order
    std::string body;
    std::string Header(const std::string& name) const;  // any case; empty when absent
  };

  struct Reply {
    int status = 200;
    std::string body;
    std::string contentType = "application/json";
    Pairs headers{};
    bool dropMidBody = false;  // announce the whole length, send half, close
    bool honourRange = false;  // "Range: bytes=N-" gets 206 and the rest of the body
    int delayMilliseconds = 0; // before answering (cut short when the server stops)

    static Reply Json(std::string body) { return Status(200, std::move(body)); }
    static Reply Status(int status, std::string body = {}) {
      Reply reply;
      reply.status = status;
      reply.body = std::move(body);
      return reply;
    }
    static Reply Text(std::string body) {
      Reply reply = Status(200, std::move(body));
      reply.contentType = "text/plain";
      return reply;
    }
  };

  LoopbackHttpServer();
  ~LoopbackHttpServer();
  LoopbackHttpServer(const LoopbackHttpServer&) = delete;
  LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

  int port() const { return port_; }
  // "http://127.0.0.1:<port>" + path.
  std::string Url(const std::string& path) const;
  // An address on a port nothing listens on: connecting is refused.
  static std::string RefusedUrl(const std::string& path = "/");

  void SetReply(const std::string& path, Reply reply);
  void SetDefaultReply(Reply reply);

  std::vector<Request> Requests() const;
  int RequestCount() const;

 private:
  void AcceptLoop();
  void Serve(int socket);
  Reply ReplyFor(const std::string& path) const;

  int listenSocket_ = -1;
  int port_ = 0;
  std::atomic<bool> stopping_{false};
  std::thread acceptThread_;
  mutable std::mutex mutex_;
  std::condition_variable stopped_;
  std::vector<std::thread> connections_;
  std::vector<Request> requests_;
  std::map<std::string, Reply> replies_;
  Reply defaultReply_ = Reply::Json("{}");
};

}  // namespace Corvel::Testing
