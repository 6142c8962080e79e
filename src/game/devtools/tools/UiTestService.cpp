/*
 * Prepares the icons and view factories in a coroutine and then opens the view that UiTestInfo
 * names. OpenUi and CloseUi read that shared record at each call, so whoever changes it should
 * close the old view first.
 */
#include "game/devtools/tools/UiTestService.h"

#include "engine/core/Log.h"
#include "game/assets/TemplateViewFactory.h"
#include "game/devtools/tools/UiTestInfo.h"
#include "game/ui/icons/IconFactory.h"
#include "zavcore/routines/ICoroutineService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void UiTestService::Initialize()
{
    _coroutineService.StartCoroutine(Prepare());
}

Engine::Routine UiTestService::Prepare()
{
    co_yield _iconFactory.Initialize();
    for (ITemplateViewFactory* factory : _viewFactories.Get())
        co_yield factory->Initialize();
    // Placed after the yields, so the first view opens once the preparations before it have run.
    OpenUi();
}

void UiTestService::OpenUi()
{
    if (!_uiTestInfo.UiDefinition) {
        Engine::Log::Error("The UI test has no view to open.");
        return;
    }
    _uiService.OpenUi(*_uiTestInfo.UiDefinition, *_uiTestInfo.UiLayerDefinition, _uiTestInfo.UiData);
}

void UiTestService::CloseUi()
{
    if (_uiTestInfo.UiDefinition)
        _uiService.CloseUi(*_uiTestInfo.UiDefinition, *_uiTestInfo.UiLayerDefinition);
}

} // namespace Zavrinto::Game
