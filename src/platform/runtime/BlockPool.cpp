/*
 * Keeps freed blocks of up to 2048 bytes in lists of the freeing thread, one list per 32-byte
 * step, and hands out the latest first. A free must name the size that was asked for, since the
 * size alone picks the list. Larger and empty requests go straight to the allocator.
 */
#include "platform/runtime/BlockPool.h"

#include <array>
#include <new>
#include <utility>

#if defined(__SANITIZE_ADDRESS__)
#define POKER_POISON_FREE_BLOCKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define POKER_POISON_FREE_BLOCKS 1
#endif
#endif

#ifdef POKER_POISON_FREE_BLOCKS
#include <sanitizer/asan_interface.h>
#endif

namespace Poker::Detail {
namespace {

constexpr std::size_t kStep = 32;
constexpr std::size_t kLargest = 2048;

struct KeptBlock {
  KeptBlock* next;
};

// Sizes 1 to 32 give 0, 33 to 64 give 1 and 2048 gives 63, the last list. Zero would wrap around,
// so callers rule it out first.
std::size_t BucketOf(std::size_t size) { return (size - 1) / kStep; }

// Trivial, so that reaching them costs no check of whether they were made yet.
constinit thread_local std::array<KeptBlock*, kLargest / kStep> freeBlocks{};
enum class PoolState { Unused, Open, Closed };
constinit thread_local PoolState poolState = PoolState::Unused;

// Gives the kept blocks back when the thread ends. Blocks freed after that go straight to the allocator.
struct Drain {
  Drain() { poolState = PoolState::Open; }
  ~Drain() {
    poolState = PoolState::Closed;
    for (KeptBlock*& head : freeBlocks) {
      while (head != nullptr) {
#ifdef POKER_POISON_FREE_BLOCKS
        ASAN_UNPOISON_MEMORY_REGION(head, sizeof(KeptBlock));
#endif
        ::operator delete(std::exchange(head, head->next));
      }
    }
  }
};

}  // namespace

void* AllocateBlock(std::size_t size) {
  if (size == 0 || size > kLargest) return ::operator new(size);
  KeptBlock*& head = freeBlocks[BucketOf(size)];
  if (KeptBlock* const block = head) {
#ifdef POKER_POISON_FREE_BLOCKS
    ASAN_UNPOISON_MEMORY_REGION(block, (BucketOf(size) + 1) * kStep);
#endif
    head = block->next;
    return block;
  }
  // The first allocation to find no kept block opens the pool. A closed one is not reopened, as
  // its drain has already run.
  if (poolState == PoolState::Unused) {
    thread_local const Drain drain;
  }
  // The bucket's full size, so that the block fits any later request of that bucket: 40 bytes get
  // 64.
  return ::operator new((BucketOf(size) + 1) * kStep);
}

void FreeBlock(void* block, std::size_t size) noexcept {
  if (size == 0 || size > kLargest || poolState != PoolState::Open) {
    ::operator delete(block);
    return;
  }
  KeptBlock*& head = freeBlocks[BucketOf(size)];
  head = new (block) KeptBlock{head};
#ifdef POKER_POISON_FREE_BLOCKS
  // Poisoned only after the link is written into it; AllocateBlock unpoisons the block before it
  // reads that link.
  ASAN_POISON_MEMORY_REGION(block, (BucketOf(size) + 1) * kStep);
#endif
}

}  // namespace Poker::Detail
