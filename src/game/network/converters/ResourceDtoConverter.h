#pragma once

#include "game/design/DesignLog.h"
#include "game/features/resources/ResourceChangesVO.h"

#include <google/protobuf/repeated_field.h>

class ResourceChangesDTO;
class ResourceDataDTO;
class ResourceDTO;

namespace Zavrinto::Game {

/// Turns amounts of resources from the wire into value objects. An unknown id leaves the entry's definition null.
class ResourceDtoConverter {
public:
    explicit ResourceDtoConverter(const IGameDefinitionDataProvider& definitions, DesignLog log = {});

    /// An entry that carries an idle amount, even one of zero, becomes an idle resource.
    ResourceChangesVO Convert(const ResourceChangesDTO& dto) const;
    ResourceVO Convert(const ResourceDTO& dto) const;
    ResourceVO Convert(const ResourceDataDTO& dto) const;
    std::vector<ResourceVO> Convert(const google::protobuf::RepeatedPtrField<ResourceDTO>& dtos) const;
    /// Idle amounts are reported and dropped.
    std::vector<ResourceVO> Convert(const google::protobuf::RepeatedPtrField<ResourceDataDTO>& dtos) const;

    void ValidateNoIdleNumber(const ResourceDataDTO& dto) const;

private:
    const IGameDefinitionDataProvider& _definitions;
    DesignLog _log;
};

} // namespace Zavrinto::Game
