/*
 * Fills a question from its record, with localized defaults for missing texts, and runs the action
 * of the chosen answer. Whether the record has a cancel action decides if the question can be
 * dismissed without its buttons.
 */
#include "game/ui/dialogs/generic/ConfirmationPopupPresenter.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/integration/localization/Loca.h"

namespace Zavrinto::Game {

void ConfirmationPopupPresenter::OnLoaded()
{
    yesButton->OnClick.Add(this, &ConfirmationPopupPresenter::OnYesClicked);
    noButton->OnClick.Add(this, &ConfirmationPopupPresenter::OnNoClicked);
}

void ConfirmationPopupPresenter::OnSetInitialData()
{
    const ConfirmationPopupUiData& question = UiData();
    headlineText->SetText(question.HeadlineText.value_or(Loca::GetText(LocaKeys::Base::Generic::Warning)));
    descriptionText->SetText(question.MessageText.value_or(""));
    // Without a message the label is switched off, not just emptied.
    descriptionText->Object().SetActive(question.MessageText.has_value());
    yesButtonText->SetText(question.ConfirmButtonText.value_or(Loca::GetText(LocaKeys::Base::Generic::Yes)));
    noButtonText->SetText(question.CancelButtonText.value_or(Loca::GetText(LocaKeys::Base::Generic::No)));
    // A cancel action makes "no" a real choice: with one, declinable is false and the cross is
    // hidden; without one, it is shown.
    const bool declinable = !question.CancelAction;
    if (closeButton)
        closeButton->Object().SetActive(declinable);
    OfferClose(declinable);
}

void ConfirmationPopupPresenter::OnYesClicked()
{
    Close();
    // Both answers read the record after Close, so it must still be there then.
    UiData().ConfirmAction();
}

void ConfirmationPopupPresenter::OnNoClicked()
{
    Close();
    UiData().CancelAction();
}

} // namespace Zavrinto::Game
