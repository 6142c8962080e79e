#pragma once

#include "engine/container/Inject.h"
#include "engine/container/Lifecycle.h"
#include "game/features/chest/ChestMessages.h"
#include "game/features/chest/IChestService.h"
#include "zavcore/message_hub/IMessageHubService.h"

enum ErrorType : int;

namespace Zavrinto::Core {
class IUiService;
}

namespace Zavrinto::Game {

class IChestModel;
class INetworkGateway;
class IResourceChangesService;

/// Opens chests. The unboxing popup grants the content, and the opening then goes out as a player's action, kept until
/// the server has it; this takes the content back when the server refuses.
class ChestService final : public Engine::Owner,
                           public IChestService,
                           public Engine::IInitializable,
                           public Engine::IDisposable {
public:
    ChestService(Core::IUiService& uiService, Core::IMessageHubService& messageHubService,
                 IResourceChangesService& resourceChangesService, IChestModel& chestModel)
        : _uiService(uiService),
          _messageHubService(messageHubService),
          _resourceChangesService(resourceChangesService),
          _chestModel(chestModel)
    {}

    void Initialize() override { _messageHubService.Subscribe(this, &ChestService::OnChestOpenCompleteMessage); }
    void Dispose() override { _messageHubService.UnsubscribeAll(this); }

    void OpenChest(const ChestPtr& chest) override;
    void HandleAvailableChestsResponse(const std::vector<ChestPtr>& chests) override;

private:
    void OnChestOpenCompleteMessage(const ChestMessages::ChestOpenCompleteMessage& message);
    /// True when the error is dealt with.
    bool OnOpenChestError(ErrorType error, std::int64_t entityId);
    void UndoPredictedChestResourceChanges(std::int64_t entityId);

    Core::IUiService& _uiService;
    Core::IMessageHubService& _messageHubService;
    IResourceChangesService& _resourceChangesService;
    IChestModel& _chestModel;
    Engine::Inject<INetworkGateway> _networkGateway;
};

} // namespace Zavrinto::Game
