#include "game/ui/widgets/CloseUiOnTapOutside.h"

#include "engine/input/TouchInput.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/registry/UiLayers.h"
#include "zavcore/ui/UiPresenter.h"

namespace Zavrinto::Game {

using namespace Core;
using namespace Engine;

void CloseUiOnTapOutside::OnOpened()
{
    // Popups that closed while the view was closed went unheard, and would hold taps back for good.
    _amountPopupsOpened = 0;
    TouchInput::Instance().OnFingerDown.Add(this, &CloseUiOnTapOutside::OnFingerDown);
    _uiService->UiOpened.Add(this, &CloseUiOnTapOutside::OnUiOpened);
    _uiService->UiClosed.Add(this, &CloseUiOnTapOutside::OnUiClosed);
}

void CloseUiOnTapOutside::OnClosed()
{
    TouchInput::Instance().OnFingerDown.RemoveAll(this);
    _uiService->UiOpened.RemoveAll(this);
    _uiService->UiClosed.RemoveAll(this);
}

void CloseUiOnTapOutside::OnUiOpened(const IUiDefinition& /*view*/, const UiLayerDefinition& layer)
{
    if (layer == UiLayers::Popups)
        ++_amountPopupsOpened;
}

void CloseUiOnTapOutside::OnUiClosed(const IUiDefinition& /*view*/, const UiLayerDefinition& layer)
{
    // A popup that was there first has never been counted.
    if (layer == UiLayers::Popups && _amountPopupsOpened > 0)
        --_amountPopupsOpened;
}

void CloseUiOnTapOutside::OnFingerDown(const Finger& finger)
{
    if (_amountPopupsOpened > 0 || RectTransform::Of(Object()).ContainsScreenPoint(finger.ScreenPosition))
        return;
    if (additionalClosingRule && !additionalClosingRule(finger))
        return;

    beforeCloseCallback();
    if (auto* presenter = Object().GetComponentInParent<UiPresenter>())
        presenter->Close();
}

} // namespace Zavrinto::Game
