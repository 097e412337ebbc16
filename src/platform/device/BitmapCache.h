// Keeps rasterised images and gradients within a memory budget by dropping those that were drawn longest ago.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/device/Bitmap.h"

namespace Poker::Device {

class BitmapCache {
 public:
  explicit BitmapCache(std::size_t budgetInBytes) : _budget(budgetInBytes) {}

  // The bitmap stored under `key`; `make` supplies it the first time.
  std::shared_ptr<const Bitmap> Get(const std::string& key, const std::function<Bitmap()>& make);

  // Enforces the budget. What this frame drew always stays, or a crowded screen would rasterise on every frame; so does
  // what a frame still holds from earlier, since its memory could not be given back.
  void EndFrame();

  void SetBudget(std::size_t budgetInBytes) { _budget = budgetInBytes; }
  std::size_t byteCount() const { return _byteCount; }

 private:
  struct Entry {
    std::shared_ptr<const Bitmap> bitmap;
    std::uint64_t lastUsed = 0;
  };

  std::unordered_map<std::string, Entry> _entries;
  std::size_t _budget;
  std::size_t _byteCount = 0;
  std::uint64_t _frame = 0;
};

}  // namespace Poker::Device
