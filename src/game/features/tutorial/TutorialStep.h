#pragma once

#include "engine/container/Inject.h"
#include "engine/scene/Component.h"
#include "game/features/tutorial/TutorialLookup.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

struct TutorialCatalogue;

/// One instruction of a tutorial. The tutorial's scene owns it, and it runs at most once.
class TutorialStep : public Engine::Component {
public:
    virtual bool NeedsSetup() const { return false; }
    /// Execute stands in for Run.
    virtual bool ExecuteDirectly() const { return false; }
    /// Only for the step with which a tutorial starts or resumes.
    virtual void Setup() {}
    /// The step is done when this ends.
    virtual Engine::Routine Run();
    virtual void Execute() {}
    /// For tracking: the name of its class.
    virtual std::string GetName() const;
    virtual bool IsFunnel() const { return false; }

    /// Runs or executes it.
    Engine::Routine Perform();

protected:
    const TutorialLookup& Lookup() const;

    /// Only a message that is published from now on counts.
    template <class Message>
    Engine::Routine WaitForMessage()
    {
        bool& received = _messageReceived;
        messageHubService->Subscribe<Message>(this, [&received] { received = true; });
        co_yield Engine::WaitUntil{[&received] { return received; }};
        messageHubService->UnsubscribeAll(this);
    }

    Engine::Inject<Core::IMessageHubService> messageHubService;

private:
    Engine::Inject<TutorialCatalogue> _tutorialCatalogue;
    bool _messageReceived = false;
};

} // namespace Zavrinto::Game
