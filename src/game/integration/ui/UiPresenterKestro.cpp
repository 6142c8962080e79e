#include "game/integration/ui/UiPresenterKestro.h"

#include "engine/ui/controls/Button.h"
#include "game/ui/services/UiMessages.h"

namespace Zavrinto::Game {

void UiPresenterKestroBase::OnOpening()
{
    _holdsScreenAndBackKey = true;
    Subscribe<BackButtonMessages::RegisterBackButtonConsumerMessage>(
        this, &UiPresenterKestroBase::OnRegisterBackButtonConsumer);
    OfferClose(bool(closeButton));
}

void UiPresenterKestroBase::OfferClose(bool offered)
{
    if (!closeButton || offered == _offersClose)
        return;
    _offersClose = offered;
    if (offered) {
        closeButton->OnClick.Add(this, &UiPresenterKestroBase::OnCloseButtonPressed);
        backButtonService->ReleaseBackButtonLock();
    } else {
        closeButton->OnClick.Clear();
        backButtonService->AddBackButtonLock();
    }
}

void UiPresenterKestroBase::OnOpened()
{
    if (isFullScreen)
        messageHubService->Publish(UiMessages::FullScreenPopupOpened{});
}

void UiPresenterKestroBase::OnClosing()
{
    GiveBackScreenAndBackKey();
}

void UiPresenterKestroBase::OnClosed()
{
    // Being unloaded while open skips OnClosing.
    if (_holdsScreenAndBackKey)
        GiveBackScreenAndBackKey();
    messageHubService->UnsubscribeAll(this);
}

void UiPresenterKestroBase::OnRegisterBackButtonConsumer()
{
    if (_offersClose)
        backButtonService->RegisterBackButtonConsumer(BackButtonConsumerType::CloseDialog,
                                                      {this, &UiPresenterKestroBase::OnCloseButtonPressed}, Object());
}

void UiPresenterKestroBase::GiveBackScreenAndBackKey()
{
    _holdsScreenAndBackKey = false;
    if (isFullScreen)
        messageHubService->Publish(UiMessages::FullScreenPopupClosed{});
    OfferClose(false);
}

} // namespace Zavrinto::Game
