#pragma once

#include "engine/container/Inject.h"
#include "engine/container/Lifecycle.h"
#include "engine/core/Handle.h"
#include "engine/scene/SceneObject.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>

namespace Engine {

/// How a context gets one service, and the types it answers for.
struct Binding {
    using Cast = void* (*)(void*);

    TypeId Type = nullptr;
    std::function<std::shared_ptr<void>(Container&)> Make;
    std::vector<std::pair<TypeId, Cast>> Contracts;
    std::string Id;
    TypeId OnlyFor = nullptr;
    bool NonLazy = false;
    Cast AsInitializable = nullptr;
    Cast AsTickable = nullptr;
    Cast AsDisposable = nullptr;
    Cast AsOwner = nullptr;
    void* Instance = nullptr;
    Lifetime InstanceLifetime;
    bool Making = false;

    /// A bound component can be destroyed before its context ends.
    bool IsUsable() const { return Instance && !InstanceLifetime.HasEnded(); }
};

/// Refines a binding: `container.Bind<Clock>().As<IClock>().NonLazy();`
template <class T>
class Binder {
public:
    explicit Binder(Binding& binding) : _binding(binding)
    {
        As<T>();
        _binding.AsOwner = CastTo<Owner>();
        _binding.AsInitializable = CastTo<IInitializable>();
        _binding.AsTickable = CastTo<ITickable>();
        _binding.AsDisposable = CastTo<IDisposable>();
    }

    /// Answers for these interfaces too.
    template <class... Interfaces>
    Binder& As()
    {
        static_assert((std::is_convertible_v<T*, Interfaces*> && ...));
        (_binding.Contracts.emplace_back(TypeIdOf<Interfaces>(), CastTo<Interfaces>()), ...);
        return *this;
    }

    /// Made when the context starts, even if nothing asks for it.
    Binder& NonLazy()
    {
        _binding.NonLazy = true;
        return *this;
    }

    /// The context calls none of Initialize, Tick and Dispose.
    Binder& WithoutHooks()
    {
        _binding.AsInitializable = _binding.AsTickable = _binding.AsDisposable = nullptr;
        return *this;
    }

    Binder& WithId(std::string id)
    {
        _binding.Id = std::move(id);
        return *this;
    }

    template <class Consumer>
    Binder& WhenInjectedInto()
    {
        _binding.OnlyFor = TypeIdOf<Consumer>();
        return *this;
    }

private:
    template <class Interface>
    static Binding::Cast CastTo()
    {
        if constexpr (std::is_convertible_v<T*, Interface*>)
            return [](void* instance) -> void* { return static_cast<Interface*>(static_cast<T*>(instance)); };
        else
            return nullptr;
    }

    Binding& _binding;
};

/// A context of services, each a single instance that the context owns. It sees its parent's bindings, and must end
/// before its parent. Of several bindings of one type the last answers, so a test can bind a fake over the real one.
class Container final : public Owner {
public:
    /// Components that it creates go into `scene`, by default the one that is never unloaded.
    explicit Container(Container* parent = nullptr, Scene* scene = nullptr);
    /// Disposes, then destroys the services, the newest first.
    ~Container() override;
    Container(const Container&) = delete;

    /// Every constructor parameter of T is a reference to a bound type, or to the Container.
    template <class T>
    Binder<T> Bind()
    {
        return Add<T>([](Container& container) -> std::shared_ptr<void> { return container.Create<T>(); });
    }

    /// `make(container)` returns a smart pointer to T.
    template <class T, class Factory>
    Binder<T> BindFactory(Factory make)
    {
        return Add<T>(
            [make](Container& container) -> std::shared_ptr<void> { return std::shared_ptr<T>(make(container)); });
    }

    /// An object that outlives the context.
    template <class T>
    Binder<T> BindInstance(T& instance)
    {
        return Add<T>([&instance](Container&) { return Unowned(&instance); });
    }

    template <class T>
    Binder<T> BindShared(std::shared_ptr<T> instance)
    {
        return Add<T>([instance](Container&) -> std::shared_ptr<void> { return instance; });
    }

    /// A component on a new scene object of its own.
    template <class T>
    Binder<T> BindComponent()
    {
        return Add<T>(
            [](Container& container) { return Unowned(&container.CreateHost(typeid(T)).template AddComponent<T>()); });
    }

    /// The first such component in the context's scene, active or not.
    template <class T>
    Binder<T> BindInScene()
    {
        return Add<T>([](Container& container) {
            for (SceneObject* root : container.SceneRoots()) {
                if (T* found = root->GetComponentInChildren<T>(Inactive::Include))
                    return Unowned(found);
            }
            return Unowned(nullptr);
        });
    }

    /// Runs an installer: a class with `InstallBindings(Container&)`.
    template <class Installer>
    void Install()
    {
        Installer().InstallBindings(*this);
    }

    /// Throws when nothing is bound.
    template <class T>
    T& Resolve(std::string_view id = {})
    {
        return *static_cast<T*>(Find(TypeIdOf<T>(), id, nullptr, true));
    }

    template <class T>
    T* TryResolve(std::string_view id = {})
    {
        return static_cast<T*>(Find(TypeIdOf<T>(), id, nullptr, false));
    }

    /// This context's in binding order, then its parents'.
    template <class T>
    std::vector<T*> ResolveAll()
    {
        const InjectionScope scope(this, nullptr);
        return InjectAll<T>().Get();
    }

    /// A new object that the caller owns. `leading` are its first constructor arguments; the rest are injected.
    template <class T, class... Leading>
    std::unique_ptr<T> Create(Leading&&... leading)
    {
        const InjectionScope scope(this, TypeIdOf<T>());
        return Construct<T>(std::index_sequence<>(), std::forward<Leading>(leading)...);
    }

    /// Makes the services that are NonLazy or have hooks. Start does this first.
    void CreateEagerServices();
    /// Initialises the services and begins to tick them. What they throw comes out here.
    void Start();
    /// Ends the ticks and disposes the services, once.
    void Dispose();

    Container* Parent() const { return _parent; }
    Scene& GetScene() const;

private:
    friend class InjectionPoint;

    /// Turns into whichever service a constructor's parameter asks for.
    template <class Consumer>
    struct Dependency {
        Container& From;

        template <class T>
            requires(!std::is_same_v<std::remove_cv_t<T>, Consumer>)
        operator T&() const
        {
            return *static_cast<T*>(From.Find(TypeIdOf<T>(), {}, TypeIdOf<Consumer>(), true));
        }
    };

    template <class T, std::size_t>
    using NthDependency = Dependency<T>;

    /// Tries ever more injected arguments until a constructor fits.
    template <class T, std::size_t... Injected, class... Leading>
    std::unique_ptr<T> Construct(std::index_sequence<Injected...>, Leading&&... leading)
    {
        constexpr std::size_t MaxArguments = 32;
        static_assert(!std::is_abstract_v<T>, "The class leaves a pure virtual function unimplemented.");
        if constexpr (std::is_constructible_v<T, Leading..., NthDependency<T, Injected>...>)
            return std::unique_ptr<T>(new T(std::forward<Leading>(leading)..., NthDependency<T, Injected>{*this}...));
        else if constexpr (sizeof...(Injected) < MaxArguments)
            return Construct<T>(std::make_index_sequence<sizeof...(Injected) + 1>(), std::forward<Leading>(leading)...);
        else
            static_assert(sizeof(T) == 0, "The class needs a public constructor whose parameters are all references.");
    }

    template <class T>
    Binder<T> Add(std::function<std::shared_ptr<void>(Container&)> make)
    {
        return Binder<T>(AddBinding(TypeIdOf<T>(), std::move(make)));
    }

    static std::shared_ptr<void> Unowned(const void* instance);
    Binding& AddBinding(TypeId type, std::function<std::shared_ptr<void>(Container&)> make);
    void* Find(TypeId type, std::string_view id, TypeId consumer, bool required);
    std::vector<void*> FindAll(TypeId type, TypeId consumer);
    void* InstanceOf(Binding& binding);
    SceneObject& CreateHost(const std::type_info& type);
    std::vector<SceneObject*> SceneRoots() const;
    void Tick();

    Handle<Container> _parent;
    Scene* _scene;
    std::vector<std::unique_ptr<Binding>> _bindings;
    /// The bindings that tick, in order, among the first `_bindingsLookedAt`: a frame visits only these.
    std::vector<const Binding*> _tickables;
    std::size_t _bindingsLookedAt = 0;
    std::vector<std::shared_ptr<void>> _instances;
    std::vector<Handle<SceneObject>> _hosts;
    bool _disposed = false;
};

} // namespace Engine
