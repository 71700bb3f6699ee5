// BenchFiles: a scratch folder removed after the benchmark, and the raw durable write and
// plain read of a byte count, the baselines that save and load figures are read against.
#pragma once
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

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

 private:
  std::filesystem::path folder_;
};

// Writes `size` bytes to a temporary file, flushes, syncs and renames it, once per iteration.
inline void RunRawDurableWrite(benchmark::State& state, const ScratchFolder& scratch, size_t size) {
  const std::string bytes(size, 'x');
  const std::string path = scratch.File("raw.bin"), temporary = path + ".tmp";
  for (auto _ : state) {
    std::FILE* out = std::fopen(temporary.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fflush(out);
    fsync(fileno(out));
    std::fclose(out);
    std::rename(temporary.c_str(), path.c_str());
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

// Reads a file of `size` bytes whole, once per iteration.
inline void RunRawRead(benchmark::State& state, const ScratchFolder& scratch, size_t size) {
  const std::string bytes(size, 'x');
  const std::string path = scratch.File("raw.bin");
  {
    std::FILE* out = std::fopen(path.c_str(), "wb");
    std::fwrite(bytes.data(), 1, bytes.size(), out);
    std::fclose(out);
  }
  std::string buffer(bytes.size(), '\0');
  for (auto _ : state) {
    std::FILE* in = std::fopen(path.c_str(), "rb");
    benchmark::DoNotOptimize(std::fread(buffer.data(), 1, buffer.size(), in));
    std::fclose(in);
  }
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes.size()));
}

}  // namespace Corvel::Bench
