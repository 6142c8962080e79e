/*
 * Keeps one shared table of factories keyed by view name: Register fills it, and Make finds a
 * view's factory and runs it on the caller's container.
 */
#include "game/devtools/UiTestData.h"

#include "engine/core/OrderedMap.h"
#include "engine/runtime/Runtime.h"

namespace Zavrinto::Game {

namespace {

struct Factories {
    Engine::OrderedMap<std::string, UiTestData::Factory> ByView;
};

} // namespace

void UiTestData::Register(std::string viewName, Factory make)
{
    // A second registration under the same name replaces the first.
    Engine::Global<Factories>().ByView.insert_or_assign(viewName, std::move(make));
}

Core::UiDataPtr UiTestData::Make(const std::string& viewName, Engine::Container& context)
{
    const auto& factories = Engine::Global<Factories>().ByView;
    const auto found = factories.find(viewName);
    return found == factories.end() ? Core::UiDataPtr() : found->second(context);
}

} // namespace Zavrinto::Game
