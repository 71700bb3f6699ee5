// BenchFiles: a scratch folder removed after the benchmark; the baselines that load and save
// figures are read against (a plain whole-file read; a raw write with the same fsyncs and
// rename as the save layer); and RunAgainstBaseline, which times a subject and its baseline in
// turn in every iteration and reports their ratio ("x_baseline"), so the ratios of all sizes
// show in one run and machine noise hits both sides alike.
#pragma once
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace Corvel::Bench {

class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "corvel-bench-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr) folder_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(folder_, error);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  std::string File(const char* name) const { return (folder_ / name).string(); }
  const std::filesystem::path& path() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

// One plain read: open, size, read whole into a buffer of that size, close.
inline std::vector<char> PlainRead(const std::string& path) {
  std::vector<char> bytes;
  const int handle = open(path.c_str(), O_RDONLY);
  if (handle < 0) return bytes;
  struct stat status {};
  fstat(handle, &status);
  bytes.resize(static_cast<std::size_t>(status.st_size));
  std::size_t filled = 0;
  while (filled < bytes.size()) {
    const ssize_t count = read(handle, bytes.data() + filled, bytes.size() - filled);
    if (count <= 0) break;
    filled += static_cast<std::size_t>(count);
  }
  close(handle);
  return bytes;
}

// The durable replace the save layer does, with no encoding: write "<path>.tmp", fsync it,
// close, rename over `path`, fsync the folder.
inline void RawDurableWrite(const std::string& path, std::string_view bytes) {
  const std::string temporary = path + ".tmp";
  const int handle = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (handle < 0) return;
  std::size_t written = 0;
  while (written < bytes.size()) {
    const ssize_t count = write(handle, bytes.data() + written, bytes.size() - written);
    if (count <= 0) break;
    written += static_cast<std::size_t>(count);
  }
  fsync(handle);
  close(handle);
  std::rename(temporary.c_str(), path.c_str());
  const int folder = open(std::filesystem::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY);
  if (folder >= 0) {
    fsync(folder);
    close(folder);
  }
}

// Times `subject` then `baseline` in every iteration; the benchmark's time is the subject's
// (register with ->UseManualTime()), "baseline_ms" the baseline's mean and "x_baseline" the
// ratio of their totals. `afterward` runs untimed after both (to drop what the subject made).
template <typename Subject, typename Baseline, typename Afterward>
void RunAgainstBaseline(benchmark::State& state, const Subject& subject, const Baseline& baseline,
                        const Afterward& afterward) {
  using Clock = std::chrono::steady_clock;
  double subjectTotal = 0, baselineTotal = 0;
  for (auto _ : state) {
    const auto start = Clock::now();
    subject();
    const auto between = Clock::now();
    baseline();
    const auto end = Clock::now();
    afterward();
    const double subjectSeconds = std::chrono::duration<double>(between - start).count();
    subjectTotal += subjectSeconds;
    baselineTotal += std::chrono::duration<double>(end - between).count();
    state.SetIterationTime(subjectSeconds);
  }
  const auto iterations = static_cast<double>(state.iterations());
  state.counters["baseline_ms"] = iterations > 0 ? baselineTotal / iterations * 1e3 : 0;
  state.counters["x_baseline"] = baselineTotal > 0 ? subjectTotal / baselineTotal : 0;
}

template <typename Subject, typename Baseline>
void RunAgainstBaseline(benchmark::State& state, const Subject& subject, const Baseline& baseline) {
  RunAgainstBaseline(state, subject, baseline, [] {});
}

}  // namespace Corvel::Bench
