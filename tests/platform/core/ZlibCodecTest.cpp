// ZlibCodec: a round trip, and every broken stream refused rather than half-read.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/ZlibCodec.h"

namespace Corvel::Platform {
namespace {

using Bytes = ZlibCodec::Bytes;

TEST(ZlibCodecTest, RoundTripAndTheKnownCrc) {
  std::string text(100000, 'x');
  // i % 26 keeps each replaced byte within a to z: i = 7 gives 'h' and i = 28 gives 'c'. The long
  // runs of x between them let the result come out smaller than the input.
  for (std::size_t i = 0; i < text.size(); i += 7) text[i] = static_cast<char>('a' + i % 26);
  Bytes bytes(text.begin(), text.end());
  Bytes zip = ZlibCodec::Compress(bytes);
  EXPECT_LT(zip.size(), bytes.size());
  EXPECT_EQ(ZlibCodec::Decompress(zip, bytes.size()), bytes);
  // A limit of 0 is valid: empty input still makes a stream, and it decodes to nothing without
  // failing.
  EXPECT_EQ(ZlibCodec::Decompress(ZlibCodec::Compress(Bytes{}), 0), Bytes{});
  const std::string check = "123456789";
  EXPECT_EQ(ZlibCodec::Crc32(reinterpret_cast<const std::uint8_t*>(check.data()), check.size()), 0xCBF43926u);
  // HashCode returns the same 32 bits read as signed. The top bit is set here, so the expected
  // value is negative, -873187034.
  EXPECT_EQ(ZlibCodec::HashCode(reinterpret_cast<const std::uint8_t*>(check.data()), check.size()),
            static_cast<std::int32_t>(0xCBF43926u));
}

TEST(ZlibCodecTest, BrokenStreamsAreRefused) {
  Bytes bytes(5000, 'q');
  Bytes zip = ZlibCodec::Compress(bytes);
  Bytes truncated(zip.begin(), zip.begin() + static_cast<long>(zip.size() / 2));
  Bytes trailing = zip;
  trailing.push_back(0);
  Bytes flipped = zip;
  flipped[zip.size() / 2] ^= 0xff;
  struct Case {
    const char* what;
    Bytes input;
    // The cap on decoded bytes, not on input. zip decodes to 5000 bytes, so 4999 must fail by a
    // single byte.
    std::size_t maxLength;
  } cases[] = {{"empty", {}, 5000},           {"truncated", truncated, 5000}, {"junk after the end", trailing, 5000},
               {"flipped byte", flipped, 5000}, {"longer than allowed", zip, 4999}, {"not zlib", Bytes(64, 'z'), 5000}};
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ZlibCodec::Decompress(c.input, c.maxLength, &error)) << c.what;
    EXPECT_FALSE(error.empty()) << c.what;
  }
}

}  // namespace
}  // namespace Corvel::Platform
