/*
 * Routes each UI request to the layer of its definition, and makes that layer under the UI root
 * the first time something is preloaded or opened there. Closing, unloading and hiding only look a
 * layer up, and do nothing if it doesn't exist. The events of all layers are passed on through the
 * service's own signals, so one subscription covers them all. Camera-space layers share one
 * camera, whose range grows with the ordinals in use.
 */
#include "zavcore/ui/UiService.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "zavcore/ui/UiLayer.h"
#include "zavcore/ui/UiRoot.h"

namespace Zavrinto::Core {

using namespace Engine;

namespace {
constexpr float NearClipPlane = 0.01f;
}

UiService::UiService(UiRoot& uiRoot, IUiLoader& uiLoader, ICoroutineService& coroutineService,
                     UiServiceSettings& uiServiceSettings)
    : _uiRoot(&uiRoot), _uiLoader(uiLoader), _coroutineService(coroutineService), _uiServiceSettings(uiServiceSettings)
{}

// The layer is made during this call, not when the returned routine runs.
Routine UiService::PreloadUi(const IUiDefinition& view, const UiLayerDefinition& layer)
{
    return GetOrAddLayer(layer).PreloadUi(view);
}

Routine UiService::OpenUiAsync(const IUiDefinition& view, const UiLayerDefinition& layer, UiDataPtr data)
{
    return GetOrAddLayer(layer).OpenUiAsync(view, std::move(data));
}

// Takes the list by value, because the routine can go on after the caller's list is gone. Each
// view is yielded as its own open, in list order and without data.
Routine UiService::OpenUiListAsync(UiDefinitions views, const UiLayerDefinition& layer)
{
    for (const IUiDefinition* view : views)
        co_yield OpenUiAsync(*view, layer, nullptr);
}

void UiService::OpenUi(const IUiDefinition& view, const UiLayerDefinition& layer, UiDataPtr data)
{
    GetOrAddLayer(layer).OpenUi(view, std::move(data));
}

void UiService::OpenUiListCloseAllOthers(const UiDefinitions& views, const UiLayerDefinition& layer,
                                         const std::vector<UiDataPtr>& data)
{
    // Closing comes first and spares the listed views. With A and B shown and B and C listed, A
    // closes, B stays and gets another open request, and C opens.
    CloseAllUiOnLayerExcept(layer, views);
    // Records are matched by index. With three views and one record, the last two open without
    // data; surplus records are ignored.
    for (std::size_t i = 0; i < views.size(); ++i)
        OpenUi(*views[i], layer, i < data.size() ? data[i] : nullptr);
}

void UiService::CloseUi(const IUiDefinition& view, const UiLayerDefinition& layer)
{
    if (IUiLayer* found = FindLayer(layer))
        found->CloseUi(view);
}

void UiService::CloseAllUiOnLayer(const UiLayerDefinition& layer)
{
    if (IUiLayer* found = FindLayer(layer))
        found->CloseAllUi();
}

void UiService::CloseAllUiOnLayerExcept(const UiLayerDefinition& layer, const UiDefinitions& views)
{
    if (IUiLayer* found = FindLayer(layer))
        found->CloseAllUiExcept(views);
}

void UiService::CloseAllUiExceptLayers(const UiLayerDefinitions& layers)
{
    for (const UiLayerDefinition* layer : _layerMap.Keys()) {
        if (std::ranges::find(layers, layer) == layers.end())
            CloseAllUiOnLayer(*layer);
    }
}

void UiService::CloseAllUi()
{
    // An empty list of exceptions closes every layer.
    CloseAllUiExceptLayers({});
}

void UiService::UnloadUi(const IUiDefinition& view, const UiLayerDefinition& layer)
{
    if (IUiLayer* found = FindLayer(layer))
        found->UnloadUi(view);
}

void UiService::UnloadAllUiOnLayer(const UiLayerDefinition& layer)
{
    if (IUiLayer* found = FindLayer(layer))
        found->UnloadAllUi();
}

void UiService::UnloadAllUi()
{
    for (const UiLayerDefinition* layer : _layerMap.Keys())
        UnloadAllUiOnLayer(*layer);
}

// Not remembered for a layer that doesn't exist yet.
void UiService::SetLayerVisible(const UiLayerDefinition& layer, bool visible)
{
    if (IUiLayer* found = FindLayer(layer)) {
        found->SetVisible(visible);
        // Switched together with the visibility, so that a hidden layer does not go on catching
        // input.
        found->SetBlocksRaycasts(visible);
    }
}

// Drops the service's listeners only. The layers and their relays stay, and emit into empty
// signals.
void UiService::Dispose()
{
    UiLoaded.Clear();
    UiOpened.Clear();
    UiClosed.Clear();
}

IUiLayer* UiService::FindLayer(const UiLayerDefinition& definition) const
{
    const auto* layer = _layerMap.TryGet(&definition);
    // Null both for a definition that was never used and for a layer that has been destroyed
    // since, so GetOrAddLayer makes a new one in either case.
    return layer ? layer->Get() : nullptr;
}

IUiLayer& UiService::GetOrAddLayer(const UiLayerDefinition& definition)
{
    IUiLayer* layer = FindLayer(definition);
    return layer ? *layer : AddUiLayer(definition);
}

IUiLayer& UiService::AddUiLayer(const UiLayerDefinition& definition)
{
    // Has to precede Init, which is handed the camera. It is still null if no camera-space layer
    // has been set up.
    SetUpCamera(definition);

    const std::string name =
        Format("{0} (Ordinal: {1}) ({2})", definition.Name, definition.Ordinal, EnumName(definition.RenderMode));
    auto& layer = _uiRoot->Object().CreateChild(name).AddComponent<UiLayer>();
    layer.Init(definition, _uiLoader, _coroutineService, _uiCamera, _uiServiceSettings);
    // The relays are in place before the caller gets the layer, so its first load and open are not
    // missed.
    layer.UiLoaded.Add(this, [this](const auto& view, const auto& source) { UiLoaded.Emit(view, source); });
    layer.UiOpened.Add(this, [this](const auto& view, const auto& source) { UiOpened.Emit(view, source); });
    layer.UiClosed.Add(this, [this](const auto& view, const auto& source) { UiClosed.Emit(view, source); });

    // Overwrites the entry of a destroyed layer, where a plain insert would keep the dead handle.
    _layerMap.insert_or_assign(&definition, &layer);
    SortLayers();
    return layer;
}

void UiService::SetUpCamera(const UiLayerDefinition& definition)
{
    if (definition.RenderMode != RenderMode::ScreenSpaceCamera)
        return;

    if (!_uiCamera) {
        _uiCamera = &_uiRoot->Object().AddComponent<Camera>();
        _uiCamera->orthographic = true;
        // Clears the depth only, so what was drawn before stays visible behind the UI.
        _uiCamera->clearFlags = CameraClearFlags::Depth;
        _uiCamera->cullingMask = Layers::Mask(Layers::UI);
        _uiCamera->depth = 0;
        _uiCamera->nearClipPlane = NearClipPlane;
        _uiCamera->farClipPlane = PlaneBuffer;
    }
    // With a distance of 10 between ordinals, ordinal 0 needs PlaneBuffer and ordinal 3 needs
    // PlaneBuffer + 30.
    const float reach = PlaneBuffer + _uiServiceSettings.PlaneDistanceBetweenLayerOrdinals * float(definition.Ordinal);
    // The far plane never shrinks. Otherwise adding ordinal 1 after ordinal 3 would cut off the
    // layer further back.
    _uiCamera->farClipPlane = std::max(_uiCamera->farClipPlane, reach);
}

void UiService::SortLayers()
{
    auto layers = _uiRoot->Object().GetComponentsInChildren<UiLayer>(Inactive::Include);
    // Reads each layer's definition, so a new layer must have been through Init by now. Ordinals
    // may repeat or leave gaps: 0, 5 and 5 get the sibling indexes 0, 1 and 2, and the equal ones
    // keep the order in which they were found.
    std::ranges::stable_sort(layers, {}, [](const UiLayer* layer) { return layer->Definition().Ordinal; });
    for (int index = 0; UiLayer * layer : layers)
        layer->Object().SetSiblingIndex(index++);
}

} // namespace Zavrinto::Core
