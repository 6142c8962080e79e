/*
 * Records the current locator in engine-wide storage and finds it again for the static getters.
 */
#include "game/shell/DPL.h"

#include "engine/core/Exceptions.h"
#include "engine/core/Handle.h"
#include "engine/runtime/Runtime.h"

namespace Zavrinto::Game {
namespace {

// A handle lets Instance notice that the locator is gone, where a plain pointer would dangle.
struct RegisteredLocator {
    Engine::Handle<DPL> Instance;
};

} // namespace

void DPL::Initialize()
{
    Engine::Global<RegisteredLocator>().Instance = this;
}

DPL& DPL::Instance()
{
    return Engine::Require(Engine::Global<RegisteredLocator>().Instance, "The data-provider locator");
}

} // namespace Zavrinto::Game
