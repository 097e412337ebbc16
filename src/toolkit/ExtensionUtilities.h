// The toolkit's helpers: all of the foundation's `ExtensionUtils`, and a few of its own.
#pragma once

#include <chrono>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/DateTime.h"
#include "foundation/ExtensionUtils.h"
#include "foundation/SceneHelpers.h"

namespace Poker {

// A rectangle placed by how far its lower-left and upper-right corners lie from their anchors; y points up.
struct AnchoredRect {
  UI::Vec2 offsetMin{};
  UI::Vec2 offsetMax{};
};

namespace ExtensionUtilities {

using namespace ExtensionUtils;  // NOLINT(google-build-using-namespace)

// Apart from the generator that shuffles the deck.
inline Random rng;

template <std::ranges::random_access_range List>
void Shuffle(List& list) {
  ExtensionUtils::Shuffle(list, rng);
}

// `ElapsedTime` in UTC and with short words: "3 mons ago".
std::string ElapsedTimeInUTC(std::chrono::sys_seconds utcDateEvent);

// The text as a raw DEFLATE stream in Base64.
std::string Compress(std::string_view uncompressedString);
// Throws `std::invalid_argument` for what is not Base64, or not a whole DEFLATE stream.
std::string Decompress(std::string_view compressedString);

// Only the last chunk may be shorter. Throws `std::invalid_argument` for a size below 1.
template <class T>
std::vector<std::vector<T>> ChunkBy(const std::vector<T>& source, int chunkSize) {
  if (chunkSize < 1) throw std::invalid_argument("A chunk must hold at least one element");
  std::vector<std::vector<T>> chunks;
  for (const T& element : source) {
    if (chunks.empty() || std::ssize(chunks.back()) == chunkSize) chunks.emplace_back();
    chunks.back().push_back(element);
  }
  return chunks;
}

// `len` distinct numbers from `min` up to but not including `max`, in the order drawn. Throws `std::out_of_range` when
// there are not that many.
std::vector<int> UniqueRandomNumbers(int min, int max, int len);

// Each puts one edge that far inside its anchor.
inline void SetLeft(AnchoredRect& rt, float left) { rt.offsetMin.x = left; }
inline void SetRight(AnchoredRect& rt, float right) { rt.offsetMax.x = -right; }
inline void SetTop(AnchoredRect& rt, float top) { rt.offsetMax.y = -top; }
inline void SetBottom(AnchoredRect& rt, float bottom) { rt.offsetMin.y = bottom; }

}  // namespace ExtensionUtilities
}  // namespace Poker
