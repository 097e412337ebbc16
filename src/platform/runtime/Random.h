// Random numbers fit to deal cards: a ChaCha20 stream under a 256-bit key from the system's entropy.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <optional>
#include <string>

namespace Poker {

class Random {
 public:
  // Keyed from the system's entropy, or from the seed given to `SeedAll`.
  Random() = default;
  // Always gives the same sequence.
  explicit Random(std::uint64_t seed);

  // The process-wide source. Main thread only.
  static Random& Shared();

  // For tests: from now on every generator without a seed of its own, old or new, is repeatable.
  // No seed returns them to entropy.
  static void SeedAll(std::optional<std::uint64_t> seed);

  // `bytes` of system entropy in hexadecimal, for secrets and identifiers. Never repeatable.
  static std::string SecureToken(std::size_t bytes);

  // Unbiased in [0, bound), and in [low, high). An empty range gives its lower bound.
  int Next(int bound) { return Next(0, bound); }
  int Next(int low, int high);  // Inline, below: a deck's shuffle is fifty of these.

  // In [0, 1), and in [low, high).
  double NextDouble();
  double Range(double low, double high) { return low + (high - low) * NextDouble(); }

  // What the standard library asks of a generator.
  using result_type = std::uint32_t;
  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return UINT32_MAX; }
  // Inline, since a deck's shuffle is fifty draws: only a new block or a new seeding takes a call.
  result_type operator()() {
    const bool reseeded = !_hasOwnSeed && _seeding != _currentSeeding.load(std::memory_order_relaxed);
    return (_left == 0 || reseeded) ? RefreshAndDraw() : _block[--_left];
  }

 private:
  // The `SeedAll` calls so far, from 1.
  static inline std::atomic<std::uint64_t> _currentSeeding = 1;

  void SetKey(std::uint64_t seed, std::uint64_t stream);
  void Rekey();
  // Rekeys if the seeding changed, fills the block if it is used up, and draws.
  result_type RefreshAndDraw();

  std::array<std::uint64_t, 4> _key{};
  std::array<result_type, 128> _block{};
  std::size_t _left = 0;
  std::uint64_t _blockCount = 0;
  // The `SeedAll` call that the key stems from.
  std::uint64_t _seeding = 0;
  bool _hasOwnSeed = false;
};

inline int Random::Next(int low, int high) {
  if (high <= low) return low;
  const auto span = static_cast<result_type>(std::int64_t{high} - low);
  // The lowest 2^32 mod span draws would favour the small results, so they are drawn again. That is fewer than `span`,
  // so the division that finds them is needed only for a draw below it: a deck's shuffle is fifty draws.
  result_type draw = (*this)();
  if (draw < span) {
    const result_type unfair = -span % span;
    while (draw < unfair) draw = (*this)();
  }
  return static_cast<int>(std::int64_t{low} + draw % span);
}

}  // namespace Poker
