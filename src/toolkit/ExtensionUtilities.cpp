/*
 * Packs text into Base64 and back, words a past time as an age, and draws distinct random numbers.
 * `Compress` deflates and then encodes; `Decompress` decodes, inflates and passes the result
 * through `Utf8::Sanitize`. Both set up a zlib stream and hand it to `Pump`, which runs it to its
 * end and closes it.
 */
#include "toolkit/ExtensionUtilities.h"

#include <sodium.h>
#define ZLIB_CONST
#include <zlib.h>

#include <array>
#include <memory>
#include <unordered_set>

#include "platform/runtime/Utf8.h"

namespace Poker::ExtensionUtilities {
namespace {

// Encoding and decoding must use the same variant; this one has the standard alphabet with
// padding.
constexpr int kBase64 = sodium_base64_VARIANT_ORIGINAL;
// A negative window size asks zlib for a stream without its wrapper.
constexpr int kRawStream = -MAX_WBITS;
constexpr int kMemoryLevel = 8;

const unsigned char* BytesOf(std::string_view text) { return reinterpret_cast<const unsigned char*>(text.data()); }

std::string ToBase64(std::string_view bytes) {
  // The length that sodium reports includes a terminating zero, which is why the last character is
  // dropped below.
  std::string text(sodium_base64_encoded_len(bytes.size(), kBase64), '\0');
  sodium_bin2base64(text.data(), text.size(), BytesOf(bytes), bytes.size(), kBase64);
  text.pop_back();  // The terminator.
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string bytes(text.size(), '\0');
  std::size_t length = 0;
  // Decoded bytes never outnumber their Base64 characters, so a buffer of the text's size is
  // enough. Blanks and line breaks are skipped. With no end pointer given, sodium also fails on
  // text left over after the data.
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(),
                        " \t\r\n", &length, nullptr, kBase64) != 0) {
    throw std::invalid_argument("The text is not valid Base64");
  }
  bytes.resize(length);
  return bytes;
}

// Passes all of `input` through a stream that has been initialised, and ends that stream.
std::string Pump(z_stream& stream, std::string_view input, int (*step)(z_streamp, int), int (*end)(z_streamp)) {
  // Ends the stream on the normal return and on the throw alike.
  const std::unique_ptr<z_stream, decltype(end)> ending(&stream, end);
  stream.next_in = BytesOf(input);
  stream.avail_in = static_cast<uInt>(input.size());
  std::string output;
  std::array<Bytef, 4096> block{};
  while (true) {
    stream.next_out = block.data();
    stream.avail_out = block.size();
    const int status = step(&stream, Z_FINISH);
    // Only the filled part of the block counts: with 1000 of 4096 bytes still free, 3096 are
    // appended.
    output.append(block.begin(), block.end() - stream.avail_out);
    if (status == Z_STREAM_END) return output;
    // A full block means there may be more to come, so the loop goes round again. Room left over
    // without the end of the stream means that the input is broken or cut short.
    const bool onlyNeedsRoom = (status == Z_OK || status == Z_BUF_ERROR) && stream.avail_out == 0;
    if (!onlyNeedsRoom) throw std::invalid_argument("The data is not a valid DEFLATE stream");
  }
}

}  // namespace

std::string ElapsedTimeInUTC(std::chrono::sys_seconds utcDateEvent) {
  const auto now = std::chrono::floor<std::chrono::seconds>(Clock::UtcNow());
  return FormatTimeAgo(DateTime(utcDateEvent.time_since_epoch()), DateTime(now.time_since_epoch()),
                       {"yr", "mon", "day", "hr", "min", "sec"});
}

std::string Compress(std::string_view uncompressedString) {
  z_stream stream{};
  deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, kRawStream, kMemoryLevel, Z_DEFAULT_STRATEGY);
  return ToBase64(Pump(stream, uncompressedString, deflate, deflateEnd));
}

std::string Decompress(std::string_view compressedString) {
  // Empty text holds no DEFLATE stream at all, and would otherwise end in an exception.
  if (compressedString.empty()) return {};
  const std::string bytes = FromBase64(compressedString);
  z_stream stream{};
  inflateInit2(&stream, kRawStream);
  return Utf8::Sanitize(Pump(stream, bytes, inflate, inflateEnd));
}

std::vector<int> UniqueRandomNumbers(int min, int max, int len) {
  // The subtraction is done in 64 bits because a range from a very low `min` to a high `max`
  // overflows an `int`. From 1 to 4 there are three numbers, so a `len` of 3 passes and 4 throws.
  // A `len` of 0 or less gives an empty list.
  if (len > 0 && len > std::int64_t{max} - min) throw std::out_of_range("The range holds too few numbers");
  Random generator;
  std::vector<int> randomList;
  std::unordered_set<int> drawn;
  // Repeats are drawn again, so this slows down as `len` nears the size of the range.
  while (std::ssize(randomList) < len) {
    const int number = generator.Next(min, max);
    if (drawn.insert(number).second) randomList.push_back(number);
  }
  return randomList;
}

}  // namespace Poker::ExtensionUtilities
