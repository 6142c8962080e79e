/*
 * Shows a quarter's category, picture and hourly production. The rate is read once, when the data
 * is set, so a later change does not reach the open popup through this code.
 */
#include "game/ui/dialogs/quarter/CompletedQuarterInfoPopupPresenter.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/design/LocaHelper.h"
#include "game/features/production/ICityProductionDataProvider.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/integration/localization/Loca.h"
#include "game/shell/DPL.h"
#include "game/ui/icons/IconFactory.h"

namespace Zavrinto::Game {

using namespace Engine;

void CompletedQuarterInfoPopupPresenter::OnSetInitialData()
{
    // A missing quarter counts as an error here, not as a reason to close or to leave the fields
    // empty.
    const QuarterVO& quarter = Require(UiData().Quarter, "The completed quarter");
    const QuarterCategoryEnumDTO category = quarter.QuarterDefinition->GetCategory();
    quarterTypeText->SetText(LocaHelper::GetQuarterCategory(category));
    quarterTypeImage->SetSprite(_iconFactory->GetQuarterPreview(category));

    const auto perHour = static_cast<double>(DPL::CityProductionDataProvider().GetProductionPerHour(quarter));
    amountText->SetText(Loca::GetText(LocaKeys::Base::Time::PerHour, perHour));
}

} // namespace Zavrinto::Game
