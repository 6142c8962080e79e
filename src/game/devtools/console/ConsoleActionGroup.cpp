/*
 * Turns a candidate count into a random index from the shared generator.
 */
#include "game/devtools/console/ConsoleActionGroup.h"

#include "engine/math/Random.h"

namespace Zavrinto::Game {

int RandomCandidate(int count)
{
    return Engine::Random::Shared().Range(0, count);
}

} // namespace Zavrinto::Game
