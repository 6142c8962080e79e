#pragma once

#include "engine/assets/Assets.h"
#include "engine/container/Inject.h"
#include "engine/core/Exceptions.h"
#include "engine/routines/Routine.h"
#include "engine/scene/SceneObject.h"
#include "game/assets/TemplateCatalogue.h"

#include <variant>

namespace Zavrinto::Core {
class ICoroutineService;
}
namespace Zavrinto::Modules {
class IClock;
}

namespace Zavrinto::Game {

/// Whatever is bound as this is initialised while the city or a quarter loads.
class ITemplateViewFactory {
public:
    virtual ~ITemplateViewFactory() = default;

    virtual Engine::Routine Initialize() = 0;
};

/// Slows the factories' graphics down, to try the game with late ones. A Global; in seconds.
struct TemplateLoadingLag {
    float ArtificialLoadingLag = 0;
    float ArtificialRandomLagScatter = 0;
};

/// The part of a TemplateViewFactory that does not depend on its view.
class TemplateViewFactoryBase : public ITemplateViewFactory, public Engine::Owner {
public:
    /// Follows the folder and the asset id in a graphic's address.
    static constexpr char TemplateSuffix[] = ".template";

    /// A catalogue's reference is trusted; an address that was put together is looked up first.
    using AssetLocation = std::variant<Engine::AssetReference, std::string>;
    /// Gets the template, which it has to instantiate.
    using OnLoaded = Engine::Callback<const Engine::Template&>;
    /// `error` is empty for an address that does not exist. Never called after the factory's end.
    using FallbackHandler = std::function<Engine::Template(const std::string& location, const std::string& error)>;

    /// Loads the view's template, once.
    Engine::Routine Initialize() override;

    /// Always calls back, if need be with the fallback: at once for an unknown address, else in a later frame, and
    /// with `waitForInitialization` at the end of that frame.
    void LoadAsset(const AssetLocation& location, OnLoaded onLoaded, FallbackHandler fallbackHandler = {},
                   bool waitForInitialization = false);

    static bool IsAssetLocationValid(const AssetLocation& location);
    /// A named cube, so that the gap shows in the world.
    static Engine::Template Fallback(const std::string& location, const std::string& error);
    /// For callers that handle a missing graphic themselves.
    static Engine::Template NoFallback(const std::string& /*location*/, const std::string& /*error*/) { return {}; }

protected:
    explicit TemplateViewFactoryBase(const std::type_info& viewType) : _viewType(viewType) {}

    virtual Engine::AssetReference TemplateAssetReference() const = 0;
    /// Throws before Initialize has loaded it.
    const Engine::Template& CachedTemplate() const;
    /// A copy of the cached template under `parent`. Without injection its components are made in an empty context
    /// that ends at once, so their injected members find nothing; its local placement stays as the template sets it.
    Engine::SceneObject& InstantiateCached(Engine::SceneObject& parent, bool runDiInjection) const;

    Engine::Inject<TemplateCatalogue> _templateCatalogue;

private:
    void OnTemplateLoaded(const Engine::AssetLoad<Engine::Template>& load);
    void Deliver(const OnLoaded& onLoaded, const Engine::Template& loaded, bool waitForInitialization);
    Engine::Routine DelayedOnLoaded(OnLoaded onLoaded, Engine::Template loaded);

    Engine::Inject<Modules::IClock> _clock;
    Engine::Inject<Core::ICoroutineService> _coroutineService;
    const std::type_info& _viewType;
    Engine::Template _cachedTemplate;
};

/// Base of the factories that make the world's views from one preloaded template. The main context owns them.
template <class View>
class TemplateViewFactory : public TemplateViewFactoryBase {
public:
    TemplateViewFactory() : TemplateViewFactoryBase(typeid(View)) {}

    /// With injection, the view is injected from its parent's context, like every new object.
    View& Instantiate(Engine::SceneObject& parent, bool runDiInjection = true) const
    {
        Engine::SceneObject& instance = InstantiateCached(parent, runDiInjection);
        return Engine::Require(instance.GetComponent<View>(), "The view component of a template");
    }
};

} // namespace Zavrinto::Game
