/*
 * Moves JSON between text, memory and files in the data folder. Loading reads raw bytes, converts
 * marked UTF-16 or UTF-32 to UTF-8 and then parses under a depth limit. Saving writes the given
 * text as it is, without parsing it. Both record the shared path before touching the disk, so it
 * names the file even when the read or write fails.
 */
#include "foundation/JSONHelper.h"

#include "platform/runtime/Files.h"
#include "platform/runtime/Log.h"
#include "platform/runtime/Utf8.h"

namespace Poker {
namespace {

// Far beyond any record of the game, and far below what would overflow the stack when a value is copied or written.
constexpr int kMaxDepth = 64;

std::string PathOf(std::string_view fileName) {
  return fmt::format("{}/{}.json", Files::DataFolder().string(), fileName);
}

struct WideEncoding {
  std::string_view byteOrderMark;
  bool isBigEndian;
};

// UTF-32 comes first, because its little-endian mark begins like that of UTF-16.
constexpr WideEncoding kWideEncodings[] = {
    {{"\xFF\xFE\0\0", 4}, false}, {{"\0\0\xFE\xFF", 4}, true}, {"\xFF\xFE", false}, {"\xFE\xFF", true}};

std::string Transcode(std::string_view bytes, const WideEncoding& encoding) {
  constexpr char32_t kHighSurrogates = 0xD800;
  constexpr char32_t kLowSurrogates = 0xDC00;
  constexpr char32_t kSurrogateCount = 0x400;
  constexpr char32_t kFirstPaired = 0x10000;

  // Each mark is exactly one code unit long, so its size serves as both the unit width and the
  // offset of the first unit. An incomplete unit at the end is dropped.
  const std::size_t width = encoding.byteOrderMark.size();
  std::string text;
  char32_t pairBase = 0;
  for (std::size_t at = width; at + width <= bytes.size(); at += width) {
    char32_t unit = 0;
    for (std::size_t i = 0; i < width; ++i) {
      unit = unit << 8U | static_cast<unsigned char>(bytes[at + (encoding.isBigEndian ? i : width - 1 - i)]);
    }
    if (unit >= kHighSurrogates && unit < kLowSurrogates) {
      // Holds the first half of a pair until the next unit arrives: D83D gives 0x10000 + 0x3D *
      // 0x400 = 0x1F400, and DE00 then adds 0x200 to make 0x1F600.
      pairBase = kFirstPaired + (unit - kHighSurrogates) * kSurrogateCount;
    } else {
      Utf8::Append(text, pairBase != 0 ? std::exchange(pairBase, 0) + (unit - kLowSurrogates) : unit);
    }
  }
  return text;
}

// The parser itself skips the mark of UTF-8.
std::string AsUtf8(std::string bytes) {
  for (const WideEncoding& encoding : kWideEncodings) {
    if (bytes.starts_with(encoding.byteOrderMark)) return Transcode(bytes, encoding);
  }
  return bytes;
}

}  // namespace

void JSONHelper::SaveJSON(std::string_view fileName, std::string_view data) {
  path = PathOf(fileName);
  Files::WriteAtomically(path, data);
  Log::Info("Saved {} Successfully", fileName);
}

std::optional<Json> JSONHelper::LoadJSON(std::string_view file) {
  Log::Info("LoadJSON {} ", file);
  path = PathOf(file);
  std::optional<std::string> content = Files::Read(path);
  Log::Info("{} File {}", file, content ? "Exists" : "Doesn't Exists");
  if (!content) return std::nullopt;
  return Parse(AsUtf8(std::move(*content)));
}

Json JSONHelper::Parse(std::string_view json) {
  try {
    // Runs during parsing, so nesting that is too deep stops the parse before the whole value is
    // built. Its std::invalid_argument is not a Json::exception and passes the catch below
    // unchanged.
    return Json::parse(json, [](int depth, Json::parse_event_t, const Json&) {
      if (depth > kMaxDepth) throw std::invalid_argument("The JSON text is nested too deeply");
      return true;
    });
  } catch (const Json::exception& error) {
    throw std::invalid_argument(error.what());
  }
}

// An indent of -1 puts everything on one line. The library's default error handler would throw on
// invalid UTF-8.
std::string JSONHelper::Write(const Json& json) { return json.dump(-1, ' ', false, Json::error_handler_t::replace); }

}  // namespace Poker
