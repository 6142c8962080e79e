#pragma once

#include "engine/scene/Component.h"
#include "zavcore/ui/IUiLayer.h"
#include "zavcore/ui/IUiService.h"
#include "zavcore/ui/UiServiceSettings.h"

#include <deque>
#include <unordered_map>

namespace Engine {
class Canvas;
class CanvasGroup;
class CanvasScaler;
} // namespace Engine

namespace Zavrinto::Core {

class ICoroutineService;
class IUiLoader;
class UiPresenter;

/// One canvas under the UI root. It owns its presenters, and decides by a view's OpenBehaviour what an open, a close
/// and an unload do. Hooks and listeners may call back into it.
class UiLayer final : public Engine::Component, public IUiLayer {
public:
    /// Once, by the UI service.
    void Init(const UiLayerDefinition& definition, IUiLoader& uiLoader, ICoroutineService& coroutineService,
              Engine::Camera* uiCamera, const UiServiceSettings& settings);
    const UiLayerDefinition& Definition() const { return *_definition; }

    Engine::Routine PreloadUi(const IUiDefinition& view) override;
    Engine::Routine OpenUiAsync(const IUiDefinition& view, UiDataPtr data) override;
    void OpenUi(const IUiDefinition& view, UiDataPtr data) override;
    void CloseUi(const IUiDefinition& view) override;
    void CloseAllUi() override { CloseAllUiExcept({}); }
    void CloseAllUiExcept(const UiDefinitions& views) override;
    void UnloadUi(const IUiDefinition& view) override;
    void UnloadAllUi() override;

    bool Visible() const override;
    void SetVisible(bool visible) override;
    bool BlocksRaycasts() const override;
    void SetBlocksRaycasts(bool blocks) override;
    float Alpha() const override;
    void SetAlpha(float alpha) override;

    UiEvent UiLoaded;
    UiEvent UiOpened;
    UiEvent UiClosed;

protected:
    void OnAttached() override;
    void LateUpdate() override;
    void OnDestroy() override;

private:
    template <class T>
    using ByView = std::unordered_map<const IUiDefinition*, T>;

    struct LoadingJob {
        const IUiDefinition* UiDefinition = nullptr;
        bool OpenAfterLoad = false;
    };

    bool IsLoaded(const IUiDefinition& view) const { return _loadedUiPresenter.contains(&view); }
    bool IsLoading(const IUiDefinition& view) const { return _activeLoadingJobs.contains(&view); }
    std::vector<Engine::Handle<UiPresenter>> Presenters() const;

    Engine::Routine LoadUi(LoadingJob job);
    void OnLoadUiComplete(const IUiDefinition& view, UiPresenter* presenter);
    void InitPresenter(const IUiDefinition& view, UiPresenter& presenter);
    void RemoveRelays(UiPresenter& presenter);

    void SaveUiData(const IUiDefinition& view, UiDataPtr data);
    /// Nothing when no open is waiting, which differs from an open without a record.
    std::optional<UiDataPtr> TakeUiData(const IUiDefinition& view);
    void InstantOpenLoadedUi(const IUiDefinition& view, UiDataPtr data);
    void OpenPendingUiPresenter(const IUiDefinition& view);
    void OpenUiPresenter(UiPresenter& presenter, UiDataPtr data);

    void OnUiLoaded(const IUiDefinition& view) { UiLoaded.Emit(view, *_definition); }
    void OnUiOpened(const IUiDefinition& view) { UiOpened.Emit(view, *_definition); }
    void OnUiClosed(const IUiDefinition& view, UiPresenter& presenter);
    void SortChildrenInDepth();

    const UiLayerDefinition* _definition = nullptr;
    IUiLoader* _uiLoader = nullptr;
    ICoroutineService* _coroutineService = nullptr;
    UiServiceSettings _uiServiceSettings;
    Engine::Handle<Engine::Canvas> _canvas;
    Engine::Handle<Engine::CanvasScaler> _canvasScaler;
    Engine::Handle<Engine::CanvasGroup> _canvasGroup;
    /// For a stacked view this is the inactive original, which is only ever copied.
    ByView<Engine::Handle<UiPresenter>> _loadedUiPresenter;
    ByView<LoadingJob> _activeLoadingJobs;
    /// The opens that wait: at most one of a modal view. The head of a queued view's is the one being shown.
    ByView<std::deque<UiDataPtr>> _waitingUiData;
    bool _isChildOrderDirty = true;
};

} // namespace Zavrinto::Core
