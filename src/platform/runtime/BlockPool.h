// Memory for coroutine frames and the results they share. A hand at the table starts and ends a few hundred short
// coroutines, and handing their blocks back to the allocator every time took a large part of its time.
#pragma once

#include <cstddef>

namespace Poker::Detail {

// Blocks of one thread, kept for reuse by size. A block may be given back on any thread.
void* AllocateBlock(std::size_t size);
void FreeBlock(void* block, std::size_t size) noexcept;

// For std::allocate_shared.
template <class T>
struct BlockAllocator {
  using value_type = T;

  BlockAllocator() = default;
  template <class U>
  BlockAllocator(const BlockAllocator<U>&) noexcept {}  // NOLINT(google-explicit-constructor)

  T* allocate(std::size_t count) { return static_cast<T*>(AllocateBlock(count * sizeof(T))); }
  void deallocate(T* block, std::size_t count) noexcept { FreeBlock(block, count * sizeof(T)); }

  template <class U>
  bool operator==(const BlockAllocator<U>&) const noexcept {
    return true;
  }
};

}  // namespace Poker::Detail
