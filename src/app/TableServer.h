// The program's other role: a headless server for one online table. It opens no window or sound device and writes no
// player data.
#pragma once

#include <span>

#include "platform/runtime/Task.h"

namespace Poker {

class Scene;

// Fills an empty scene with a table server, which listens where the settings say within a frame or two. The result is
// false when it cannot. The caller steps the frames.
Async<bool> StartTableServer(Scene& scene);

// Tells its players, empties the scene and waits a moment for its last requests.
void StopTableServer();

// Runs a table server in real time, asleep between packets and timers, until it quits or gets SIGTERM or SIGINT.
// Prints "listening <port>" to standard output once clients can connect. The arguments are only logged. Returns the
// process's exit code.
int RunTableServer(std::span<char* const> arguments = {});

}  // namespace Poker
