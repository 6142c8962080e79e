#pragma once

#include "tests/engine/support/TestEngine.h"

namespace Testing {

/// From now on, until a Restart, game time waits for the servers: an answer arrives in the frame after its request.
void RunInLockstepWithNetwork();

/// Steps short frames until the condition holds; false after some seconds of real time. For what a peer does of its
/// own accord, and for real time-outs.
[[nodiscard]] bool Await(TestEngine& engine, const std::function<bool()>& condition);

} // namespace Testing
