// The seeds of the targets that read network messages. They are recorded from scripted players at the real table
// server, so they follow the protocol as it changes. Each table sees chat, a late joiner, a player who drops out and
// comes back, a top-up and a player who leaves.
#pragma once

#include <string>
#include <vector>

#include "fuzz/Conversation.h"

namespace Poker::Fuzzing {

// Stands for the listener's account in what a client hears. It is as long as a real account.
inline const std::string kOwnAccount(28, '@');

struct Recordings {
  std::vector<Conversation> toServer;  // One for each table.
  std::vector<Conversation> toClient;  // One for each point of view worth having.
};

Recordings RecordTables();

std::vector<Net::Bytes> Encode(const std::vector<Conversation>& conversations);

// The two accounts are of one length.
Net::Bytes ReplaceAccount(Net::Bytes packet, const std::string& from, const std::string& to);

}  // namespace Poker::Fuzzing
