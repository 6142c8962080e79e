/*
 * Requests the surroundings of the selected quarter when the scene is initialized, then attaches
 * the finished instance to the background container and announces it. Without a selected quarter
 * or a layout for it, nothing is requested and no message goes out.
 */
#include "game/features/city/view/CityGroupBackgroundPresenter.h"

#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/city/view/CityGroupBackgroundFactory.h"
#include "game/features/quarter/QuarterMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/shell/DPL.h"
#include "game/world/layout/CityGroupScenePositions.h"
#include "game/world/layout/CityGroupViewConfigurationFactory.h"

namespace Zavrinto::Game {

void CityGroupBackgroundPresenter::Initialize()
{
    const QuarterPtr quarter = DPL::CitiesDataProvider().SelectedQuarter();
    if (!quarter)
        return;
    const CityGroupViewConfiguration* layout =
        _cityGroupViewConfigurationFactory->GetViewConfiguration(quarter->DefinitionId());
    if (!layout)
        return;
    StartCoroutine(_cityGroupBackgroundFactory->CreateCityGroupBackground(
        quarter->DefinitionId(), layout->Category, quarter->PrestigeLevel, layout->cityGroupSize->Size,
        {this, &CityGroupBackgroundPresenter::OnBackgroundCreated}));
}

// The factory doesn't call this when loading fails, so a listener can't count on the message
// arriving.
void CityGroupBackgroundPresenter::OnBackgroundCreated(Engine::SceneObject& background)
{
    background.SetParent(&_cityGroupScenePositions->CityGroupBackgroundContainer());
    // Published after the parent is set, so subscribers find the background in its place.
    messageHubService->Publish(QuarterMessages::QuarterBackgroundLoadedMessage{});
}

} // namespace Zavrinto::Game
