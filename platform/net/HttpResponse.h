// HttpResponse: how one request ended. A connection error (refused, timed out, dropped, TLS
// refused) has no usable answer; a protocol error is an answer with a status of 400 or more,
// whose body is still kept. Error texts never hold the request's query.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace Corvel::Platform::Net {

enum class HttpResult { Success, ConnectionError, ProtocolError, FileError, Cancelled };

const char* HttpResultName(HttpResult result);

struct HttpResponse {
  int serialId = 0;  // the request this answers
  HttpResult result = HttpResult::ConnectionError;
  long statusCode = 0;
  std::vector<std::pair<std::string, std::string>> headers;  // of the last answer, in arrival order
  std::string body;       // memory requests; for downloads only an error answer's body
  std::string error;      // empty on success
  std::string filePath;   // downloads: the file written
  std::int64_t bytesReceived = 0;  // body bytes of this transfer
  std::int64_t resumedFrom = 0;    // downloads: bytes kept from an earlier partial file

  bool ok() const { return result == HttpResult::Success; }
  // First header of that name, any case; empty when absent.
  std::string Header(const std::string& name) const;
};

}  // namespace Corvel::Platform::Net
