#include "game/integration/ui/UiPresenterKestro.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/controls/Button.h"
#include "game/ui/registry/UiLayers.h"
#include "game/ui/services/UiMessages.h"
#include "zavcore/ui/UiLayer.h"

#include <utility>

namespace Zavrinto::Game {

namespace {

/// Whether the back-button service holds a lock for the view while it is open.
bool IsOnLockingLayer(const Engine::SceneObject& view)
{
    for (const Engine::SceneObject* child = &view; child->Parent(); child = child->Parent())
        if (const auto* layer = child->Parent()->GetComponent<Core::UiLayer>())
            return UiLayers::LocksBackButton(layer->Definition());
    return false;
}

} // namespace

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
    // Only the lock that the service holds for this view is given up, and taken back: on any other layer there is
    // none, and giving one up would free the back key from a dialog that must be answered.
    if (offered) {
        closeButton->OnClick.Add(this, &UiPresenterKestroBase::OnCloseButtonPressed);
        _gaveUpLock = IsOnLockingLayer(Object());
        if (_gaveUpLock)
            backButtonService->ReleaseBackButtonLock();
    } else {
        closeButton->OnClick.Clear();
        if (std::exchange(_gaveUpLock, false))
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
