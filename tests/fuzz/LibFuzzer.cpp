// What libFuzzer calls. It leaves the options with two dashes to us:
//   poker-fuzz --list
//   poker-fuzz --target=NAME --write-seeds=FOLDER
//   poker-fuzz --target=NAME [libFuzzer's options] [CORPUS_FOLDER | INPUT_FILE...]
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <span>

#include "fuzz/FuzzTarget.h"
#include "fuzz/Mutator.h"
#include "platform/runtime/Files.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace Poker::Fuzzing {
namespace {

const FuzzTarget* target = nullptr;
std::unique_ptr<Harness> harness;

std::optional<std::string_view> Option(std::span<char*> arguments, std::string_view prefix) {
  for (const std::string_view argument : arguments) {
    if (argument.starts_with(prefix)) return argument.substr(prefix.size());
  }
  return std::nullopt;
}

Bytes Scramble(Bytes bytes) {
  constexpr std::size_t kMostGrowth = 64;
  const std::size_t size = bytes.size();
  bytes.resize(size + kMostGrowth);
  bytes.resize(LLVMFuzzerMutate(bytes.data(), size, bytes.size()));
  return bytes;
}

void Initialize(std::span<char*> arguments) {
  for (const FuzzTarget* known : kTargets) {
    if (Option(arguments, "--list")) fmt::print("{}\n", known->name);
    if (Option(arguments, "--target=") == known->name) target = known;
  }
  if (Option(arguments, "--list")) std::exit(EXIT_SUCCESS);
  if (target == nullptr) {
    fmt::print(stderr, "Name one of the targets of --list with --target=NAME.\n");
    std::exit(EXIT_FAILURE);
  }

  // A failed expectation throws, which ends the process and so has the input saved.
  ::testing::InitGoogleMock();
  GTEST_FLAG_SET(throw_on_failure, true);
  if (const auto folder = Option(arguments, "--write-seeds=")) {
    for (int number = 0; const Bytes& seed : target->seeds()) {
      Files::WriteAtomically(std::filesystem::path(*folder) / fmt::format("seed-{}", ++number), TextOf(seed));
    }
    std::exit(EXIT_SUCCESS);
  }
  harness = target->start();
  // Registered now, it runs before the statics that the harness has brought into being are destroyed.
  std::atexit([] { harness.reset(); });
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  Initialize({*argv, static_cast<std::size_t>(*argc)});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  harness->Run({data, size});
  return 0;
}

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned seed) {
  const Bytes mutant = Mutator(seed, &Scramble).Mutate(target->format, {data, data + size});
  if (mutant.size() > maxSize) return size;
  std::ranges::copy(mutant, data);
  return mutant.size();
}

}  // namespace Poker::Fuzzing
