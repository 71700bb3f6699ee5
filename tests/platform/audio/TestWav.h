// Builds small PCM WAVE files in memory for the audio and sound tests.
#pragma once
#include <cmath>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace Corvel::Platform::TestSupport {

// Emits the low byte first, the byte order RIFF uses for integers: 0x01020304 is stored as 04 03
// 02 01.
inline void PutU32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
inline void PutU16(std::vector<std::uint8_t>& b, std::uint16_t v) {
  b.push_back(static_cast<std::uint8_t>(v));
  b.push_back(static_cast<std::uint8_t>(v >> 8));
}

// 16-bit mono sine tone; `declaredDataBytes` overrides the data chunk size to fake truncation.
inline std::vector<std::uint8_t> MakeWav(float seconds, int sampleRate = 8000, long declaredDataBytes = -1) {
  // The cast drops a partial sample: 0.5 seconds at 8000 Hz gives 4000 samples and 8000 data
  // bytes.
  const std::uint32_t samples = static_cast<std::uint32_t>(seconds * sampleRate);
  const std::uint32_t dataBytes = samples * 2;
  std::vector<std::uint8_t> b = {'R', 'I', 'F', 'F'};
  // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the fmt chunk and 8 for the
  // data header make 36.
  PutU32(b, 36 + dataBytes);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  PutU32(b, 16);
  PutU16(b, 1);  // PCM
  PutU16(b, 1);  // mono
  PutU32(b, static_cast<std::uint32_t>(sampleRate));
  PutU32(b, static_cast<std::uint32_t>(sampleRate) * 2);
  PutU16(b, 2);
  PutU16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  // An override of 0 counts too, since just negative values select the real size. The samples are
  // still written in full, so a larger number promises bytes the buffer lacks.
  PutU32(b, declaredDataBytes >= 0 ? static_cast<std::uint32_t>(declaredDataBytes) : dataBytes);
  for (std::uint32_t i = 0; i < samples; ++i)
    PutU16(b, static_cast<std::uint16_t>(static_cast<std::int16_t>(8000 * std::sin(i * 0.2))));
  return b;
}

inline void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

}  // namespace Corvel::Platform::TestSupport
