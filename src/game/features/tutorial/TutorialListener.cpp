/*
 * Turns game events into checks for a due tutorial. It first waits for a city or quarter to load,
 * then exchanges that wait for subscriptions to changes in XP, resources, chests and building
 * levels. Those changes lead to TryStartTutorial, which blocks input and starts the service's
 * routine. The opening and closing of the switch-state UI suspend and resume these checks, and
 * visibility messages update the model's list of hidden elements.
 */
#include "game/features/tutorial/TutorialListener.h"

#include "game/features/building/BuildingMessages.h"
#include "game/features/chest/ChestMessages.h"
#include "game/features/city/CityStateMessages.h"
#include "game/features/input_restriction/IInputRestrictionService.h"
#include "game/features/player/PlayerProfileMessages.h"
#include "game/features/quarter/QuarterStateMessages.h"
#include "game/features/resources/ResourceMessages.h"
#include "game/features/tutorial/ITutorialDataProvider.h"
#include "game/features/tutorial/ITutorialService.h"
#include "game/ui/services/LoadingMessages.h"
#include "zavcore/message_hub/IMessageHubService.h"
#include "zavcore/routines/ICoroutineService.h"

namespace Zavrinto::Game {

TutorialListener::TutorialListener(Core::IMessageHubService& messageHubService, ITutorialService& tutorialService,
                                   ITutorialDataProvider& tutorialDataProvider,
                                   Core::ICoroutineService& coroutineService,
                                   IInputRestrictionService& inputRestrictionService)
    : _messageHubService(messageHubService),
      _tutorialService(tutorialService),
      _tutorialDataProvider(tutorialDataProvider),
      _coroutineService(coroutineService),
      _inputRestrictionService(inputRestrictionService)
{}

void TutorialListener::Initialize()
{
    // Either kind of loading may come first, so both lead to the same Setup.
    _messageHubService.Subscribe<CityStateMessages::CityLoadingComplete>(this, &TutorialListener::Setup);
    _messageHubService.Subscribe<QuarterStateMessages::QuarterLoadingComplete>(this, &TutorialListener::Setup);
}

void TutorialListener::Dispose()
{
    _messageHubService.UnsubscribeAll(this);
}

void TutorialListener::Setup()
{
    SetupListeners();
    // Triggering is off in a new model, so this attempt ends early unless it has been allowed by
    // now. The closing of the switch-state UI allows it and tries again.
    TryStartTutorial();
}

void TutorialListener::SetupListeners()
{
    Core::IMessageHubService& hub = _messageHubService;
    // Both are dropped, whichever has arrived. Otherwise a city followed by a quarter would run
    // Setup twice and subscribe the handlers below a second time.
    hub.Unsubscribe<CityStateMessages::CityLoadingComplete>(this, &TutorialListener::Setup);
    hub.Unsubscribe<QuarterStateMessages::QuarterLoadingComplete>(this, &TutorialListener::Setup);

    hub.Subscribe<PlayerProfileMessages::PlayerXpChangedMessage>(this, &TutorialListener::TryStartTutorial);
    hub.Subscribe<ResourceMessages::ResourceUpdatedMessage>(this, &TutorialListener::TryStartTutorial);
    hub.Subscribe<ChestMessages::ChestUpdatedMessage>(this, &TutorialListener::TryStartTutorial);
    hub.Subscribe<BuildingMessages::BuildingLevelChangedMessage>(this, &TutorialListener::TryStartTutorial);
    // The message type is deduced from the handler's parameter; the other handlers take none, so
    // theirs is spelled out.
    hub.Subscribe(this, &TutorialListener::SetUiElementVisibility);
    hub.Subscribe<LoadingMessages::SwitchStateUiOpenedMessage>(this, &TutorialListener::OnSwitchStateUiOpened);
    hub.Subscribe<LoadingMessages::SwitchStateUiClosedMessage>(this, &TutorialListener::OnSwitchStateUiClosed);
}

void TutorialListener::TryStartTutorial()
{
    // Must come before input is touched: with triggering off, the service would find no tutorial
    // and switch input back on in the middle of a state change.
    if (!_tutorialDataProvider.IsTutorialTriggeringAllowed())
        return;

    // Nothing may be tapped while a tutorial loads. The service lifts this at once when none is due.
    _inputRestrictionService.SetInputEnabled(false, false);
    _coroutineService.StartCoroutine(_tutorialService.TryStartOrResumeTutorialAsync());
}

void TutorialListener::SetUiElementVisibility(const TutorialMessages::SetUiElementVisibility& message)
{
    if (!message.UiElement)
        return;

    // A reference to the model's own list, so the changes below take effect there.
    auto& hidden = _tutorialDataProvider.GetInvisibleUiElements();
    const auto entry =
        std::ranges::find_if(hidden, [&](const auto& element) { return element.Get() == message.UiElement.Get(); });
    // An element is listed at most once. Hiding it twice adds one entry, so a single message to
    // show it removes it, and showing an element that is not listed changes nothing.
    if (message.Visible && entry != hidden.end())
        hidden.erase(entry);
    else if (!message.Visible && entry == hidden.end())
        hidden.push_back(message.UiElement);
}

// Until the UI closes, messages about XP, resources and the like end at the check in
// TryStartTutorial.
void TutorialListener::OnSwitchStateUiOpened()
{
    _tutorialService.SetAllowTutorialTriggering(false);
}

void TutorialListener::OnSwitchStateUiClosed()
{
    // Has to precede the attempt, which would otherwise return at once. The attempt makes up for
    // the checks skipped while the UI was open.
    _tutorialService.SetAllowTutorialTriggering(true);
    TryStartTutorial();
}

} // namespace Zavrinto::Game
