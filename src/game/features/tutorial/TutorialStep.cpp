/*
 * Gives a tutorial step its default behaviour: Perform picks Execute or Run, and the base Run just
 * waits a frame.
 */
#include "game/features/tutorial/TutorialStep.h"

#include "game/assets/TutorialCatalogue.h"

#include <boost/core/demangle.hpp>

namespace Zavrinto::Game {

using namespace Engine;

Routine TutorialStep::Run()
{
    co_yield NextFrame{};
}

std::string TutorialStep::GetName() const
{
    // Without a colon, rfind gives npos, and adding 1 wraps to 0, so the whole name is kept.
    const std::string name = boost::core::demangle(typeid(*this).name());
    return name.substr(name.rfind(':') + 1);
}

Routine TutorialStep::Perform()
{
    if (ExecuteDirectly())
        Execute();
    else
        co_yield Run();
}

const TutorialLookup& TutorialStep::Lookup() const
{
    return _tutorialCatalogue->TutorialLookup;
}

} // namespace Zavrinto::Game
