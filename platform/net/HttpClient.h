// HttpClient: sends HTTP(S) requests on a small pool of worker threads and hands every result
// back on the main thread through a main-thread queue (by default the game's dispatcher, pumped
// once a frame), so a completion never runs inside Send and never on a worker. Main-thread calls
// only, but for the queue's Post. Destroying the client cancels what is under way, waits for
// its workers, and no callback of it runs afterwards.
#pragma once
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/net/HttpRequest.h"
#include "platform/net/HttpResponse.h"
#include "platform/net/IMainThreadQueue.h"

namespace Corvel::Platform::Net {

class HttpClient {
 public:
  using Completion = std::function<void(const HttpResponse&)>;
  // (bytes received so far, total expected or 0); on the main thread, at most once a pump.
  using Progress = std::function<void(std::int64_t received, std::int64_t total)>;

  explicit HttpClient(int workerCount = 2, IMainThreadQueue* delivery = nullptr);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // Queues the request; returns its serial id (from 1). The completion runs once.
  int Send(HttpRequest request, Completion onComplete, Progress onProgress = {});
  // The request ends with HttpResult::Cancelled (its completion still runs, later); false when
  // the id is not under way.
  bool Cancel(int serialId);
  void CancelAll();

  int workerCount() const { return workerCount_; }
  // Sent and not yet completed on the main thread.
  int pendingCount() const { return static_cast<int>(pending_.size()); }
  // Waiting for a free worker.
  int waitingCount() const;

 private:
  struct Job;
  struct Shared;
  void StartWorkers();
  void WorkerLoop();
  void Deliver(const std::shared_ptr<Job>& job, HttpResponse response);

  int workerCount_;
  IMainThreadQueue* delivery_;
  std::shared_ptr<Shared> shared_;
  std::vector<std::thread> workers_;
  std::vector<int> pending_;  // main thread only
  int nextSerialId_ = 1;
};

}  // namespace Corvel::Platform::Net
