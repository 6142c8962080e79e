/*
 * Fills an alert from its record, with localized defaults for a missing headline or button text,
 * and decides whether it may be dismissed without pressing its button. The reset button leads to a
 * confirmation question that carries the reset action.
 */
#include "game/ui/dialogs/generic/AlertPopupPresenter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/integration/localization/Loca.h"
#include "game/ui/alerts/AlertMessages.h"
#include "game/ui/alerts/ConfirmationMessages.h"

namespace Zavrinto::Game {

void AlertPopupPresenter::OnLoaded()
{
    okButton->OnClick.Add(this, &AlertPopupPresenter::OnOkClicked);
    resetButton->OnClick.Add(this, &AlertPopupPresenter::OnResetClicked);
}

void AlertPopupPresenter::OnSetInitialData()
{
    const AlertPopupUiData& alert = UiData();
    // A missing message hides the label; one that is present but empty leaves it active.
    descriptionText->SetText(alert.MessageText.value_or(""));
    descriptionText->Object().SetActive(alert.MessageText.has_value());
    headlineText->SetText(alert.HeadlineText.value_or(Loca::GetText(LocaKeys::Base::Generic::Info)));
    okButtonText->SetText(alert.ButtonText.value_or(Loca::GetText(LocaKeys::Base::Generic::Ok)));
    resetButton->Object().SetActive(bool(alert.ResetAction));
    // With no button action there is nothing to insist on, so the alert can be declined even if
    // Declinable is false.
    const bool declinable = alert.Declinable || !alert.ButtonAction;
    // The cross is optional, but OfferClose below is told in either case.
    if (closeButton)
        closeButton->Object().SetActive(declinable);
    OfferClose(declinable);
}

void AlertPopupPresenter::OnClosed()
{
    UiPresenterKestro::OnClosed();
    // Sent from OnClosed rather than from the button, so closing by the cross is announced too.
    messageHubService->Publish(AlertMessages::AlertPopupClosed{});
}

void AlertPopupPresenter::OnOkClicked()
{
    Close();
    UiData().ButtonAction();
}

void AlertPopupPresenter::OnResetClicked()
{
    // Nothing is reset here: the action runs only as the question's confirm action, and the alert
    // itself is not closed.
    messageHubService->Publish(ConfirmationMessages::ShowConfirmationMessage{
        .HeadlineText = "Reset player data",
        .MessageText = "Do you really want to reset the player? All data will be gone!",
        .ConfirmButtonText = "Yes",
        .CancelButtonText = "No",
        .ConfirmAction = UiData().ResetAction,
    });
}

} // namespace Zavrinto::Game
