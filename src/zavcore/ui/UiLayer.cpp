/*
 * Holds the views of one canvas and takes each from loading to unloading. While a view loads, its
 * job sits in `_activeLoadingJobs` and its records in `_waitingUiData`; OnLoadUiComplete then
 * files the presenter under `_loadedUiPresenter` and opens it if that is still wanted. The view's
 * open behaviour decides how the waiting records are used up. A closing presenter reports to
 * OnUiClosed, which shows the next queued record or destroys a stacked copy. Init has to run
 * before views are opened.
 */
#include "zavcore/ui/UiLayer.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "zavcore/routines/ICoroutineService.h"
#include "zavcore/ui/IUiLoader.h"
#include "zavcore/ui/UiPresenter.h"

#include <exception>

namespace Zavrinto::Core {

using namespace Engine;
using Trigger = UiPresenter::StateTrigger;

namespace {

constexpr float MinPlaneDistance = 0.1f;

/// Leaves the local x and y alone, so that rounding cannot nudge the rectangle.
void SetWorldDepth(SceneObject& child, float depth)
{
    Vector3 world = child.Position();
    world.z = depth;
    Vector3 local = child.LocalPosition();
    local.z = child.Parent()->InverseTransformPoint(world).z;
    child.SetLocalPosition(local);
}

} // namespace

void UiLayer::OnAttached()
{
    Object().SetLayer(Layers::UI);
    _canvas = &Object().GetOrAddComponent<Canvas>();
    _canvasScaler = &Object().GetOrAddComponent<CanvasScaler>();
    _canvasGroup = &Object().GetOrAddComponent<CanvasGroup>();
}

void UiLayer::Init(const UiLayerDefinition& definition, IUiLoader& uiLoader, ICoroutineService& coroutineService,
                   Camera* uiCamera, const UiServiceSettings& settings)
{
    _definition = &definition;
    _uiLoader = &uiLoader;
    _coroutineService = &coroutineService;
    _uiServiceSettings = settings;

    _canvas->SetRenderMode(definition.RenderMode);
    // Negated, so that a higher ordinal sorts lower: ordinal 3 gets -3 and lies below ordinal 1 at
    // -1.
    _canvas->SetSortingOrder(settings.AssignCanvasSortingOrder ? -definition.Ordinal : 0);
    if (definition.RenderMode == RenderMode::ScreenSpaceCamera) {
        // With a start of 100 and a step of 10, ordinal 2 lands at 120. Ordinal -10 would come to
        // 0 and is raised to the minimum of 0.1.
        const float distance =
            settings.StartPlaneDistance + settings.PlaneDistanceBetweenLayerOrdinals * float(definition.Ordinal);
        _canvas->SetWorldCamera(uiCamera);
        _canvas->SetPlaneDistance(std::max(distance, MinPlaneDistance));
    }
    _canvasScaler->ScaleWithScreenSize(definition.ReferenceResolution, definition.ScreenMatchMode,
                                       definition.MatchWidthOrHeight());
}

Routine UiLayer::PreloadUi(const IUiDefinition& view)
{
    return LoadUi({.UiDefinition = &view, .OpenAfterLoad = false});
}

Routine UiLayer::OpenUiAsync(const IUiDefinition& view, UiDataPtr data)
{
    // OpenUi comes back here only for a view that is neither loaded nor loading, so the two cannot
    // call each other endlessly.
    if (IsLoaded(view) || IsLoading(view)) {
        OpenUi(view, std::move(data));
        co_return;
    }
    // Saved before the load starts, because OnLoadUiComplete opens from the waiting records and
    // opens nothing when there are none.
    SaveUiData(view, std::move(data));
    co_yield LoadUi({.UiDefinition = &view, .OpenAfterLoad = true});
}

void UiLayer::OpenUi(const IUiDefinition& view, UiDataPtr data)
{
    if (IsLoaded(view)) {
        InstantOpenLoadedUi(view, std::move(data));
    } else if (IsLoading(view)) {
        SaveUiData(view, std::move(data));
        // Turns a running preload, or a load whose opening CloseUi cancelled, into one that opens
        // the view.
        _activeLoadingJobs.at(&view).OpenAfterLoad = true;
    } else {
        _coroutineService->StartCoroutine(OpenUiAsync(view, std::move(data)));
    }
}

void UiLayer::CloseUi(const IUiDefinition& view)
{
    // The load itself goes on, but the view then stays hidden and its waiting records are
    // discarded.
    if (IsLoading(view))
        _activeLoadingJobs.at(&view).OpenAfterLoad = false;
    if (!IsLoaded(view))
        return;

    _isChildOrderDirty = true;
    for (const auto& presenter : Presenters()) {
        if (presenter && presenter->UiDefinition() == &view)
            presenter->Close();
    }
}

void UiLayer::CloseAllUiExcept(const UiDefinitions& views)
{
    for (const auto& presenter : Presenters()) {
        if (presenter && std::ranges::find(views, presenter->UiDefinition()) == views.end())
            presenter->Close();
    }
}

void UiLayer::UnloadUi(const IUiDefinition& view)
{
    if (!IsLoaded(view))
        return;

    // The handle may be empty although the view is still listed; the entries below are removed
    // either way.
    if (const Handle<UiPresenter> presenter = _loadedUiPresenter.at(&view)) {
        presenter->ExecuteStateTrigger(Trigger::Unload);
        RemoveRelays(*presenter);
        _uiLoader->UnloadUi(*presenter);
    }
    _waitingUiData.erase(&view);
    _loadedUiPresenter.erase(&view);
}

void UiLayer::UnloadAllUi()
{
    // Goes by the scene objects rather than `_loadedUiPresenter`, so that open stacked copies are
    // unloaded as well.
    for (const auto& presenter : Presenters()) {
        if (!presenter)
            continue;
        presenter->ExecuteStateTrigger(Trigger::Unload);
        _uiLoader->UnloadUi(*presenter);
    }
    _waitingUiData.clear();
    _loadedUiPresenter.clear();
}

bool UiLayer::Visible() const
{
    return _canvas->IsEnabled();
}

void UiLayer::SetVisible(bool visible)
{
    _canvas->SetEnabled(visible);
}

bool UiLayer::BlocksRaycasts() const
{
    return _canvasGroup->BlocksRaycasts();
}

void UiLayer::SetBlocksRaycasts(bool blocks)
{
    _canvasGroup->SetBlocksRaycasts(blocks);
}

float UiLayer::Alpha() const
{
    return _canvasGroup->Alpha();
}

void UiLayer::SetAlpha(float alpha)
{
    _canvasGroup->SetAlpha(alpha);
}

void UiLayer::LateUpdate()
{
    // Openings and closings only set the flag, so several of them in one frame cost a single sort.
    if (_uiServiceSettings.UseZAxisForLayerSort && std::exchange(_isChildOrderDirty, false))
        SortChildrenInDepth();
}

void UiLayer::OnDestroy()
{
    // Cleared before unloading, so that the layer's listeners hear nothing from it while it is
    // being destroyed.
    UiLoaded.Clear();
    UiOpened.Clear();
    UiClosed.Clear();
    UnloadAllUi();
    _activeLoadingJobs.clear();
}

// Includes inactive objects, since a loaded view that is not open is inactive. The result is a
// separate list of handles, so callers can close presenters while looping over it and must test
// each handle for null.
std::vector<Handle<UiPresenter>> UiLayer::Presenters() const
{
    const auto found = Object().GetComponentsInChildren<UiPresenter>(Inactive::Include);
    return {found.begin(), found.end()};
}

Routine UiLayer::LoadUi(LoadingJob job)
{
    const IUiDefinition& view = *job.UiDefinition;
    // Checked when the routine runs, not when it is made: of two preloads prepared for the same
    // view, the second finds the first one's job and ends.
    if (IsLoaded(view) || IsLoading(view))
        co_return;

    // Entered before the loader runs, since OnLoadUiComplete acts only on a view that has a job.
    _activeLoadingJobs.emplace(&view, job);
    const IUiLoader::LoadCallback onComplete{this, &UiLayer::OnLoadUiComplete};
    co_yield _uiLoader->LoadUi(view, onComplete);
}

void UiLayer::OnLoadUiComplete(const IUiDefinition& view, UiPresenter* presenter)
{
    // The job is taken out even when the load failed, so that a later open can try again.
    const auto job = _activeLoadingJobs.extract(&view);
    if (!job || !presenter)
        return;

    _loadedUiPresenter[&view] = presenter;
    // Deactivated before it joins the layer, so that a preloaded view does not show up.
    presenter->Object().SetActive(false);
    presenter->Object().SetParent(&Object());
    // The original of a stacked view serves only as a hidden template, at the bottom of the layer.
    // Its copies are initialised when they are opened.
    if (view.GetOpenBehaviour() == OpenBehaviour::Stacked)
        presenter->Object().SetAsFirstSibling();
    else
        InitPresenter(view, *presenter);

    if (job.mapped().OpenAfterLoad)
        OpenPendingUiPresenter(view);
    else
        _waitingUiData.erase(&view);
}

void UiLayer::InitPresenter(const IUiDefinition& view, UiPresenter& presenter)
{
    presenter.Object().SetLayerRecursively(Layers::UI);
    // Attached before Init, so that an event raised during Init is already passed on.
    presenter.UiLoaded.Add(this, &UiLayer::OnUiLoaded);
    presenter.UiOpened.Add(this, &UiLayer::OnUiOpened);
    presenter.UiClosed.Add(this, &UiLayer::OnUiClosed);
    presenter.Init(view);
}

void UiLayer::RemoveRelays(UiPresenter& presenter)
{
    presenter.UiLoaded.RemoveAll(this);
    presenter.UiOpened.RemoveAll(this);
    presenter.UiClosed.RemoveAll(this);
}

void UiLayer::SaveUiData(const IUiDefinition& view, UiDataPtr data)
{
    auto& waiting = _waitingUiData[&view];
    // Leaves a modal view with one record at most: opened with A and then B while loading, it
    // shows B. The other behaviours keep both, in order.
    if (view.GetOpenBehaviour() == OpenBehaviour::Modal)
        waiting.clear();
    waiting.push_back(std::move(data));
}

// No value means that nobody is waiting to open the view. A value holding an empty UiDataPtr is a
// real request to open it without data.
std::optional<UiDataPtr> UiLayer::TakeUiData(const IUiDefinition& view)
{
    auto& waiting = _waitingUiData[&view];
    if (waiting.empty())
        return std::nullopt;

    UiDataPtr data = std::move(waiting.front());
    waiting.pop_front();
    return data;
}

void UiLayer::InstantOpenLoadedUi(const IUiDefinition& view, UiDataPtr data)
{
    SaveUiData(view, std::move(data));
    // The shown record stays at the front of the queue, and the new one is already counted. With A
    // on screen, saving B makes the size 2, so B waits for A to close.
    const bool waitsForItsTurn = view.GetOpenBehaviour() == OpenBehaviour::Queued && _waitingUiData[&view].size() > 1;
    if (!waitsForItsTurn)
        OpenPendingUiPresenter(view);
}

void UiLayer::OpenPendingUiPresenter(const IUiDefinition& view)
{
    switch (view.GetOpenBehaviour()) {
    case OpenBehaviour::Modal:
        if (const auto data = TakeUiData(view))
            OpenUiPresenter(*_loadedUiPresenter.at(&view), *data);
        break;
    case OpenBehaviour::Queued:
        // Only read, not taken: the record's place in the queue marks the view as busy until
        // OnUiClosed removes it.
        if (const auto& waiting = _waitingUiData[&view]; !waiting.empty())
            OpenUiPresenter(*_loadedUiPresenter.at(&view), waiting.front());
        break;
    case OpenBehaviour::Stacked: {
        // One copy that can't be made or opened keeps none of the others back.
        std::exception_ptr failure;
        // Three opens gathered during a load make three copies, in the order of the requests, with
        // the last on top.
        while (const auto data = TakeUiData(view)) {
            try {
                UiPresenter& copy = _uiLoader->Instantiate(*_loadedUiPresenter.at(&view));
                copy.Object().SetParent(&Object());
                InitPresenter(view, copy);
                OpenUiPresenter(copy, *data);
            } catch (...) {
                // When several copies fail, the opener hears of the first failure.
                if (!failure)
                    failure = std::current_exception();
            }
        }
        if (failure)
            std::rethrow_exception(failure);
        break;
    }
    }
}

void UiLayer::OpenUiPresenter(UiPresenter& presenter, UiDataPtr data)
{
    _isChildOrderDirty = true;

    SceneObject& object = presenter.Object();
    // Undoes the depth that an earlier SortChildrenInDepth may have given the object.
    object.SetLocalPosition({0, 0, 0});
    object.SetLocalScale({1, 1, 1});
    RectTransform::Of(object).Stretch();
    object.SetAsLastSibling();

    // A presenter that can't take its record has nothing sound to show, and left up it would keep the player's
    // input: close it again, and let the opener hear of the failure.
    try {
        presenter.ExecuteStateTrigger(Trigger::Open);
        presenter.SetInitialData(data);
    } catch (const std::exception& exception) {
        Log::Warning(Format("{0} could not be opened and was closed again: {1}", presenter.UiDefinition()->ToString(),
                            exception.what()),
                     this);
        // Once the closing completes, OnUiClosed removes a queued view's failed record, so it does
        // not block those behind it.
        presenter.Close();
        throw;
    }
}

void UiLayer::OnUiClosed(const IUiDefinition& view, UiPresenter& presenter)
{
    if (view.GetOpenBehaviour() == OpenBehaviour::Stacked) {
        presenter.ExecuteStateTrigger(Trigger::Unload);
        RemoveRelays(presenter);
        presenter.Object().Destroy();
    } else if (view.GetOpenBehaviour() == OpenBehaviour::Queued) {
        // Drops the record that was just shown. With A and B in the queue, B opens next; with A
        // alone, the queue is empty and the view stays closed.
        TakeUiData(view);
        OpenPendingUiPresenter(view);
    }
    UiClosed.Emit(view, *_definition);
}

void UiLayer::SortChildrenInDepth()
{
    std::vector<SceneObject*> shown = Object().Children();
    std::erase_if(shown, [](const SceneObject* child) { return !child->IsActiveSelf(); });

    const float plane = _canvas->PlaneDistance();
    // A single child gets the plane itself, as the division by the size less one below would
    // otherwise be by zero. With no children the loop does nothing.
    if (shown.size() == 1) {
        SetWorldDepth(*shown.front(), plane);
        return;
    }

    // Half of the room between two layers, so that neighbouring layers never mix.
    const float band = _uiServiceSettings.PlaneDistanceBetweenLayerOrdinals / 2;
    // Later siblings come nearer. With the plane at 100, a step of 10 and three children, the band
    // is 5 and the depths are 102.5, 100 and 97.5, while the next layer's band starts at 107.5.
    for (std::size_t rank = 0; rank < shown.size(); ++rank)
        SetWorldDepth(*shown[rank], plane + band / 2 - band * float(rank) / float(shown.size() - 1));
}

} // namespace Zavrinto::Core
