#pragma once

#include "game/features/FeaturesFwd.h"

#include <google/protobuf/repeated_ptr_field.h>

class ManagerDTO;

namespace Zavrinto::Game {

class IGameDefinitionDataProvider;

/// Reads and writes the player's managers.
class ManagerDtoConverter {
public:
    explicit ManagerDtoConverter(const IGameDefinitionDataProvider& definitions) : _definitions(definitions) {}

    /// Null, and logged, for an unknown definition or a missing time.
    ManagerPtr Convert(const ManagerDTO& dto) const;
    std::vector<ManagerPtr> ConvertManagers(const google::protobuf::RepeatedPtrField<ManagerDTO>& dtos) const;
    static ManagerDTO Convert(const ManagerVO& manager);

private:
    const IGameDefinitionDataProvider& _definitions;
};

} // namespace Zavrinto::Game
