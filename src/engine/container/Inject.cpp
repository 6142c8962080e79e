/*
 * Ties Inject members to the container that is constructing their object. Each InjectionScope
 * links to the one it replaces, so nested constructions on a thread form a stack, and an
 * InjectionPoint copies what it needs from the innermost.
 */
#include "engine/container/Inject.h"

#include "engine/container/Container.h"
#include "engine/core/Exceptions.h"

namespace Engine {
namespace {

thread_local const InjectionScope* innermost = nullptr;

} // namespace

InjectionScope::InjectionScope(Container* container, TypeId consumer)
    : _container(container), _consumer(consumer), _outer(std::exchange(innermost, this))
{}

InjectionScope::~InjectionScope()
{
    innermost = _outer;
}

InjectionPoint::InjectionPoint()
{
    if (!innermost || !innermost->_container)
        return;
    _container = innermost->_container;
    _containerLifetime = _container->GetLifetime();
    _consumer = innermost->_consumer;
}

void* InjectionPoint::Find(TypeId type, std::string_view id, bool required) const
{
    if (!_containerLifetime.IsAlive()) {
        if (!required)
            return nullptr;
        throw MissingReferenceException("No context is there to inject " + std::string(type->Name) + ".");
    }
    // The lifetime check comes first because the cached pointer may dangle once the context has
    // ended. A null result is not remembered, so a binding added later can still be found.
    if (!_cached)
        _cached = _container->Find(type, id, _consumer, required);
    return _cached;
}

std::vector<void*> InjectionPoint::FindAll(TypeId type) const
{
    return _containerLifetime.IsAlive() ? _container->FindAll(type, _consumer) : std::vector<void*>();
}

} // namespace Engine
