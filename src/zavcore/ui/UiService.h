#pragma once

#include "engine/container/Lifecycle.h"
#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Core {

class ICoroutineService;
class IUiLayer;
class IUiLoader;
class UiRoot;
struct UiServiceSettings;

/// Creates the layers and the UI camera under the root, and passes every operation on to a layer.
/// The scene's context owns it; the layers and their presenters end with the scene.
class UiService final : public Engine::Owner, public IUiService, public Engine::IDisposable {
public:
    /// The room behind the back-most layer's plane.
    static constexpr float PlaneBuffer = 10;

    UiService(UiRoot& uiRoot, IUiLoader& uiLoader, ICoroutineService& coroutineService,
              UiServiceSettings& uiServiceSettings);

    Engine::Routine PreloadUi(const IUiDefinition& view, const UiLayerDefinition& layer) override;
    Engine::Routine OpenUiAsync(const IUiDefinition& view, const UiLayerDefinition& layer, UiDataPtr data) override;
    Engine::Routine OpenUiListAsync(UiDefinitions views, const UiLayerDefinition& layer) override;
    void OpenUi(const IUiDefinition& view, const UiLayerDefinition& layer, UiDataPtr data) override;
    void OpenUiListCloseAllOthers(const UiDefinitions& views, const UiLayerDefinition& layer,
                                  const std::vector<UiDataPtr>& data) override;
    void CloseUi(const IUiDefinition& view, const UiLayerDefinition& layer) override;
    void CloseAllUiOnLayer(const UiLayerDefinition& layer) override;
    void CloseAllUiOnLayerExcept(const UiLayerDefinition& layer, const UiDefinitions& views) override;
    void CloseAllUiExceptLayers(const UiLayerDefinitions& layers) override;
    void CloseAllUi() override;
    void UnloadUi(const IUiDefinition& view, const UiLayerDefinition& layer) override;
    void UnloadAllUiOnLayer(const UiLayerDefinition& layer) override;
    void UnloadAllUi() override;
    void SetLayerVisible(const UiLayerDefinition& layer, bool visible) override;
    Engine::Camera* GetUICamera() const override { return _uiCamera; }

    void Dispose() override;

private:
    IUiLayer* FindLayer(const UiLayerDefinition& definition) const;
    IUiLayer& GetOrAddLayer(const UiLayerDefinition& definition);
    IUiLayer& AddUiLayer(const UiLayerDefinition& definition);
    void SetUpCamera(const UiLayerDefinition& definition);
    void SortLayers();

    Engine::Handle<UiRoot> _uiRoot;
    IUiLoader& _uiLoader;
    ICoroutineService& _coroutineService;
    const UiServiceSettings& _uiServiceSettings;
    Engine::Handle<Engine::Camera> _uiCamera;
    Engine::OrderedMap<const UiLayerDefinition*, Engine::Handle<IUiLayer>> _layerMap;
};

} // namespace Zavrinto::Core
