#pragma once

#include "game/features/buffs/BuffVO.h"
#include "zavcore/message_hub/IMessageHubService.h"

namespace Zavrinto::Game {

class IBuffModel {
public:
    virtual ~IBuffModel() = default;

    /// Both find the stored buff by BuffVO::Matches.
    virtual void Remove(const BuffVO& buff) = 0;
    virtual void AddOrReplaceBuff(const BuffVO& buff) = 0;
    virtual std::vector<BuffVO> GetByType(BuffTypesEnum type) const = 0;
    virtual std::vector<BuffVO> GetBySource(const GameDefinition& source) const = 0;
};

/// Owns the player's buffs, ended ones included. Everyone else goes through the buff service and data provider.
class BuffModel final : public IBuffModel {
public:
    explicit BuffModel(Core::IMessageHubService& messageHubService) : _messageHubService(messageHubService) {}

    void Remove(const BuffVO& buff) override;
    void AddOrReplaceBuff(const BuffVO& buff) override;
    std::vector<BuffVO> GetByType(BuffTypesEnum type) const override;
    std::vector<BuffVO> GetBySource(const GameDefinition& source) const override;

private:
    std::vector<BuffVO>::iterator FindMatch(const BuffVO& buff);

    Core::IMessageHubService& _messageHubService;
    std::vector<BuffVO> _buffs;
};

} // namespace Zavrinto::Game
