/*
 * Moves HTTP requests from the main thread to worker threads and their results back. Send queues a
 * Job and wakes a worker; WorkerLoop runs it through CurlTransfer and Deliver posts the outcome to
 * the main-thread queue. The mutex in Shared guards the waiting and running lists and the stopping
 * flag. Posted actions hold Shared and the Job by shared_ptr, so they can still run after the
 * client is gone and see that they must do nothing.
 */
#include "platform/net/HttpClient.h"

#include <algorithm>

#include "platform/net/CurlTransfer.h"
#include "platform/net/NetDeliveryQueue.h"

namespace Corvel::Platform::Net {

// Shared by the lists, the worker and the posted actions. The atomics are the fields that the main
// thread and the worker both touch during a transfer.
struct HttpClient::Job {
  int serialId = 0;
  HttpRequest request;
  Completion onComplete;
  Progress onProgress;
  std::atomic<bool> cancel{false};
  // Progress is posted once and read when it runs, so a fast transfer never floods the queue.
  std::atomic<bool> progressPosted{false};
  std::atomic<std::int64_t> received{0};
  std::atomic<std::int64_t> total{0};
};

// What the workers and the posted results share with the client; outlives it where needed.
struct HttpClient::Shared {
  std::mutex mutex;
  std::condition_variable wake;
  std::deque<std::shared_ptr<Job>> waiting;
  std::vector<std::shared_ptr<Job>> running;
  bool stopping = false;
  bool alive = true;  // read and cleared on the main thread only
};

HttpClient::HttpClient(int workerCount, IMainThreadQueue* delivery)
    : workerCount_(std::max(1, workerCount)),
      delivery_(delivery ? delivery : &NetDeliveryQueue::Instance()),
      shared_(std::make_shared<Shared>()) {}

// Clearing alive first silences results already posted, as well as those posted during the join.
// Raising each running job's cancel flag keeps the join from waiting for full transfers.
HttpClient::~HttpClient() {
  {
    std::lock_guard lock(shared_->mutex);
    shared_->stopping = true;
    shared_->alive = false;
    for (auto& job : shared_->running) job->cancel = true;
    shared_->waiting.clear();
  }
  shared_->wake.notify_all();
  for (auto& worker : workers_) worker.join();
}

void HttpClient::StartWorkers() {
  if (!workers_.empty()) return;
  for (int i = 0; i < workerCount_; ++i) workers_.emplace_back([this] { WorkerLoop(); });
}

int HttpClient::Send(HttpRequest request, Completion onComplete, Progress onProgress) {
  if (delivery_ == &NetDeliveryQueue::Instance()) NetDeliveryQueue::Instance().EnsurePumped();
  auto job = std::make_shared<Job>();
  job->serialId = nextSerialId_++;
  job->request = std::move(request);
  job->onComplete = std::move(onComplete);
  job->onProgress = std::move(onProgress);
  // Recorded before a worker can see the job, and removed only when its completion is about to
  // run.
  pending_.push_back(job->serialId);
  StartWorkers();
  {
    std::lock_guard lock(shared_->mutex);
    shared_->waiting.push_back(job);
  }
  shared_->wake.notify_one();
  return job->serialId;
}

// A waiting job is taken out and its cancelled result posted here; a running one only gets its
// flag raised, and its worker delivers the result.
bool HttpClient::Cancel(int serialId) {
  std::shared_ptr<Job> unstarted;
  {
    std::lock_guard lock(shared_->mutex);
    auto waiting = std::find_if(shared_->waiting.begin(), shared_->waiting.end(),
                                [&](const auto& job) { return job->serialId == serialId; });
    if (waiting != shared_->waiting.end()) {
      unstarted = *waiting;
      shared_->waiting.erase(waiting);
    } else {
      for (auto& job : shared_->running)
        if (job->serialId == serialId) {
          job->cancel = true;
          return true;
        }
      return false;
    }
  }
  HttpResponse response;
  response.result = HttpResult::Cancelled;
  response.error = "The request was cancelled.";
  Deliver(unstarted, std::move(response));
  return true;
}

void HttpClient::CancelAll() {
  std::vector<int> ids = pending_;
  // An id whose transfer has ended but whose result isn't delivered yet is in neither list, so
  // Cancel returns false and that result stands.
  for (int id : ids) Cancel(id);
}

int HttpClient::waitingCount() const {
  std::lock_guard lock(shared_->mutex);
  return static_cast<int>(shared_->waiting.size());
}

void HttpClient::WorkerLoop() {
  for (;;) {
    std::shared_ptr<Job> job;
    {
      std::unique_lock lock(shared_->mutex);
      shared_->wake.wait(lock, [&] { return shared_->stopping || !shared_->waiting.empty(); });
      // Tested before taking a job, so shutdown starts no further transfer.
      if (shared_->stopping) return;
      job = shared_->waiting.front();
      shared_->waiting.pop_front();
      shared_->running.push_back(job);
    }
    CurlTransfer::ProgressSink progress;
    if (job->onProgress) {
      progress = [this, job](std::int64_t received, std::int64_t total) {
        job->received = received;
        job->total = total;
        // If a post is already waiting, only the numbers are refreshed: reports of 10, 20 and 30
        // bytes between two pumps give one call with 30.
        if (job->progressPosted.exchange(true)) return;
        std::shared_ptr<Shared> shared = shared_;
        delivery_->Post([shared, job] {
          // Reset before the numbers are read, so a report arriving from now on posts again and
          // isn't lost.
          job->progressPosted = false;
          if (shared->alive && !job->cancel && job->onProgress) job->onProgress(job->received, job->total);
        });
      };
    }
    HttpResponse response = CurlTransfer::Perform(job->request, job->cancel, progress);
    {
      std::lock_guard lock(shared_->mutex);
      std::erase(shared_->running, job);
    }
    Deliver(job, std::move(response));
  }
}

void HttpClient::Deliver(const std::shared_ptr<Job>& job, HttpResponse response) {
  response.serialId = job->serialId;
  std::shared_ptr<Shared> shared = shared_;
  std::vector<int>* pending = &pending_;
  delivery_->Post([shared, job, pending, response = std::move(response)] {
    // This test must come first: pending points into the client and dangles once the client is
    // destroyed.
    if (!shared->alive) return;
    std::erase(*pending, job->serialId);
    if (job->onComplete) job->onComplete(response);
  });
}

}  // namespace Corvel::Platform::Net
