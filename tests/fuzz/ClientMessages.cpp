// A table server's packets, through the transport, the session and the game flow to the real screens.
#include <fmt/core.h>

#include <array>

#include "fuzz/PhoneRig.h"
#include "fuzz/Recordings.h"
#include "fuzz/TableRig.h"
#include "online/NetworkController.h"
#include "platform/runtime/FrameLoop.h"

namespace Poker::Fuzzing {
namespace {

using Net::Transport;

// One for each bit of a line's actor, lowest first.
constexpr std::array kButtons{"RaiseButton", "ConfirmRaiseButton",       "CallButton",
                              "CheckButton", "RaiseAllInButton",         "SitAndGoRewardPanelContinueButton",
                              "ChatButton",  "GamePlayScreen/BackButton"};
// Room for the connections that a client gives up.
constexpr std::size_t kMaxPeers = 16;
// A frame with the screens in it is what takes a fuzzer's time, so short waits are saved up.
constexpr Duration kShortestFrame = 500ms;

// Says its lines to whoever greeted it last, and listens to nothing else.
class Impostor {
 public:
  std::uint16_t port() const { return _transport->localPort(); }

  void Say(const Bytes& packet) {
    if (_client) _transport->Send(*_client, packet);
    _transport->Flush();
  }

 private:
  void Listen() {
    while (const auto event = _transport->Poll()) {
      if (event->kind == Transport::Event::Kind::Opened) _client = event->peer;
    }
  }

  std::unique_ptr<Transport> _transport = Transport::Listen({}, kMaxPeers);
  std::optional<Transport::Peer> _client;
  Subscription _eachFrame = FrameLoop::onFrameEnd.Subscribe(this, &Impostor::Listen);
};

class ClientHarness final : public Harness {
 public:
  ClientHarness() { EXPECT_EQ(_account.size(), kOwnAccount.size()); }

  void Run(ByteView input) override {
    Conversation talk;
    if (!Net::Reader(input).ReadAll(talk) || talk.rule < RuleMode::TexasHoldEm || talk.rule > RuleMode::SitAndGo)
      return;
    Impostor server;
    Connect(talk, server);

    Duration owed{};
    for (const Conversation::Line& line : talk.lines) {
      owed += line.ticksBefore * Conversation::kTick;
      if (owed >= kShortestFrame) Wait(std::exchange(owed, {}));
      if (line.actor != 0) TryButtons(line.actor);
      server.Say(ReplaceAccount(line.packet, kOwnAccount, _account));
    }
    Wait(3s);
    _phone.ReturnToMenu();
  }

 private:
  void Connect(const Conversation& talk, const Impostor& server) {
    _phone.hosting.ListTable(fmt::format("{}{}#{}#{}", talk.isPrivate ? "" : "online@", TableRig::kRoomCode,
                                         TableRig::kSmallBlind, static_cast<int>(talk.rule)),
                             server.port());
    PhoneRig::GoToTable(talk.isPrivate ? PhoneRig::Way::JoinRoom : PhoneRig::Way::RandomTable, talk.rule);
    TableRig::Settle();
    TableRig::Settle();
    EXPECT_TRUE(NetworkController::instance->networkManager().isClient()) << _phone.app.ScreenText();
  }

  void TryButtons(unsigned bits) {
    PhoneRig::Step(0ms);
    for (const char* button : kButtons) {
      if (bits % 2 == 1) _phone.TapIfPossible(button);
      bits /= 2;
    }
  }

  static void Wait(Duration span) {
    for (; span > Duration::zero(); span -= kShortestFrame) PhoneRig::Step(std::min(span, kShortestFrame));
  }

  PhoneRig _phone;
  std::string _account = NetworkController::instance->GetAuthenticationID();
};

std::vector<Bytes> Seeds() { return Encode(RecordTables().toClient); }

}  // namespace

const FuzzTarget kClientMessages{"client", FuzzTarget::Format::Conversation, &Seeds, &Start<ClientHarness>};

}  // namespace Poker::Fuzzing
