/*
 * Turns the UI service's opened and closed events into two callbacks, one for the first
 * full-screen view and one for the last. Start stores both callbacks before it listens, so that no
 * event finds them unset.
 */
#include "game/shell/states/FullScreenViewCounter.h"

#include "game/integration/ui/AssetReferenceUiDefinition.h"

namespace Zavrinto::Game {

using namespace Core;

namespace {

bool IsFullScreen(const IUiDefinition& view)
{
    // A cast to a reference throws std::bad_cast on a mismatch, so each view must be an
    // AssetReferenceUiDefinition.
    return dynamic_cast<const AssetReferenceUiDefinition&>(view).IsFullScreenUi();
}

} // namespace

void FullScreenViewCounter::Start(IUiService& uiService, Engine::Callback<> onFirstOpened,
                                  Engine::Callback<> onLastClosed)
{
    _onFirstOpened = std::move(onFirstOpened);
    _onLastClosed = std::move(onLastClosed);
    uiService.UiOpened.Add(this, &FullScreenViewCounter::UiOpened);
    uiService.UiClosed.Add(this, &FullScreenViewCounter::UiClosed);
}

void FullScreenViewCounter::UiOpened(const IUiDefinition& view, const UiLayerDefinition& /*layer*/)
{
    // Opening two views counts 1, 2 and calls back once, at 1.
    if (IsFullScreen(view) && ++_openFullscreenUiCount == 1)
        _onFirstOpened();
}

void FullScreenViewCounter::UiClosed(const IUiDefinition& view, const UiLayerDefinition& /*layer*/)
{
    // A view of the last scene may still have been closing when the counting began.
    if (!IsFullScreen(view) || _openFullscreenUiCount == 0)
        return;
    if (--_openFullscreenUiCount == 0)
        _onLastClosed();
}

} // namespace Zavrinto::Game
