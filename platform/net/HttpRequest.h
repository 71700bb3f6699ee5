// HttpRequest: one HTTP(S) request as the client sends it. The body goes out as given; headers
// are sent in their order. A non-empty downloadPath streams the answer to that file (through a
// temporary "<path>.download" renamed into place on success) instead of keeping it in memory.
#pragma once
#include <string>
#include <utility>
#include <vector>

namespace Corvel::Platform::Net {

struct HttpRequest {
  std::string method = "GET";  // GET, POST, PUT, DELETE, HEAD
  std::string url;
  std::vector<std::pair<std::string, std::string>> headers;
  std::string body;
  double timeoutSeconds = 30;        // the whole transfer; 0 means no limit (long downloads)
  double connectTimeoutSeconds = 10;
  double idleTimeoutSeconds = 30;    // give up when nothing arrives for this long; 0 means never
  std::string downloadPath;
  bool resume = true;  // a download continues its partial temporary file when the server allows ranges

  static HttpRequest Get(std::string url) {
    HttpRequest request;
    request.url = std::move(url);
    return request;
  }
  static HttpRequest Post(std::string url, std::string body, const std::string& contentType) {
    HttpRequest request;
    request.method = "POST";
    request.url = std::move(url);
    request.body = std::move(body);
    if (!contentType.empty()) request.headers.emplace_back("Content-Type", contentType);
    return request;
  }
  static HttpRequest Download(std::string url, std::string path) {
    HttpRequest request;
    request.url = std::move(url);
    request.downloadPath = std::move(path);
    request.timeoutSeconds = 0;
    return request;
  }
};

}  // namespace Corvel::Platform::Net
