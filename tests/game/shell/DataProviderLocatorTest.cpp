/*
 * Follows the static locator DPL through the life of two successive main contexts. Starting a
 * context makes its locator the current one, and destroying it clears the locator only if no newer
 * one has taken over.
 */
#include "engine/container/Container.h"
#include "engine/core/Exceptions.h"
#include "game/design/GameDefinitionModel.h"
#include "game/shell/DPL.h"
#include "tests/zavcore/support/CoreTest.h"

namespace Zavrinto::Game {

namespace {

using DataProviderLocatorTest = Testing::CoreTest;

/// A main context that holds only what the test reads through the locator.
struct MainContext {
    explicit MainContext(Engine::Container& application) : container(&application)
    {
        container.BindInstance(definitions).As<IGameDefinitionDataProvider>();
        container.Bind<DPL>();
        container.Start();
    }

    // Declared before the container, so it is destroyed after it and the bound instance outlives
    // its user.
    GameDefinitionModel definitions;
    Engine::Container container;
};

TEST_F(DataProviderLocatorTest, AfterAReloadEveryGetterReadsTheNewContextAndNeverAnEndedOne)
{
    EXPECT_THROW(DPL::GameDefinitionDataProvider(), Engine::MissingReferenceException);

    auto first = std::make_unique<MainContext>(Context());
    EXPECT_EQ(&DPL::GameDefinitionDataProvider(), &first->definitions);
    // Disposed but not destroyed: the getter still reads the old model.
    first->container.Dispose();
    EXPECT_EQ(&DPL::GameDefinitionDataProvider(), &first->definitions) << "until the next context takes over";

    auto second = std::make_unique<MainContext>(Context());
    EXPECT_EQ(&DPL::GameDefinitionDataProvider(), &second->definitions);
    // Destroyed after its successor started, so its cleanup must not clear the current locator.
    first.reset();
    EXPECT_EQ(&DPL::GameDefinitionDataProvider(), &second->definitions) << "the old locator leaves the new one be";

    second.reset();
    EXPECT_THROW(DPL::GameDefinitionDataProvider(), Engine::MissingReferenceException);
}

} // namespace

} // namespace Zavrinto::Game
