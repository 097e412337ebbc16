/*
 * Draws numbers from a ChaCha20 stream, a block of 128 at a time, with the block count as the
 * nonce. A generator without its own seed compares its seeding with the process-wide one at each
 * draw. After `SeedAll` it therefore takes a new key at its next draw and drops what was left in
 * its block.
 */
#include "platform/runtime/Random.h"

#include <sodium.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace Poker {
namespace {

std::optional<std::uint64_t> seedOfAll;
// Gives each rekeyed generator a stream of its own, so that two under one seed differ. Stream 0 is
// left to generators with their own seed. Under `SeedAll`, repeatable results depend on generators
// making their first draws in the same order.
std::atomic<std::uint64_t> nextStream = 1;

void StartSodium() {
  static const bool started = sodium_init() >= 0;
  if (!started) throw std::runtime_error("The system has no source of entropy");
}

}  // namespace

Random::Random(std::uint64_t seed) : _hasOwnSeed(true) { SetKey(seed, 0); }

Random& Random::Shared() {
  static Random shared;
  return shared;
}

void Random::SeedAll(std::optional<std::uint64_t> seed) {
  seedOfAll = seed;
  nextStream = 1;
  // Raised last, since this is what makes generators pick up the seed and stream set above.
  ++_currentSeeding;
}

std::string Random::SecureToken(std::size_t bytes) {
  StartSodium();
  std::vector<unsigned char> entropy(bytes);
  randombytes_buf(entropy.data(), bytes);
  std::string hex(bytes * 2, '\0');
  // The terminating zero lands on the string's own, hence the one extra byte.
  sodium_bin2hex(hex.data(), hex.size() + 1, entropy.data(), bytes);
  return hex;
}

void Random::SetKey(std::uint64_t seed, std::uint64_t stream) {
  StartSodium();
  _key = {seed, stream, 0, 0};
  _left = 0;
  _blockCount = 0;
}

void Random::Rekey() {
  _seeding = _currentSeeding;
  SetKey(seedOfAll.value_or(0), nextStream++);
  // Without a seed, `SetKey` has served only to reset the counters, and entropy now replaces the
  // whole key.
  if (!seedOfAll) randombytes_buf(_key.data(), sizeof _key);
}

Random::result_type Random::RefreshAndDraw() {
  // A new generator has seeding 0 while the count starts at 1, so its first draw takes a key.
  if (!_hasOwnSeed && _seeding != _currentSeeding.load(std::memory_order_relaxed)) Rekey();
  if (_left == 0) {
    static_assert(sizeof _key == crypto_stream_chacha20_KEYBYTES);
    static_assert(sizeof _blockCount == crypto_stream_chacha20_NONCEBYTES);
    crypto_stream_chacha20(reinterpret_cast<unsigned char*>(_block.data()), sizeof _block,
                           reinterpret_cast<const unsigned char*>(&_blockCount),
                           reinterpret_cast<const unsigned char*>(_key.data()));
    ++_blockCount;
    _left = _block.size();
  }
  return _block[--_left];
}

double Random::NextDouble() {
  // Two draws make 64 bits, and a double holds 53 exactly. Dropping the lowest 11 avoids rounding,
  // so the largest result is 1 - 2^-53 and never 1.
  constexpr int kSpareBits = 64 - 53;
  const std::uint64_t upper = (*this)();
  return static_cast<double>((upper << 32 | (*this)()) >> kSpareBits) * 0x1p-53;
}

}  // namespace Poker
