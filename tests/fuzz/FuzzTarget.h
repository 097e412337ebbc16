// A fuzz target feeds bytes from outside to the real code that reads them. It has found a fault when a sanitizer
// objects, an expectation fails or the frame loop reports a failure. scripts/fuzz runs the targets under libFuzzer;
// the ordinary tests replay their seeds.
#pragma once

#include <gmock/gmock.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/net/Wire.h"

namespace Poker::Fuzzing {

using Net::Bytes;
using Net::ByteView;

// Lives for any number of inputs.
class Harness {
 public:
  virtual ~Harness() = default;
  virtual void Run(ByteView input) = 0;
};

struct FuzzTarget {
  enum class Format { Json, Conversation };

  const char* name;
  Format format;
  // Well-formed inputs. Not to be asked for while a harness lives: they may come from playing a table.
  std::vector<Bytes> (*seeds)();
  std::unique_ptr<Harness> (*start)();
};

extern const FuzzTarget kClientMessages, kHostingAnswers, kPayload, kRemoteConfig, kServerMessages, kSnapshots;

inline constexpr const FuzzTarget* kTargets[] = {&kServerMessages, &kClientMessages, &kPayload,
                                                 &kSnapshots,      &kHostingAnswers, &kRemoteConfig};

// A test fixture, put to use outside a test.
template <class Fixture>
class Standalone : public Fixture {
 public:
  ~Standalone() override { this->TearDown(); }

  void ExpectNoFailures() { EXPECT_THAT(this->TakeFailures(), ::testing::IsEmpty()); }

 private:
  void TestBody() override {}
};

template <class T>
std::unique_ptr<Harness> Start() {
  return std::make_unique<T>();
}

inline std::string TextOf(ByteView bytes) { return {bytes.begin(), bytes.end()}; }
inline Bytes BytesOf(std::string_view text) { return {text.begin(), text.end()}; }

}  // namespace Poker::Fuzzing
