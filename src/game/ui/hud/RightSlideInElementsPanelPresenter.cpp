/*
 * Slides a storage bar in from its outer position and out again. StartSlideIn brings it in and
 * starts a timer for the way out. Loot feedback for a stored resource also brings it in but stops
 * that timer, so the bar then stays until StartSlideIn runs again or the view is reopened. Opening
 * places it outside without a tween.
 */
#include "game/ui/hud/RightSlideInElementsPanelPresenter.h"

#include "engine/animation/Tweens.h"
#include "engine/scene/SceneObject.h"
#include "game/design/DesignIds.h"
#include "game/design/IGameDefinitionDataProvider.h"
#include "game/design/definitions/DefinitionSet.h"
#include "game/design/definitions/ResourceDefinition.h"
#include "game/integration/logger/LoggerGame.h"
#include "game/shell/DPL.h"
#include "game/ui/loot/LootFeedbackRegistrationComponent.h"
#include "zavcore/logger/CoreLogger.h"

namespace Zavrinto::Game {

using namespace Engine;

namespace {

constexpr float SlideSeconds = 0.5f;

// An entry that is not a resource is logged and left out, so the others still register.
std::vector<std::string> StoredResourceIds()
{
    const auto* storage = DPL::GameDefinitionDataProvider().Get<DefinitionSet>(DefinitionSetConstants::MainStorage);
    if (!storage) {
        Core::CoreLogger::Error(LoggerGame::Game_Error, std::string("The storage panel found no definition set ") +
                                                            DefinitionSetConstants::MainStorage);
        return {};
    }

    std::vector<std::string> ids;
    for (const auto& [key, definition] : storage->Definitions) {
        if (dynamic_cast<const ResourceDefinition*>(definition))
            ids.push_back(definition->DefinitionId);
        else
            Core::CoreLogger::Error(LoggerGame::Game_Error, "There was a gameDefinition in the " +
                                                                storage->DefinitionId +
                                                                " set which should not happen.");
    }
    return ids;
}

} // namespace

void RightSlideInElementsPanelPresenter::StartSlideIn()
{
    // The wait runs during the slide as well: of the default 2.5 seconds, 0.5 go into sliding in,
    // so the bar rests for about 2.
    StartSlideOutCoroutine();
    SlideIn();
}

void RightSlideInElementsPanelPresenter::OnLoaded()
{
    lootFeedbackRegistration->Init(StoredResourceIds(), 0, {},
                                   {this, &RightSlideInElementsPanelPresenter::OnLootFeedbackStarted});
}

void RightSlideInElementsPanelPresenter::OnOpened()
{
    // A slide runs on while the view is closed.
    Tweens::Kill(*storageSliderRoot);
    storageSliderRoot->SetLocalPosition({storageSlideOutPosition, 0, 0});
    StopSlideOutCoroutine();
}

void RightSlideInElementsPanelPresenter::OnLootFeedbackStarted(const LootFeedbackResourcePtr&)
{
    StopSlideOutCoroutine();
    SlideIn();
}

void RightSlideInElementsPanelPresenter::SlideTo(float x, Ease ease)
{
    Tweens::LocalMove(*storageSliderRoot, {x, 0, 0}, SlideSeconds).SetEase(ease);
}

void RightSlideInElementsPanelPresenter::StartSlideOutCoroutine()
{
    // Stopping the old timer first leaves one at most, and a repeated call begins the full wait
    // anew.
    StopSlideOutCoroutine();
    // On an inactive object no timer starts, so no way out is scheduled.
    if (Object().IsActiveInHierarchy())
        _slideOutCoroutine = StartCoroutine(HideBar());
}

Routine RightSlideInElementsPanelPresenter::HideBar()
{
    co_yield WaitForSeconds{waitTimeToSlideOut};
    SlideOut();
}

} // namespace Zavrinto::Game
