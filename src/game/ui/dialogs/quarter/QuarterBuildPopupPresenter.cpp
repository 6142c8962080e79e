/*
 * Previews a quarter from its definition alone, as there is no built quarter to read from yet, and
 * starts the build on a click. The data must carry a definition both when it is set and when the
 * button is clicked.
 */
#include "game/ui/dialogs/quarter/QuarterBuildPopupPresenter.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/design/LocaHelper.h"
#include "game/design/definitions/QuarterDefinition.h"
#include "game/features/actions/ActionLocator.h"
#include "game/features/city/ICitiesDataProvider.h"
#include "game/features/quarter/BuildQuarterAction.h"
#include "game/shell/DPL.h"
#include "game/ui/dialogs/quarter/ConstructionReward.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/widgets/DefaultButton.h"
#include "game/ui/widgets/ResourceItemView.h"

namespace Zavrinto::Game {

using namespace Engine;

void QuarterBuildPopupPresenter::OnLoaded()
{
    buildButton->OnClick.Add(this, &QuarterBuildPopupPresenter::OnBuildButtonClicked);
}

void QuarterBuildPopupPresenter::OnSetInitialData()
{
    const QuarterDefinition& quarter = Require(UiData().QuarterDefinition, "The quarter to build");
    quarterTypeText->SetText(LocaHelper::GetQuarterCategory(quarter.GetCategory()));
    quarterTypeImage->SetSprite(_iconFactory->GetQuarterPreview(quarter.GetCategory()));
    // The reward is that of the first level, the one a new build finishes. The at() call makes a
    // definition without that level fail here.
    ShowConstructionReward(*rewardView,
                           *quarter.QuarterPrestigeDefinitions.at(QuarterDefinition::FirstQuarterLevelIndex));
}

void QuarterBuildPopupPresenter::OnBuildButtonClicked()
{
    // The city is looked up at the click, so the quarter goes to the one selected then, not to the
    // one selected at opening.
    _actionLocator->BuildQuarterAction->Execute({UiData().QuarterDefinition, DPL::CitiesDataProvider().SelectedCity()});
}

} // namespace Zavrinto::Game
