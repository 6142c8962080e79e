/*
 * Turns pointer events on an object into opening and closing a tooltip through the UI service. An
 * Init of a derived class gives SetTooltip the view and its record; a press then shows it at once
 * or, with a delay, from Update. Two handles shared by all sources decide who may act: the source
 * whose tooltip is up, and the one that last started during the press. Lifting the finger, a drop,
 * a second finger or being disabled closes the tooltip. Events go on to the parent on request, and
 * drags also to the surrounding scroll view.
 */
#include "game/ui/tooltips/TooltipSource.h"

#include "engine/input/TouchInput.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Time.h"
#include "engine/ui/controls/ScrollView.h"
#include "engine/ui/events/ExecuteEvents.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

/// What all sources share. Being handles, they forget the sources of a scene that has been unloaded.
struct TooltipHolders {
    Handle<TooltipSource> Current;
    /// The last to show a tooltip during this press.
    Handle<TooltipSource> Starter;
};

} // namespace

template <class Record>
void TooltipSource::SetTooltip(const Core::IUiDefinition& view, std::shared_ptr<Record> data)
{
    _uiDefinition = &view;
    // Copied before the move below, which leaves `data` empty.
    _placement = data;
    _uiData = std::move(data);
}

template <class Handler>
void TooltipSource::Propagate(void (Handler::*method)(PointerEventData&), PointerEventData& event)
{
    // Starts at the parent, as starting at its own object would bring the event straight back
    // here.
    if (propagateEventsToParent)
        ExecuteEvents::ExecuteHierarchy(Object().Parent(), method, event);
}

template <class Handler>
void TooltipSource::PassDrag(void (Handler::*method)(PointerEventData&), PointerEventData& event)
{
    if (_parentScrollRect && _parentScrollRect->IsActiveAndEnabled())
        (_parentScrollRect.Get()->*method)(event);
    Propagate(method, event);
}

void TooltipSource::ShowTooltip(Vector2 screenPosition)
{
    if (!CanChangeTooltip() || !CanShowNewToolTipOnDrag())
        return;
    auto& holders = Global<TooltipHolders>();
    // Set even when there is no record to show, so a press that begins on an empty source still
    // keeps those with blockNewToolTipsOnDrag quiet.
    holders.Starter = this;
    if (!_placement)
        return;

    _isTooltipShown = true;
    // One record serves every showing, so its placement must be renewed before OpenUi hands it on.
    _placement->Target = this;
    _placement->InitialPosition = screenPosition;
    _placement->LockVertically = lockVertically;
    _uiService->OpenUi(*_uiDefinition, UiLayers::Tooltips, _uiData);
    holders.Current = this;
}

void TooltipSource::HideTooltip()
{
    if (!_uiDefinition || !CanChangeTooltip())
        return;
    _isTooltipShown = false;
    // A service that is already gone is tolerated, and the shared handle is cleared all the same.
    if (Core::IUiService* uiService = _uiService.TryGet())
        uiService->CloseUi(*_uiDefinition, UiLayers::Tooltips);
    Global<TooltipHolders>().Current = nullptr;
}

bool TooltipSource::CanChangeTooltip() const
{
    const TooltipSource* current = Global<TooltipHolders>().Current;
    // With one finger, sliding from source A to source B lets B replace A's tooltip. With two
    // fingers down, B has to leave it alone.
    return !current || current == this || TouchInput::Instance().TouchCount() == 1;
}

bool TooltipSource::CanShowNewToolTipOnDrag() const
{
    const TooltipSource* starter = Global<TooltipHolders>().Starter;
    return !blockNewToolTipsOnDrag || !starter || starter == this;
}

void TooltipSource::OnPointerDown(PointerEventData& event)
{
    // With a delay, the press only notes its time, and Update opens the tooltip later.
    if (showDelay > 0)
        _pressedTime = Time::RealtimeSinceStartup();
    else
        ShowTooltip(event.Position);
    Propagate(&IPointerDownHandler::OnPointerDown, event);
}

void TooltipSource::OnPointerUp(PointerEventData& event)
{
    // Ends the press for all sources, so the next one may start anywhere. Dropping the noted time
    // keeps a short tap from opening a tooltip afterwards: with a delay of 0.5, a tap of 0.2 s
    // shows nothing.
    Global<TooltipHolders>().Starter = nullptr;
    _pressedTime.reset();
    HideTooltip();
    Propagate(&IPointerUpHandler::OnPointerUp, event);
}

void TooltipSource::OnPointerClick(PointerEventData& event)
{
    Propagate(&IPointerClickHandler::OnPointerClick, event);
}

void TooltipSource::OnPointerEnter(PointerEventData& event)
{
    // Lets a finger that was pressed elsewhere slide in; a pointer with neither flag set shows
    // nothing.
    if (event.Dragging || event.EligibleForClick)
        ShowTooltip(event.Position);
    Propagate(&IPointerEnterHandler::OnPointerEnter, event);
}

void TooltipSource::OnPointerExit(PointerEventData& event)
{
    if (shouldHideOnPointerExit)
        HideTooltip();
    Propagate(&IPointerExitHandler::OnPointerExit, event);
}

void TooltipSource::OnInitializePotentialDrag(PointerEventData& event)
{
    // Looked up for every press, as a pooled row moves from list to list.
    _parentScrollRect = Object().GetComponentInParent<ScrollView>();
    PassDrag(&IInitializePotentialDragHandler::OnInitializePotentialDrag, event);
}

void TooltipSource::OnBeginDrag(PointerEventData& event)
{
    PassDrag(&IBeginDragHandler::OnBeginDrag, event);
}

void TooltipSource::OnDrag(PointerEventData& event)
{
    PassDrag(&IDragHandler::OnDrag, event);
}

void TooltipSource::OnEndDrag(PointerEventData& event)
{
    PassDrag(&IEndDragHandler::OnEndDrag, event);
}

void TooltipSource::OnDrop(PointerEventData& event)
{
    HideTooltip();
    Propagate(&IDropHandler::OnDrop, event);
}

void TooltipSource::Update()
{
    const std::vector<Finger>& fingers = TouchInput::Instance().Fingers();
    if (_isTooltipShown && fingers.size() > 1)
        HideTooltip();

    if (!_pressedTime || Time::RealtimeSinceStartup() - *_pressedTime <= showDelay)
        return;
    // Cleared first, so one press opens the tooltip once. It then appears where the finger is now,
    // not where it went down.
    _pressedTime.reset();
    if (!fingers.empty())
        ShowTooltip(fingers.front().ScreenPosition);
}

void TooltipSource::OnDisable()
{
    _pressedTime.reset();
    // Without this check, a source disabled during a one-finger press could clear the shared
    // handle while another source's tooltip is up.
    if (_isTooltipShown)
        HideTooltip();
}

void ResourceTooltipSource::Init(const ResourceDefinition& resource)
{
    auto data = std::make_shared<ResourceTooltipUiData>();
    // Only the address is kept, so the definition must outlive the record.
    data->ResourceDefinition = &resource;
    SetTooltip(UiViews::ResourceTooltip, std::move(data));
}

void InfoTooltipSource::Init(std::string headline, std::string description)
{
    auto data = std::make_shared<InfoTooltipUiData>();
    data->Headline = std::move(headline);
    data->Description = std::move(description);
    SetTooltip(UiViews::InfoTooltip, std::move(data));
}

void TextTooltipSource::Init(std::string description)
{
    auto data = std::make_shared<TextTooltipUiData>();
    data->Description = std::move(description);
    SetTooltip(UiViews::TextTooltip, std::move(data));
}

} // namespace Zavrinto::Game
