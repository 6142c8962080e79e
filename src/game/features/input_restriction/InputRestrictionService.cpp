/*
 * Forwards whitelist edits to the model, and turns input on or off in up to three places: the
 * model's flag, the blocker view and, on request, the camera. The camera is reached only by a
 * message, so this class does not depend on it.
 */
#include "game/features/input_restriction/InputRestrictionService.h"

#include "game/features/input_restriction/InputRestrictionMessages.h"
#include "game/features/input_restriction/InputRestrictionModel.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void InputRestrictionService::AddElementToWhitelist(Engine::SceneObject* element, const std::string& path)
{
    _model.AddWhitelistElement(element, path);
}

void InputRestrictionService::RemoveElementFromWhitelist(Engine::SceneObject* element, const std::string& path)
{
    _model.RemoveWhitelistElement(element, path);
}

void InputRestrictionService::ClearElementWhitelist()
{
    _model.ClearElementWhitelist();
}

void InputRestrictionService::RestrictAll()
{
    // Elements to be admitted must be added after RestrictAll, since it empties the list.
    SetInputEnabled(false, true);
    ClearElementWhitelist();
}

void InputRestrictionService::SetInputEnabled(bool enabled, bool affectCameraInput)
{
    // The flag is set before the blocker opens or closes, so the view meets the new state.
    // SetInputEnabled(true, false) lifts the block but leaves the camera as it was.
    _model.SetIsInputBlocked(!enabled);
    if (enabled)
        _uiService->CloseUi(UiViews::TutorialInputBlocker, UiLayers::InputBlocker);
    else
        _uiService->OpenUi(UiViews::TutorialInputBlocker, UiLayers::InputBlocker);

    if (affectCameraInput)
        _messageHubService.Publish(InputRestrictionMessages::EnableCameraInputMessage{.Enabled = enabled});
}

void InputRestrictionService::UpdateCache()
{
    _model.UpdateCache();
}

} // namespace Zavrinto::Game
