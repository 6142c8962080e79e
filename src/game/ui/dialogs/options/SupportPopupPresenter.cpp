/*
 * Hosts a support page inside a popup and follows it through three events of the support handler.
 * Opening subscribes to them, setting the data requests the page, and closing unsubscribes. The
 * loaded event uncovers the page, while the closed and error events both end the popup.
 */
#include "game/ui/dialogs/options/SupportPopupPresenter.h"

#include "engine/core/EnumNames.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "game/integration/localization/Loca.h"
#include "game/integration/support/ISupportServiceHandler.h"
#include "game/ui/alerts/AlertPopupUiData.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/registry/UiViews.h"
#include "zavcore/ui/IUiService.h"

namespace Zavrinto::Game {

void SupportPopupPresenter::OnOpening()
{
    TypedUiPresenter::OnOpening();
    _supportServiceHandler->OnSupportViewClosed.Add(this, &SupportPopupPresenter::OnSupportViewClosed);
    _supportServiceHandler->OnSupportViewLoaded.Add(this, &SupportPopupPresenter::OnSupportViewLoaded);
    _supportServiceHandler->OnSupportViewError.Add(this, &SupportPopupPresenter::OnSupportViewError);
}

void SupportPopupPresenter::OnSetInitialData()
{
    // The layer goes up before the request, because a load reported during that call would
    // otherwise be followed by a layer that nobody takes down.
    LoadingLayer->SetActive(true);
    _supportServiceHandler->OpenSupportLink(*ViewContainer, UiData().SupportLink);
}

void SupportPopupPresenter::OnClosed()
{
    TypedUiPresenter::OnClosed();
    // Each removal mirrors an Add in OnOpening; a leftover subscription would still point at this
    // popup after it has closed.
    _supportServiceHandler->OnSupportViewClosed.Remove(this, &SupportPopupPresenter::OnSupportViewClosed);
    _supportServiceHandler->OnSupportViewLoaded.Remove(this, &SupportPopupPresenter::OnSupportViewLoaded);
    _supportServiceHandler->OnSupportViewError.Remove(this, &SupportPopupPresenter::OnSupportViewError);
}

void SupportPopupPresenter::OnSupportViewClosed()
{
    Close();
}

void SupportPopupPresenter::OnSupportViewLoaded(const std::string&)
{
    LoadingLayer->SetActive(false);
}

void SupportPopupPresenter::OnSupportViewError()
{
    Close();
    // The alert is a separate popup, so it can outlast this one. UiData() is still read here,
    // after Close().
    _uiService->OpenUi(UiViews::AlertPopup, UiLayers::PopupsForeground,
                       AlertPopupUiData{.HeadlineText = Loca::GetText(LocaKeys::Base::Generic::Error),
                                        .MessageText = Engine::EnumName(UiData().SupportLink) + " failed to load"});
}

} // namespace Zavrinto::Game
