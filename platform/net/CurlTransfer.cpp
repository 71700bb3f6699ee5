/*
 * Runs a blocking HTTP transfer through a curl easy handle and turns its outcome into an
 * HttpResponse. Perform makes one attempt, or two when a resumed download's range is refused.
 * During curl_easy_perform, curl calls OnHeader, OnBody and OnProgress on the same thread, and
 * they share one TransferState. The first body byte settles whether a download's answer goes to
 * the partial file or to memory. Afterwards the file is closed, the result is classified, and the
 * partial file is renamed, kept or removed.
 */
#include "platform/net/CurlTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <mutex>
#include <string>

#include "platform/net/UrlEncoding.h"

namespace Corvel::Platform::Net {
namespace {

namespace fs = std::filesystem;

// Requests may start on several threads at once; call_once makes the later ones wait until curl's
// process-wide setup has finished.
void GlobalInit() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Error texts can quote what curl was given; the query may carry secrets.
std::string Scrubbed(std::string text, const std::string& url) {
  size_t queryStart = url.find('?');
  if (queryStart == std::string::npos) return text;
  std::string query = url.substr(queryStart + 1);
  if (query.empty()) return text;
  for (size_t at = text.find(query); at != std::string::npos; at = text.find(query, at)) text.replace(at, query.size(), "...");
  return text;
}

// Handed to the three callbacks as their user pointer. The pointers to the request, flag, sink and
// response are borrowed, so this is valid only inside the PerformOnce call that owns it.
struct TransferState {
  const HttpRequest* request = nullptr;
  const std::atomic<bool>* cancel = nullptr;
  const CurlTransfer::ProgressSink* progress = nullptr;
  CURL* curl = nullptr;
  HttpResponse* response = nullptr;
  // Downloads.
  std::string partialPath;
  std::FILE* file = nullptr;
  std::int64_t keptBytes = 0;  // already in the partial file when the transfer began
  bool decided = false;        // the first body byte of the final answer chose file or memory
  bool toFile = false;
  // Tells a disk failure apart from a network one, since curl reports an error code for both.
  bool fileFailed = false;
};

// curl passes one complete header line per call, without a terminating zero, so the length must
// come from size * count.
size_t OnHeader(char* data, size_t size, size_t count, void* user) {
  auto& state = *static_cast<TransferState*>(user);
  std::string line(data, size * count);
  while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.pop_back();
  if (line.rfind("HTTP/", 0) == 0) {
    // A new answer (after a redirect or a 100 Continue): only the last one's headers count.
    state.response->headers.clear();
  } else if (size_t colon = line.find(':'); colon != std::string::npos) {
    std::string value = line.substr(colon + 1);
    size_t first = value.find_first_not_of(" \t");
    // A value of blanks only gives npos, and substr(npos) would throw; it becomes an empty string
    // instead.
    value = first == std::string::npos ? std::string() : value.substr(first);
    state.response->headers.emplace_back(line.substr(0, colon), value);
  }
  // Any other count would make curl abort the transfer.
  return size * count;
}

// Runs once the final status is known: at the first body byte, or after the transfer when the body
// was empty. Returns false only when the partial file can't be opened.
bool DecideDownloadTarget(TransferState& state) {
  long status = 0;
  curl_easy_getinfo(state.curl, CURLINFO_RESPONSE_CODE, &status);
  state.decided = true;
  if (status >= 300) return true;  // an error answer's body is kept in memory, not in the file
  state.toFile = true;
  // With 400 bytes kept, a 206 opens the file for appending and resumedFrom stays 400. A 200 sends
  // the whole file again, so "wb" truncates the old bytes and both counts go back to 0.
  bool append = status == 206 && state.keptBytes > 0;
  if (!append) {
    state.keptBytes = 0;
    state.response->resumedFrom = 0;
  }
  std::error_code error;
  fs::create_directories(fs::path(state.partialPath).parent_path(), error);
  state.file = std::fopen(state.partialPath.c_str(), append ? "ab" : "wb");
  if (!state.file) {
    state.fileFailed = true;
    return false;
  }
  return true;
}

// Returning 0 for a non-empty block makes curl stop with a write error; fileFailed then lets
// PerformOnce report it as a FileError.
size_t OnBody(char* data, size_t size, size_t count, void* user) {
  auto& state = *static_cast<TransferState*>(user);
  size_t bytes = size * count;
  if (!state.request->downloadPath.empty()) {
    if (!state.decided && !DecideDownloadTarget(state)) return 0;
    if (state.toFile) {
      if (std::fwrite(data, 1, bytes, state.file) != bytes) {
        state.fileFailed = true;
        return 0;
      }
      state.response->bytesReceived += static_cast<std::int64_t>(bytes);
      return bytes;
    }
  }
  state.response->body.append(data, bytes);
  state.response->bytesReceived += static_cast<std::int64_t>(bytes);
  return bytes;
}

// curl calls this regularly even while no data arrives, so a stalled transfer can still be
// cancelled; a non-zero return aborts it. For a resumed range curl counts only the new bytes: with
// 400 kept and 100 of 600 received, the sink gets 500 of 1000.
int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t downloadNow, curl_off_t, curl_off_t) {
  auto& state = *static_cast<TransferState*>(user);
  if (state.cancel->load()) return 1;
  if (state.progress && *state.progress && downloadNow > 0)
    (*state.progress)(state.keptBytes + downloadNow, downloadTotal > 0 ? state.keptBytes + downloadTotal : 0);
  return 0;
}

// 1.5 becomes 1500. Zero and negative values become 0, which curl reads as no limit for the whole
// transfer but as its own default for the connect phase.
long Milliseconds(double seconds) { return seconds > 0 ? static_cast<long>(seconds * 1000.0) : 0L; }

// One attempt; a download whose kept range the server refuses (416) is tried once more from zero.
HttpResponse PerformOnce(const HttpRequest& request, const std::atomic<bool>& cancel,
                         const CurlTransfer::ProgressSink& progress, bool& retryFromZero) {
  retryFromZero = false;
  HttpResponse response;
  CURL* curl = curl_easy_init();
  if (!curl) {
    response.error = "The HTTP client could not be started.";
    return response;
  }
  TransferState state;
  state.request = &request;
  state.cancel = &cancel;
  state.progress = &progress;
  state.curl = curl;
  state.response = &response;
  const bool download = !request.downloadPath.empty();
  if (download) {
    state.partialPath = request.downloadPath + CurlTransfer::kPartialSuffix;
    std::error_code error;
    auto kept = fs::file_size(state.partialPath, error);
    // Without resume the count stays 0, so no range is asked for and an old partial file is
    // overwritten.
    if (!error && request.resume && kept > 0) state.keptBytes = static_cast<std::int64_t>(kept);
    response.resumedFrom = state.keptBytes;
  }

  char errorBuffer[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(curl, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
  // Keeps curl from using signals for timeouts, which would be unsafe on worker threads.
  curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl, CURLOPT_VERBOSE, 0L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl, CURLOPT_MAXREDIRS, 5L);
  // Compressed answers only in memory: a range must count the file's own bytes.
  if (!download) curl_easy_setopt(curl, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeoutSeconds));
  curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds));
  if (request.idleTimeoutSeconds > 0) {
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // Gives up when the rate stays below one byte a second for this long. Fractions are cut off,
    // and 0.5 is raised to 1 because 0 would switch the check off.
    curl_easy_setopt(curl, CURLOPT_LOW_SPEED_TIME, std::max(1L, static_cast<long>(request.idleTimeoutSeconds)));
  }
  curl_easy_setopt(curl, CURLOPT_HEADERFUNCTION, OnHeader);
  curl_easy_setopt(curl, CURLOPT_HEADERDATA, &state);
  curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, OnBody);
  curl_easy_setopt(curl, CURLOPT_WRITEDATA, &state);
  // curl leaves progress calls off by default; without this line OnProgress, and with it
  // cancellation, would never run.
  curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, OnProgress);
  curl_easy_setopt(curl, CURLOPT_XFERINFODATA, &state);
  // A plain range, not curl's resume mode: a server that ignores it answers 200 and the file starts over.
  std::string range = std::to_string(state.keptBytes) + "-";
  if (state.keptBytes > 0) curl_easy_setopt(curl, CURLOPT_RANGE, range.c_str());

  if (request.method == "GET") {
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
  } else if (request.method == "HEAD") {
    // Tells curl not to wait for a body, which a HEAD answer doesn't have.
    curl_easy_setopt(curl, CURLOPT_NOBODY, 1L);
  } else {
    // COPYPOSTFIELDS below already makes the request a POST; for PUT, DELETE and others only the
    // method word is replaced.
    if (request.method != "POST") curl_easy_setopt(curl, CURLOPT_CUSTOMREQUEST, request.method.c_str());
    // The size has to be set before the body: COPYPOSTFIELDS copies that many bytes at once, and
    // without it would stop at the first zero byte.
    curl_easy_setopt(curl, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, request.body.c_str());
  }
  curl_slist* headers = nullptr;
  for (const auto& [name, value] : request.headers) headers = curl_slist_append(headers, (name + ": " + value).c_str());
  // No 100-continue round trip for larger bodies.
  headers = curl_slist_append(headers, "Expect:");
  // curl keeps the pointer and doesn't copy the list, so it is freed only after the transfer.
  curl_easy_setopt(curl, CURLOPT_HTTPHEADER, headers);

  CURLcode code = curl_easy_perform(curl);
  curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.statusCode);
  curl_slist_free_all(headers);
  // Closing flushes buffered bytes, so a full disk may show up only here. It must come before the
  // rename below.
  if (state.file && std::fclose(state.file) != 0) state.fileFailed = true;
  state.file = nullptr;

  // The order matters: cancelling and failed writes also leave an error code, so both are tested
  // before the general connection error. A transfer that finished before the flag was noticed
  // keeps its real result.
  if (cancel.load() && code != CURLE_OK) {
    response.result = HttpResult::Cancelled;
    response.error = "The request was cancelled.";
  } else if (state.fileFailed) {
    response.result = HttpResult::FileError;
    response.error = "Can not write '" + state.partialPath + "'.";
  } else if (code != CURLE_OK) {
    response.result = HttpResult::ConnectionError;
    std::string detail = errorBuffer[0] ? std::string(errorBuffer) : std::string(curl_easy_strerror(code));
    response.error = Scrubbed(detail, request.url);
  } else if (response.statusCode >= 400) {
    response.result = HttpResult::ProtocolError;
    response.error = "HTTP error " + std::to_string(response.statusCode);
    // The server has nothing from the kept offset on, so the partial file is of no use. Requiring
    // kept bytes means a request sent without a range is never retried.
    if (download && response.statusCode == 416 && state.keptBytes > 0) retryFromZero = true;
  } else if (download) {
    // An empty body never reached the write callback: the (empty) file is made here.
    if (!state.decided && DecideDownloadTarget(state) && state.file && std::fclose(state.file) != 0)
      state.fileFailed = true;
    std::error_code error;
    if (!state.fileFailed) fs::rename(state.partialPath, request.downloadPath, error);
    if (state.fileFailed || error) {
      response.result = HttpResult::FileError;
      response.error = "Can not write the download to '" + request.downloadPath + "'.";
    } else {
      response.result = HttpResult::Success;
      response.filePath = request.downloadPath;
    }
  } else {
    response.result = HttpResult::Success;
  }
  if (download && !response.ok()) {
    // A partial file is kept only where it can be resumed.
    bool keep = request.resume && (response.result == HttpResult::ConnectionError || response.result == HttpResult::Cancelled);
    std::error_code error;
    // Removal before a retry matters: the next attempt measures the partial file again to choose
    // its range.
    if (!keep || retryFromZero) fs::remove(state.partialPath, error);
  }
  curl_easy_cleanup(curl);
  return response;
}

}  // namespace

HttpResponse CurlTransfer::Perform(const HttpRequest& request, const std::atomic<bool>& cancel,
                                   const ProgressSink& progress) {
  GlobalInit();
  bool retryFromZero = false;
  HttpResponse response = PerformOnce(request, cancel, progress, retryFromZero);
  if (retryFromZero && !cancel.load()) response = PerformOnce(request, cancel, progress, retryFromZero);
  return response;
}

}  // namespace Corvel::Platform::Net
