/*
 * Fills the popup with the quarter's picture, category and kind of work, then waits for the enter
 * button. A click announces the quarter on the message hub and closes the popup; the entering
 * itself is left to whoever receives the message.
 */
#include "game/ui/dialogs/quarter/ActiveQuarterInfoPopupPresenter.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/design/LocaHelper.h"
#include "game/features/city/CityStateMessages.h"
#include "game/features/quarter/QuarterVO.h"
#include "game/integration/localization/Loca.h"
#include "game/ui/icons/IconFactory.h"
#include "game/ui/widgets/DefaultButton.h"
#include "schema/quarter.pb.h"

namespace Zavrinto::Game {

using namespace Engine;

void ActiveQuarterInfoPopupPresenter::OnSetInitialData()
{
    // Without a quarter the texts and the picture stay as they were, and this method does not
    // close the popup.
    if (!HasUiData() || !UiData().Quarter)
        return;

    const QuarterVO& quarter = *UiData().Quarter;
    const QuarterCategoryEnumDTO category = quarter.QuarterDefinition->GetCategory();
    quarterPreviewImage->SetSprite(_iconFactory->GetQuarterPreview(category));
    categoryText->SetText(LocaHelper::GetQuarterCategory(category));

    namespace Keys = LocaKeys::Base::ActiveQuarterInfoPopup;
    // A state other than CONSTRUCTING gets the prestige wording, so a newly added state would get
    // it too.
    const bool isNew = quarter.CurrentState == CONSTRUCTING;
    progressText->SetText(Loca::GetText(isNew ? Keys::ConstructionInProgress : Keys::PestigingInProgress));
}

void ActiveQuarterInfoPopupPresenter::OnOpened()
{
    UiPresenterKestro::OnOpened();
    enterButton->OnClick.Add(this, &ActiveQuarterInfoPopupPresenter::EnterQuarter);
}

void ActiveQuarterInfoPopupPresenter::OnClosing()
{
    UiPresenterKestro::OnClosing();
    enterButton->OnClick.Clear();
}

void ActiveQuarterInfoPopupPresenter::EnterQuarter()
{
    // The quarter is read and published before Close, so the message does not depend on the
    // popup's data outliving it. Without a quarter the click just closes.
    if (HasUiData() && UiData().Quarter)
        messageHubService->Publish(CityStateMessages::EnterQuarterStateMessage{.QuarterVO = UiData().Quarter});
    Close();
}

} // namespace Zavrinto::Game
