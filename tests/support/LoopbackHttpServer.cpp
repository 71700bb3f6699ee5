/*
 * Answers HTTP requests on a loopback port from replies that a test sets beforehand. The
 * constructor binds and listens before it starts the accept thread, which then gives each
 * connection a thread running Serve. Serve reads one request, copies its scripted reply, records
 * the request, waits out any delay and sends the answer. One mutex guards the recorded requests,
 * the replies and the list of connection threads, so tests may change replies or read requests
 * while connections run. The destructor sets the stop flag, wakes delayed answers, and joins the
 * accept thread before the connection threads.
 */
#include "tests/support/LoopbackHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <strings.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cctype>
#include <chrono>
#include <stdexcept>

#include "platform/net/UrlEncoding.h"

namespace Corvel::Testing {
namespace {

// Any status can be scripted: one outside this table still gets a reason phrase, so the status
// line keeps its three parts.
const char* ReasonOf(int status) {
  switch (status) {
    case 200: return "OK";
    case 201: return "Created";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    case 503: return "Service Unavailable";
    default: return "Status";
  }
}

bool SendAll(int socket, const std::string& data) {
  size_t sent = 0;
  while (sent < data.size()) {
    // send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a peer that has hung
    // up into an error return; without it SIGPIPE could end the whole test process.
    ssize_t n = ::send(socket, data.data() + sent, data.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return false;
    sent += static_cast<size_t>(n);
  }
  return true;
}

// Reads until the end of the headers and the announced body; false on a closed or idle socket.
bool ReadRequest(int socket, std::string& head, std::string& body) {
  std::string data;
  char buffer[4096];
  size_t headEnd = std::string::npos;
  size_t contentLength = 0;
  for (;;) {
    // The 4 is the length of the blank-line marker. With headEnd 100 and a content length of 20,
    // reading goes on until 124 bytes are there; without a Content-Length header it stops at 104.
    if (headEnd != std::string::npos && data.size() >= headEnd + 4 + contentLength) break;
    pollfd ready{socket, POLLIN, 0};
    if (::poll(&ready, 1, 5000) <= 0) return false;
    ssize_t n = ::recv(socket, buffer, sizeof buffer, 0);
    if (n <= 0) return false;
    data.append(buffer, static_cast<size_t>(n));
    if (headEnd == std::string::npos && (headEnd = data.find("\r\n\r\n")) != std::string::npos) {
      // Only this copy is lowercased, to find the header in any case; head keeps the spelling that
      // was sent. The marker searched for is 17 characters long, and stoul skips the blanks after
      // it.
      std::string lower = data.substr(0, headEnd);
      for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      if (size_t at = lower.find("\r\ncontent-length:"); at != std::string::npos)
        contentLength = std::stoul(lower.substr(at + 17));
    }
  }
  head = data.substr(0, headEnd);
  body = data.substr(headEnd + 4, contentLength);
  return true;
}

}  // namespace

// When a header was sent more than once, the first in arrival order is returned.
std::string LoopbackHttpServer::Request::Header(const std::string& name) const {
  for (const auto& [key, value] : headers)
    if (strcasecmp(key.c_str(), name.c_str()) == 0) return value;
  return {};
}

LoopbackHttpServer::LoopbackHttpServer() {
  listenSocket_ = ::socket(AF_INET, SOCK_STREAM, 0);
  if (listenSocket_ < 0) throw std::runtime_error("loopback server: no socket");
  int yes = 1;
  ::setsockopt(listenSocket_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // Port 0 lets the kernel pick a free port, which getsockname then reports, so several servers
  // can run side by side.
  address.sin_port = 0;
  if (::bind(listenSocket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listenSocket_, 16) != 0)
    throw std::runtime_error("loopback server: can not listen");
  socklen_t length = sizeof address;
  ::getsockname(listenSocket_, reinterpret_cast<sockaddr*>(&address), &length);
  port_ = ntohs(address.sin_port);
  // Started last, because AcceptLoop uses the listening socket at once.
  acceptThread_ = std::thread([this] { AcceptLoop(); });
}

LoopbackHttpServer::~LoopbackHttpServer() {
  {
    // The flag is set under the mutex so that a delayed Serve can not check it, miss the
    // notification and then sleep out its full delay.
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  stopped_.notify_all();
  ::shutdown(listenSocket_, SHUT_RDWR);
  // Once this thread has ended nothing adds to connections_, so the loop below can walk it without
  // the lock. Holding the lock there would deadlock with a Serve that still needs it.
  acceptThread_.join();
  ::close(listenSocket_);
  for (auto& connection : connections_) connection.join();
}

std::string LoopbackHttpServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::string LoopbackHttpServer::RefusedUrl(const std::string& path) {
  // This socket is bound to a port the kernel picks and closed without ever listening.
  int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(probe);
  return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + path;
}

void LoopbackHttpServer::SetReply(const std::string& path, Reply reply) {
  std::lock_guard lock(mutex_);
  replies_[path] = std::move(reply);
}

void LoopbackHttpServer::SetDefaultReply(Reply reply) {
  std::lock_guard lock(mutex_);
  defaultReply_ = std::move(reply);
}

// Returns a copy, so a test can look through it while other connections are still being recorded.
std::vector<LoopbackHttpServer::Request> LoopbackHttpServer::Requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

int LoopbackHttpServer::RequestCount() const {
  std::lock_guard lock(mutex_);
  return static_cast<int>(requests_.size());
}

LoopbackHttpServer::Reply LoopbackHttpServer::ReplyFor(const std::string& path) const {
  std::lock_guard lock(mutex_);
  auto found = replies_.find(path);
  return found != replies_.end() ? found->second : defaultReply_;
}

void LoopbackHttpServer::AcceptLoop() {
  for (;;) {
    int socket = ::accept(listenSocket_, nullptr, nullptr);
    if (socket < 0) return;
    std::lock_guard lock(mutex_);
    // A connection can be accepted just as the destructor sets the flag; it is closed here and
    // gets no thread.
    if (stopping_) {
      ::close(socket);
      return;
    }
    connections_.emplace_back([this, socket] {
      Serve(socket);
      ::close(socket);
    });
  }
}

void LoopbackHttpServer::Serve(int socket) {
  std::string head, body;
  if (!ReadRequest(socket, head, body)) return;
  Request request;
  size_t lineEnd = head.find("\r\n");
  std::string requestLine = head.substr(0, lineEnd);
  size_t firstBlank = requestLine.find(' ');
  size_t secondBlank = requestLine.find(' ', firstBlank + 1);
  request.method = requestLine.substr(0, firstBlank);
  std::string target = requestLine.substr(firstBlank + 1, secondBlank - firstBlank - 1);
  size_t question = target.find('?');
  request.path = target.substr(0, question);
  if (question != std::string::npos) request.rawQuery = target.substr(question + 1);
  request.query = Platform::Net::UrlEncoding::ParseQuery(request.rawQuery);
  // Each round starts at the line break before a header line. ReadRequest cut off the closing
  // blank line, so the last header has no break after it: end becomes npos and the loop stops.
  for (size_t at = lineEnd; at != std::string::npos && at < head.size();) {
    size_t start = at + 2;
    size_t end = head.find("\r\n", start);
    std::string line = head.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (size_t colon = line.find(':'); colon != std::string::npos) {
      size_t valueStart = line.find_first_not_of(' ', colon + 1);
      request.headers.emplace_back(line.substr(0, colon),
                                   valueStart == std::string::npos ? std::string() : line.substr(valueStart));
    }
    at = end;
  }
  request.body = body;
  // Fetched before the lock below, since ReplyFor takes the same non-recursive mutex. It is a
  // copy, so a SetReply during the delay does not change this answer.
  Reply reply = ReplyFor(request.path);
  std::string rangeHeader = request.Header("Range");
  {
    std::unique_lock lock(mutex_);
    // Recorded before the delay, so a test can see the request while its answer is pending.
    // wait_for releases the mutex meanwhile, so other connections go on.
    requests_.push_back(request);
    if (reply.delayMilliseconds > 0)
      stopped_.wait_for(lock, std::chrono::milliseconds(reply.delayMilliseconds), [this] { return stopping_.load(); });
    if (stopping_) return;
  }

  int status = reply.status;
  std::string content = reply.body;
  Pairs extra = reply.headers;
  if (reply.honourRange && status == 200 && rangeHeader.rfind("bytes=", 0) == 0) {
    size_t from = std::stoul(rangeHeader.substr(6));
    if (from >= reply.body.size()) {
      status = 416;
      content.clear();
      extra.emplace_back("Content-Range", "bytes */" + std::to_string(reply.body.size()));
    } else {
      status = 206;
      content = reply.body.substr(from);
      extra.emplace_back("Content-Range", "bytes " + std::to_string(from) + "-" + std::to_string(reply.body.size() - 1) +
                                              "/" + std::to_string(reply.body.size()));
    }
  }
  std::string answer = "HTTP/1.1 " + std::to_string(status) + " " + ReasonOf(status) + "\r\n";
  answer += "Content-Type: " + reply.contentType + "\r\n";
  answer += "Content-Length: " + std::to_string(content.size()) + "\r\n";
  if (reply.honourRange) answer += "Accept-Ranges: bytes\r\n";
  for (const auto& [name, value] : extra) answer += name + ": " + value + "\r\n";
  answer += "Connection: close\r\n\r\n";
  // Content-Length above already counted the full content: a 10-byte body is announced as 10, but
  // only 5 bytes follow when it is to be dropped.
  answer += reply.dropMidBody ? content.substr(0, content.size() / 2) : content;
  SendAll(socket, answer);
  if (reply.dropMidBody) ::shutdown(socket, SHUT_RDWR);
}

}  // namespace Corvel::Testing
