#pragma once

#include "game/features/FeaturesFwd.h"
#include "game/features/resources/IdleResourceVO.h"
#include "modules/clock/IDateTimeProvider.h"
#include "zavcore/message_hub/IMessageHubService.h"

#include <functional>
#include <optional>

class SyncData;

namespace Zavrinto::Game {

class ICitiesDataProvider;
class INetworkGateway;
struct NetworkAction;

/// A quarter's idle currency after an action, and which pay-outs for time away it holds.
struct QuarterResourceSyncData {
    std::string QuarterDefinitionId;
    IdleResourceVO UpdatedResource;
    /// As the quarter's `WelcomedUntil`.
    std::optional<Engine::DateTime> WelcomedUntil;
    std::optional<Engine::DateTime> WelcomedUntilLeft;
    /// The end of the time away whose welcome back is due, which the currency does not hold.
    std::optional<Engine::DateTime> WelcomeBackDue;
    /// As the quarter's `InPlay`.
    bool InPlay = false;
};
using QuarterUpdates = std::vector<QuarterResourceSyncData>;

namespace ActionsHelper {

/// Every quarter of the selected city.
QuarterUpdates CollectAllQuarterResourceUpdates(const ICitiesDataProvider& citiesDataProvider);
QuarterUpdates CollectQuarterResourceUpdate(const QuarterVO& quarter);

} // namespace ActionsHelper

/// Refusals that several actions give. Presenters compare against them.
namespace ActionErrors {
inline constexpr std::string_view NotEnoughResources = "Not enough resources.";
inline constexpr std::string_view DefinitionNotFound = "Game definition not found.";
inline constexpr std::string_view ManagerNotFound = "Manager VO not found.";
inline constexpr std::string_view SlotOccupied = "Slot is already occupied.";
inline constexpr std::string_view LevelTooLow = "Influence level not high enough";
inline constexpr std::string_view PreviousQuarterIncomplete = "Previous Quarter not complete";
} // namespace ActionErrors

/// What every action has, whatever its request and parameters.
class ActionBase : public Engine::Owner {
public:
    void Init(INetworkGateway& networkGateway, Core::IMessageHubService& messageHubService,
              Modules::IDateTimeProvider& dateTimeProvider);

protected:
    using NetworkActionPtr = std::shared_ptr<const NetworkAction>;

    Core::IMessageHubService& Hub() const { return *_messageHubService; }
    Engine::DateTime UtcNow() const { return _dateTimeProvider->UtcNow(); }
    /// What most actions return from UpdateModel.
    static QuarterUpdates AllQuarters();

    void LogRefusal(const std::string& errorMessage) const;
    void SendNetworkRequest(NetworkActionPtr call, Engine::DateTime timeStamp, const QuarterUpdates& updates) const;

private:
    static SyncData CreateSyncData(Engine::DateTime timeStamp, const QuarterUpdates& updates);

    INetworkGateway* _networkGateway = nullptr;
    Core::IMessageHubService* _messageHubService = nullptr;
    Modules::IDateTimeProvider* _dateTimeProvider = nullptr;
};

/// A player action: it checks, changes the local model at once, and then tells the server. The ActionLocator owns it.
/// TRequest need only be declared in an action's header.
template <class TRequest, class TParams>
class AbstractAction : public ActionBase {
public:
    using Request = TRequest;
    using Params = TParams;

    void SetNetworkAction(NetworkActionPtr (*networkActionMap)(const TRequest&))
    {
        _createCall = [this, networkActionMap](const TParams& params) {
            return networkActionMap(CreateNetworkRequest(params));
        };
    }

    /// The test that Execute applies, for greying out buttons.
    bool CanExecute(const TParams& params, std::string* errorMessage = nullptr) const
    {
        const std::string refusal(FindRefusal(params, UtcNow()));
        if (errorMessage)
            *errorMessage = refusal;
        return refusal.empty();
    }

    /// Empty on success. A refusal is logged and returned, and nothing is changed or sent.
    std::string Execute(const TParams& params)
    {
        const Engine::DateTime timeStamp = UtcNow();
        if (std::string refusal(FindRefusal(params, timeStamp)); !refusal.empty()) {
            LogRefusal(refusal);
            return refusal;
        }
        const QuarterUpdates updates = UpdateModel(params, timeStamp);
        SendNetworkRequest(_createCall(params), timeStamp, updates);
        return {};
    }

protected:
    /// The constant text of the first condition that fails; empty when the action may run.
    virtual std::string_view FindRefusal(const TParams& /*params*/, Engine::DateTime /*timeStamp*/) const { return {}; }
    /// Applies the prediction, and names the quarters whose idle currency the server is to take.
    virtual QuarterUpdates UpdateModel(const TParams& params, Engine::DateTime timeStamp) = 0;
    virtual TRequest CreateNetworkRequest(const TParams& params) const = 0;

private:
    std::function<NetworkActionPtr(const TParams&)> _createCall;
};

} // namespace Zavrinto::Game
