/*
 * Stores shared bitmaps by key and counts their bytes. Get stamps an entry with the current frame;
 * EndFrame, due once after each frame's drawing, evicts by those stamps and then moves on to the
 * next frame.
 */
#include "platform/device/BitmapCache.h"

#include <algorithm>

namespace Poker::Device {

std::shared_ptr<const Bitmap> BitmapCache::Get(const std::string& key, const std::function<Bitmap()>& make) {
  auto found = _entries.find(key);
  if (found == _entries.end()) {
    found = _entries.emplace(key, Entry{std::make_shared<const Bitmap>(make())}).first;
    _byteCount += found->second.bitmap->byteCount();
  }
  found->second.lastUsed = _frame;
  return found->second.bitmap;
}

void BitmapCache::EndFrame() {
  if (_byteCount > _budget) {
    for (auto& [key, entry] : _entries) {
      if (entry.bitmap.use_count() > 1) entry.lastUsed = _frame;
    }
  }
  // With a budget of 100 and unheld entries of 60, 50 and 40 bytes last used in frames 3, 5 and 5,
  // the end of frame 5 drops the 60 and stops at 90.
  while (_byteCount > _budget) {
    const auto oldest = std::ranges::min_element(_entries, {}, [](const auto& entry) { return entry.second.lastUsed; });
    // If even the oldest entry belongs to this frame, all do, and the cache stays over budget.
    if (oldest->second.lastUsed == _frame) break;
    _byteCount -= oldest->second.bitmap->byteCount();
    _entries.erase(oldest);
  }
  ++_frame;
}

}  // namespace Poker::Device
