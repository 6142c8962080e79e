#pragma once

#include "engine/container/Container.h"

namespace Zavrinto::Modules::DiContainerExtensions {

/// The classes that may have a restricted binding's own class injected.
template <class... Classes>
struct Consumers {};

/// Binds one T that only these consumers get as T, and that anybody gets by the listed interfaces:
/// `BindRestrictedWithInterfaces<GuildModel, IGuildDataProvider>(container, Consumers<GuildService>())`.
template <class T, class... Interfaces, class... Allowed>
void BindRestrictedWithInterfaces(Engine::Container& container, Consumers<Allowed...>)
{
    const std::string id = "Restricted " + std::to_string(Engine::NextInstanceId());
    container.Bind<T>().WithId(id);

    // Owns nothing: the binding above does, and gets the hooks.
    const auto alias = [id](Engine::Container& from) {
        return std::shared_ptr<T>(std::shared_ptr<T>(), &from.Resolve<T>(id));
    };
    (container.BindFactory<T>(alias).WithoutHooks().template WhenInjectedInto<Allowed>(), ...);
    (container.BindFactory<Interfaces>(alias).WithoutHooks(), ...);
}

/// The same for one consumer.
template <class T, class Consumer, class... Interfaces>
void BindRestricted(Engine::Container& container)
{
    BindRestrictedWithInterfaces<T, Interfaces...>(container, Consumers<Consumer>());
}

/// Without any interface.
template <class T, class... Allowed>
void BindRestricted(Engine::Container& container, Consumers<Allowed...> consumers)
{
    BindRestrictedWithInterfaces<T>(container, consumers);
}

} // namespace Zavrinto::Modules::DiContainerExtensions
