/*
 * Loads templates and turns them into scene objects, along two separate paths. Initialize loads a
 * view's own template into the cache, from which InstantiateCached later makes copies, so it has
 * to finish first. LoadAsset leaves that cache alone: it loads the template at the given location
 * and hands it, or a fallback, to a callback, which Deliver may postpone.
 */
#include "game/assets/TemplateViewFactory.h"

#include "engine/container/Container.h"
#include "engine/core/TypeName.h"
#include "engine/math/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/runtime/Runtime.h"
#include "game/integration/logger/LoggerGame.h"
#include "modules/clock/IClock.h"
#include "modules/helpers/AssetLoaderHelper.h"
#include "zavcore/logger/CoreLogger.h"
#include "zavcore/routines/ICoroutineService.h"

namespace Zavrinto::Game {

using namespace Engine;
using namespace Modules;

namespace {

const std::string& AddressOf(const TemplateViewFactoryBase::AssetLocation& location)
{
    // The result points into `location`, so it is valid only as long as that variant is.
    const auto* reference = std::get_if<AssetReference>(&location);
    return reference ? reference->Address : std::get<std::string>(location);
}

float NextLag()
{
    const auto& settings = Global<TemplateLoadingLag>();
    const float scatter = settings.ArtificialRandomLagScatter;
    // With a lag of 0.1 and a scatter of 0.5 the sum lies between -0.4 and 0.6. Deliver treats a
    // result of zero or less as no lag.
    return settings.ArtificialLoadingLag + Random::Shared().Range(-scatter, scatter);
}

} // namespace

Routine TemplateViewFactoryBase::Initialize()
{
    // A failed load leaves the cache empty, so a further call tries again.
    if (_cachedTemplate)
        co_return;
    co_yield AssetLoaderHelper::LoadAssetAsync<Template>(TemplateAssetReference(),
                                                         {this, &TemplateViewFactoryBase::OnTemplateLoaded});
}

void TemplateViewFactoryBase::OnTemplateLoaded(const AssetLoad<Template>& load)
{
    if (!load.Succeeded()) {
        Core::CoreLogger::ErrorFormat(LoggerGame::Game_Error, this,
                                      "Could not find AssetLoader ({0}) asset for reference: {1}",
                                      ShortTypeName(_viewType), TemplateAssetReference().Address);
        return;
    }
    _cachedTemplate = *load.Result;
}

const Template& TemplateViewFactoryBase::CachedTemplate() const
{
    if (!_cachedTemplate)
        throw InvalidOperationException("The template of " + ShortTypeName(_viewType) + " is not loaded.");
    return _cachedTemplate;
}

SceneObject& TemplateViewFactoryBase::InstantiateCached(SceneObject& parent, bool runDiInjection) const
{
    const Template& source = CachedTemplate();
    if (runDiInjection)
        return source.Instantiate(parent);

    // A new object takes its parent's context, so the copy is built under a stand-in parent that has an empty one.
    Container nothing;
    SceneObject& standIn = parent.CreateChild(source.Name() + "(Uninjected)");
    standIn.SetContext(nothing);
    try {
        SceneObject& copy = source.Instantiate(standIn);
        copy.SetParent(&parent, Keep::LocalPose);
        standIn.DestroyImmediate();
        return copy;
    } catch (...) {
        standIn.DestroyImmediate();
        throw;
    }
}

void TemplateViewFactoryBase::LoadAsset(const AssetLocation& location, OnLoaded onLoaded,
                                        FallbackHandler fallbackHandler, bool waitForInitialization)
{
    if (!fallbackHandler)
        fallbackHandler = &Fallback;

    const std::string& address = AddressOf(location);
    if (!IsAssetLocationValid(location)) {
        onLoaded(fallbackHandler(address, {}));
        return;
    }

    const auto load = Assets::Instance().LoadAsync<Template>(address);
    // The callback outlives this call, so it captures copies of the address, the handlers and the
    // flag.
    load->OnCompleted({this, [=, this, &result = *load] {
                           if (result.Succeeded())
                               Deliver(onLoaded, *result.Result, waitForInitialization);
                           else
                               onLoaded(fallbackHandler(address, result.Error()));
                       }});
}

void TemplateViewFactoryBase::Deliver(const OnLoaded& onLoaded, const Template& loaded, bool waitForInitialization)
{
    // An artificial lag takes precedence: the callback then runs when the delay is over, and
    // `waitForInitialization` has no effect.
    if (const float lag = NextLag(); lag > 0)
        _clock->DelaySingleCall({this, [=] { onLoaded(loaded); }}, TimeSpan::FromSeconds(lag));
    else if (waitForInitialization)
        _coroutineService->StartCoroutine(DelayedOnLoaded(onLoaded, loaded));
    else
        onLoaded(loaded);
}

// Takes its parameters by value because the coroutine resumes after its caller's references may
// have ended.
Routine TemplateViewFactoryBase::DelayedOnLoaded(OnLoaded onLoaded, Template loaded)
{
    co_yield WaitForEndOfFrame{};
    onLoaded(loaded);
}

bool TemplateViewFactoryBase::IsAssetLocationValid(const AssetLocation& location)
{
    // A reference passes without a lookup, so a wrong one shows only when its load fails, and the
    // fallback handler then receives the error text.
    return std::holds_alternative<AssetReference>(location) ||
           AssetLoaderHelper::AssetLoaderResourceExists<Template>(AddressOf(location));
}

Template TemplateViewFactoryBase::Fallback(const std::string& location, const std::string& /*error*/)
{
    return {Format("Fallback for: {0}", location), [](SceneObject& root) { MeshRenderer::CreateCube(&root); }};
}

} // namespace Zavrinto::Game
