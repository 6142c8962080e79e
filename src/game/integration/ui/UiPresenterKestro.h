#pragma once

#include "game/ui/services/IBackButtonService.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/ui/UiPresenter.h"

namespace Engine {
class Button;
}

namespace Zavrinto::Game {

/// The record of a presenter that takes none.
struct VoidUiData : Core::IUiData {};

/// What the game's presenters share, whatever their record: a close button that the back key presses too, the
/// full-screen messages, and hub subscriptions that end on closing. Derive from UiPresenterKestro.
/// An override of one of the four hooks here calls its base.
class UiPresenterKestroBase : public Core::UiPresenter {
public:
    /// Hides the city's layers while it is open.
    bool isFullScreen = false;
    /// Optional. On a popup layer, a presenter without one locks the back key while it is open.
    Engine::Handle<Engine::Button> closeButton;

protected:
    void OnOpening() override;
    void OnOpened() override;
    void OnClosing() override;
    void OnClosed() override;
    /// For both the click and the back key.
    virtual void OnCloseButtonPressed() { Close(); }
    /// While open, from OnSetInitialData on: whether the close button and the back key close this presenter. On a
    /// popup layer, one that offers no close locks the back key. A presenter with a close button offers it on opening.
    void OfferClose(bool offered);

    /// Until the presenter has closed: `Subscribe(this, &Hud::OnResourceUpdated)`.
    template <class Self, class Class, Core::HubMessage TMessage>
    void Subscribe(Self* self, void (Class::*method)(const TMessage&))
    {
        messageHubService->Subscribe(self, method);
    }

    /// For a lambda, or a method without parameters: `Subscribe<QuarterUpdatedMessage>(this, &Hud::Refresh)`.
    template <Core::HubMessage TMessage, class Self, class Function>
    void Subscribe(Self* self, Function function)
    {
        messageHubService->Subscribe<TMessage>(self, std::move(function));
    }

    Engine::Inject<IBackButtonService> backButtonService;
    Engine::Inject<Core::IMessageHubService> messageHubService;

private:
    void OnRegisterBackButtonConsumer();
    void GiveBackScreenAndBackKey();

    bool _holdsScreenAndBackKey = false;
    bool _offersClose = false;
    bool _gaveUpLock = false;
};

/// Base of the game's screens. `UiPresenterKestro<>` is for one that takes no record.
template <class T = VoidUiData>
class UiPresenterKestro : public Core::TypedUiPresenter<T, UiPresenterKestroBase> {};

} // namespace Zavrinto::Game
