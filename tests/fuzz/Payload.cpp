// The connection payload, from which a table server takes its rules. A table that accepts one plays by them, and
// keeps every chip of every hand where it belongs.
#include "foundation/JSONHelper.h"
#include "fuzz/TableRig.h"
#include "support/ChipAudit.h"
#include "support/ScriptedPlayer.h"

namespace Poker::Fuzzing {
namespace {

using Testing::ScriptedPlayer;

// The audit starts from nothing for each input, so the balances of an earlier table don't carry
// over.
void AuditChips(const std::vector<Core::GameEventRow>& rows) {
  Testing::ChipAudit audit;
  for (const Core::GameEventRow& row : rows) audit.Record(row);
}

class PayloadHarness final : public Harness {
 public:
  void Run(ByteView input) override {
    const std::uint16_t port = _rig.Open();
    // The input is used twice: as raw text by the first player, and parsed to give both players a
    // GameInfo. Defaults fill in for text that doesn't parse.
    GameInfo info = JSONHelper::TryDeSerializeJSON<GameInfo>(TextOf(input)).value_or(GameInfo{});
    ScriptedPlayer first(port, {.info = info, .rawPayload = TextOf(input)});
    TableRig::Settle();
    TableRig::Settle();
    // A refused first player leaves no game to play, and the run goes straight on to the audit.
    if (first.isConnected()) {
      // The second player needs an account apart from the first one's to count as somebody else.
      info.userID = "second";
      ScriptedPlayer second(port, {.info = info});
      first.style = second.style = ScriptedPlayer::Style::AllIn;
      TableRig::Settle();
      _rig.Advance(4s);
      // The connection may have ended during the four seconds before, so it is checked again
      // before the call.
      if (first.isConnected()) first.session().ForceStartPrivateGameServerRpc();
      _rig.Advance(60s);
    }
    AuditChips(first.rows);
    // The rig outlives the input, and the next run opens it anew.
    _rig.Close();
  }

 private:
  TableRig _rig;
};

// Two modes by four rules give eight seeds, with the coins at the highest value an int holds.
std::vector<Bytes> Seeds() {
  std::vector<Bytes> seeds;
  for (const GameMode mode : {GameMode::OnlineRandom, GameMode::OnlinePrivate}) {
    for (const RuleMode rule : {RuleMode::TexasHoldEm, RuleMode::Omaha, RuleMode::FoldOrAllIn, RuleMode::SitAndGo}) {
      const GameInfo info{.ruleMode = rule,
                          .gameMode = mode,
                          .userID = "first",
                          .coins = INT_MAX,
                          .smallBlind = TableRig::kSmallBlind,
                          .minBuyIn = TableRig::kBuyIn,
                          .roomCode = TableRig::kRoomCode};
      seeds.push_back(BytesOf(JSONHelper::SerializeJSON(info)));
    }
  }
  return seeds;
}

}  // namespace

const FuzzTarget kPayload{"payload", FuzzTarget::Format::Json, &Seeds, &Start<PayloadHarness>};

}  // namespace Poker::Fuzzing
