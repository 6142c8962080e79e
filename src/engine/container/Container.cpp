/*
 * Makes services on demand, hands them out by type and ends them in a fixed order. Find uses
 * CastFor to pick a binding, and InstanceOf runs that binding's Make and keeps the result; Make
 * can lead back into Find for constructor arguments, so these methods are re-entrant.
 * CreateEagerServices, Start and Tick loop by index, since the code they run can bind more and so
 * move the vector's elements.
 */
#include "engine/container/Container.h"

#include "engine/core/Exceptions.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"

#include <ranges>

namespace Engine {
namespace {

/// How to see the binding's instance as `type`; null when it doesn't answer this request.
Binding::Cast CastFor(const Binding& binding, TypeId type, std::string_view id, TypeId consumer)
{
    for (const auto& [contract, cast] : binding.Contracts) {
        // The first contract of this type decides. The id must match exactly, so a plain request
        // passes over a binding that has an id, and a request without a consumer never gets one
        // with OnlyFor.
        if (contract == type)
            return binding.Id == id && (!binding.OnlyFor || binding.OnlyFor == consumer) ? cast : nullptr;
    }
    return nullptr;
}

} // namespace

Container::Container(Container* parent, Scene* scene) : _parent(parent), _scene(scene) {}

Container::~Container()
{
    Dispose();
    for (SceneObject* host : std::exchange(_hosts, {})) {
        if (host)
            host->DestroyImmediate();
    }
    // From here on, an Inject member in a dying service finds its context ended. The services then
    // go one by one from the back, as a vector promises no order for destroying its elements.
    EndLifetime();
    while (!_instances.empty())
        _instances.pop_back();
}

void Container::CreateEagerServices()
{
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Binding& binding = *_bindings[i];
        if (binding.NonLazy || binding.AsInitializable || binding.AsTickable || binding.AsDisposable)
            InstanceOf(binding);
    }
}

void Container::Start()
{
    CreateEagerServices();
    Runtime::Current().On(FramePhase::Tick).Add(this, &Container::Tick);
    for (std::size_t i = 0; i < _bindings.size(); ++i) {
        Binding& binding = *_bindings[i];
        // Taking the hook out of the binding lets Initialize run only once, even if Start is
        // called again. A service bound during this loop is reached too, and made here.
        if (const auto cast = std::exchange(binding.AsInitializable, nullptr))
            static_cast<IInitializable*>(cast(InstanceOf(binding)))->Initialize();
    }
}

void Container::Dispose()
{
    if (std::exchange(_disposed, true))
        return;
    for (const auto& binding : std::views::reverse(_bindings)) {
        if (binding->AsDisposable && binding->IsUsable())
            RunGuarded([&] { static_cast<IDisposable*>(binding->AsDisposable(binding->Instance))->Dispose(); });
    }
}

Scene& Container::GetScene() const
{
    return _scene ? *_scene : SceneManager::Instance().PersistentScene();
}

std::shared_ptr<void> Container::Unowned(const void* instance)
{
    // Owns nothing, so releasing it destroys nothing. InstanceOf tests the pointer held, so a null
    // one still counts as missing.
    return {std::shared_ptr<void>(), const_cast<void*>(instance)};
}

Binding& Container::AddBinding(TypeId type, std::function<std::shared_ptr<void>(Container&)> make)
{
    Binding& binding = *_bindings.emplace_back(std::make_unique<Binding>());
    binding.Type = type;
    binding.Make = std::move(make);
    return binding;
}

void* Container::Find(TypeId type, std::string_view id, TypeId consumer, bool required)
{
    if (type == TypeIdOf<Container>())
        return this;
    for (const auto& binding : std::views::reverse(_bindings)) {
        if (const auto cast = CastFor(*binding, type, id, consumer))
            return cast(InstanceOf(*binding));
    }
    // The parent makes its own services, so what is injected into them comes from the parent, not
    // from this context's bindings.
    if (_parent)
        return _parent->Find(type, id, consumer, required);
    if (!required)
        return nullptr;
    throw MissingReferenceException("Nothing is bound to " + std::string(type->Name) +
                                    (consumer ? ", which " + std::string(consumer->Name) + " needs." : "."));
}

std::vector<void*> Container::FindAll(TypeId type, TypeId consumer)
{
    std::vector<void*> all;
    for (Container* context = this; context; context = context->_parent) {
        for (const auto& binding : context->_bindings) {
            if (const auto cast = CastFor(*binding, type, {}, consumer))
                all.push_back(cast(context->InstanceOf(*binding)));
        }
    }
    return all;
}

void* Container::InstanceOf(Binding& binding)
{
    if (binding.IsUsable())
        return binding.Instance;
    const std::string name(binding.Type->Name);
    if (binding.Instance)
        throw MissingReferenceException(name + " has been destroyed.");
    // If A's constructor takes B& and B's takes A&, making A leads to B and back to A, whose flag
    // is still set, and this throws instead of recursing without end.
    if (std::exchange(binding.Making, true))
        throw InvalidOperationException(name + " is needed for its own construction: use an Inject member.");

    const std::size_t firstNewHost = _hosts.size();
    std::shared_ptr<void> instance;
    try {
        instance = binding.Make(*this);
    } catch (...) {
        // Lets a later request try again.
        binding.Making = false;
        throw;
    }
    binding.Making = false;
    if (!instance)
        throw MissingReferenceException("There is no " + name + " to bind.");
    binding.Instance = instance.get();
    if (binding.AsOwner)
        binding.InstanceLifetime = static_cast<Owner*>(binding.AsOwner(binding.Instance))->GetLifetime();
    // A service that a constructor asked for was stored before this one. If A takes B& from this
    // context, the order is B, A, and popping from the back destroys A while B still exists.
    _instances.push_back(std::move(instance));

    // Only now may a bound component wake: its Awake can lead back to this binding.
    if (firstNewHost < _hosts.size())
        _hosts[firstNewHost]->SetActive(true);
    return binding.Instance;
}

SceneObject& Container::CreateHost(const std::type_info& type)
{
    SceneObject& host = GetScene().CreateObject(ShortTypeName(type));
    host.SetContext(*this);
    host.SetActive(false);
    _hosts.emplace_back(&host);
    return host;
}

std::vector<SceneObject*> Container::SceneRoots() const
{
    return GetScene().Roots();
}

void Container::Tick()
{
    // Bindings are only ever added, after the others; one added by a tick is ticked in the same frame.
    for (std::size_t i = 0; !_disposed; ++i) {
        for (; _bindingsLookedAt < _bindings.size(); ++_bindingsLookedAt) {
            if (_bindings[_bindingsLookedAt]->AsTickable)
                _tickables.push_back(_bindings[_bindingsLookedAt].get());
        }
        if (i >= _tickables.size())
            break;
        const Binding& binding = *_tickables[i];
        // Tick makes no service: one bound late is skipped until something has asked for it.
        if (binding.IsUsable())
            RunGuarded([&] { static_cast<ITickable*>(binding.AsTickable(binding.Instance))->Tick(); });
    }
}

} // namespace Engine
