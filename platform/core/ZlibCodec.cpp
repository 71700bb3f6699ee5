/*
 * Runs zlib over byte buffers: one call to compress, a chunked loop to inflate, and a chunked
 * crc32. Inputs are handed over in slices of at most UINT_MAX bytes because zlib counts them in
 * uInt. Once the inflater has started, every way out of Decompress releases it with inflateEnd.
 */
#include "platform/core/ZlibCodec.h"

#include <zlib.h>

#include <algorithm>
#include <climits>

namespace Corvel::Platform {

ZlibCodec::Bytes ZlibCodec::Compress(const std::uint8_t* data, std::size_t size, int level) {
  uLongf bound = compressBound(static_cast<uLong>(size));
  Bytes out(bound);
  // `bound` goes in as the worst-case capacity and comes back as the real length; an empty result
  // means failure.
  if (compress2(out.data(), &bound, data, static_cast<uLong>(size), level) != Z_OK) return {};
  out.resize(bound);
  return out;
}

std::optional<ZlibCodec::Bytes> ZlibCodec::Decompress(const std::uint8_t* data, std::size_t size,
                                                      std::size_t maxLength, std::string* error) {
  auto fail = [error](const char* reason) -> std::optional<Bytes> {
    if (error) *error = reason;
    return std::nullopt;
  };
  z_stream stream{};
  if (inflateInit(&stream) != Z_OK) return fail("the inflater could not start");
  Bytes out;
  std::uint8_t chunk[16384];
  stream.next_in = const_cast<Bytef*>(data);
  std::size_t remaining = size;
  int status = Z_OK;
  while (status != Z_STREAM_END) {
    if (stream.avail_in == 0 && remaining > 0) {
      // inflate advances next_in itself, so only the count is topped up for the next slice.
      uInt take = static_cast<uInt>(std::min<std::size_t>(remaining, UINT_MAX));
      stream.avail_in = take;
      remaining -= take;
    }
    stream.next_out = chunk;
    stream.avail_out = sizeof(chunk);
    status = inflate(&stream, Z_NO_FLUSH);
    // The output chunk is fresh on each pass, so Z_BUF_ERROR can only mean that the input ran out
    // before the stream ended.
    if (status != Z_OK && status != Z_STREAM_END) {
      inflateEnd(&stream);
      return fail(status == Z_BUF_ERROR ? "the stream is truncated" : "the stream is corrupt");
    }
    std::size_t produced = sizeof(chunk) - stream.avail_out;
    // Checked before appending: with maxLength 20000, a first full chunk of 16384 fits, and a
    // second would make 32768 and fails. Exactly maxLength is accepted.
    if (out.size() + produced > maxLength) {
      inflateEnd(&stream);
      return fail("the stream inflates past its expected length");
    }
    out.insert(out.end(), chunk, chunk + produced);
  }
  bool trailing = stream.avail_in > 0 || remaining > 0;
  inflateEnd(&stream);
  if (trailing) return fail("bytes follow the end of the stream");
  return out;
}

std::uint32_t ZlibCodec::Crc32(const std::uint8_t* data, std::size_t size) { return Crc32(0, data, size); }

std::uint32_t ZlibCodec::Crc32(std::uint32_t running, const std::uint8_t* data, std::size_t size) {
  uLong crc = running;
  // With size 0 the loop is skipped and the running value returns unchanged.
  while (size > 0) {
    uInt take = static_cast<uInt>(std::min<std::size_t>(size, UINT_MAX));
    crc = crc32(crc, data, take);
    data += take;
    size -= take;
  }
  return static_cast<std::uint32_t>(crc);
}

}  // namespace Corvel::Platform
