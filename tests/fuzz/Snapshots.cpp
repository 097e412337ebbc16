// The readers of a snapshot and of the other records that a table sends as text. The client target takes such texts on
// to the screens; this one tries a thousand times as many.
#include "flow/Plausibility.h"
#include "fuzz/FuzzTarget.h"
#include "fuzz/Mutator.h"
#include "fuzz/Recordings.h"
#include "table/GameJson.h"

namespace Poker::Fuzzing {
namespace {

// What was read must come through another writing and reading unchanged.
void ExpectStable(const std::string& text, auto read, auto write) {
  const auto record = read(text);
  if (!record) return;
  const std::string written = write(*record);
  const auto again = read(written);
  ASSERT_TRUE(again.has_value()) << written;
  EXPECT_EQ(write(*again), written);
}

class SnapshotHarness final : public Harness {
 public:
  void Run(ByteView input) override {
    const std::string text = TextOf(input);
    ExpectStable(text, &Core::ReadGameData, &Core::WriteGameData);
    ExpectStable(text, &Core::ReadSeatList, &Core::WriteSeatList);
    ExpectStable(text, &Core::ReadPots, &Core::WritePots);
    ExpectStable(text, &Core::ReadBestHands, &Core::WriteBestHands);
    ExpectStable(text, &Core::ReadFinalStacks, &Core::WriteFinalStacks);
    if (const auto snapshot = Core::ReadGameData(text)) static_cast<void>(IsPlausible(*snapshot));
  }
};

std::vector<Bytes> Seeds() {
  std::vector<Bytes> seeds;
  for (const Conversation& talk : RecordTables().toClient) {
    for (const Conversation::Line& line : talk.lines) {
      if (const ByteView json = FindJson(line.packet); !json.empty()) seeds.emplace_back(json.begin(), json.end());
    }
  }
  return seeds;
}

}  // namespace

const FuzzTarget kSnapshots{"snapshots", FuzzTarget::Format::Json, &Seeds, &Start<SnapshotHarness>};

}  // namespace Poker::Fuzzing
