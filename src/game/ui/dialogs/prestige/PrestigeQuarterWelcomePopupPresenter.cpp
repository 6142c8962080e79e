/*
 * Shows the building multiplier of the quarter's current prestige level, or closes at once when
 * there is no quarter to show.
 */
#include "game/ui/dialogs/prestige/PrestigeQuarterWelcomePopupPresenter.h"

#include "engine/ui/Text.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/integration/localization/LocaMultiplier.h"
#include "game/ui/widgets/DefaultButton.h"

namespace Zavrinto::Game {

using namespace Engine;

void PrestigeQuarterWelcomePopupPresenter::OnSetInitialData()
{
    if (!HasUiData() || !UiData().Quarter) {
        Close();
        return;
    }
    prestigeMultiplier->SetText(FormatMultiplier(UiData().Quarter->PrestigeDefinition().PrestigeBuildingMultiplier));
}

void PrestigeQuarterWelcomePopupPresenter::OnOpened()
{
    UiPresenterKestro::OnOpened();
    // Paired with the Clear in OnClosing: without that, a reopened popup would hold this handler
    // twice and call Close twice on one click.
    continueButton->OnClick.Add(this, &PrestigeQuarterWelcomePopupPresenter::Close);
}

void PrestigeQuarterWelcomePopupPresenter::OnClosing()
{
    UiPresenterKestro::OnClosing();
    continueButton->OnClick.Clear();
}

} // namespace Zavrinto::Game
