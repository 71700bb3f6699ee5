/*
 * Checks that a sound's kind and length are read from its bytes alone, without decoding or an
 * audio device. Only Wave input yields a length here; Ogg and unknown bytes report 0.
 */
#include "platform/audio/ClipFormat.h"

#include <gtest/gtest.h>

#include "tests/platform/audio/TestWav.h"

namespace Corvel::Platform {
namespace {

using TestSupport::MakeWav;

TEST(ClipFormatTest, WaveLengthComesFromTheHeader) {
  ClipFormat::Info info = ClipFormat::Inspect(MakeWav(0.5f, 8000));
  EXPECT_EQ(info.kind, ClipFormat::Kind::Wave);
  EXPECT_FLOAT_EQ(info.lengthSeconds, 0.5f);
}

// MakeWav's third argument overrides the size in the header. At 16000 bytes a second the claimed
// 160000 bytes are 10 s, but the 4000 present give 0.25 s.
TEST(ClipFormatTest, DataSizeBeyondTheFileIsCutToWhatIsThere) {
  // Header claims 10 s of samples; only 0.25 s are present.
  ClipFormat::Info info = ClipFormat::Inspect(MakeWav(0.25f, 8000, 10 * 16000));
  EXPECT_EQ(info.kind, ClipFormat::Kind::Wave);
  EXPECT_FLOAT_EQ(info.lengthSeconds, 0.25f);
}

TEST(ClipFormatTest, RecognisesOggAndRefusesOtherBytes) {
  struct Case {
    std::vector<std::uint8_t> bytes;
    ClipFormat::Kind kind;
  };
  std::vector<std::uint8_t> truncatedHeader = MakeWav(0.1f);
  // Twenty bytes keep the RIFF and WAVE tags but cut the format chunk, so the kind is still
  // recognised.
  truncatedHeader.resize(20);
  const Case cases[] = {
      {{'O', 'g', 'g', 'S', 0, 2, 0, 0}, ClipFormat::Kind::Ogg},
      {{'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd', '!'}, ClipFormat::Kind::Unknown},
      {{}, ClipFormat::Kind::Unknown},
      {{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'A', 'V', 'I', ' '}, ClipFormat::Kind::Unknown},
      {truncatedHeader, ClipFormat::Kind::Wave},
  };
  for (const Case& c : cases) {
    ClipFormat::Info info = ClipFormat::Inspect(c.bytes);
    EXPECT_EQ(info.kind, c.kind) << "bytes: " << c.bytes.size();
    if (c.kind != ClipFormat::Kind::Wave) {
      EXPECT_EQ(info.lengthSeconds, 0.0f);
    }
  }
}

}  // namespace
}  // namespace Corvel::Platform
