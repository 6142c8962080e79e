#pragma once

#include "game/features/buffs/BuffVO.h"

#include <google/protobuf/repeated_ptr_field.h>

class BuffDTO;
class BuffSourceDTO;
class BuffTargetDTO;

namespace Zavrinto::Game {

class IGameDefinitionDataProvider;

/// Reads the server's buffs. An absent part counts as an empty one: such a buff never ends, or applies to everything.
class BuffsDtoConverter {
public:
    explicit BuffsDtoConverter(const IGameDefinitionDataProvider& definitions) : _definitions(definitions) {}

    BuffVO Convert(const BuffDTO& dto) const;
    std::vector<BuffVO> Convert(const google::protobuf::RepeatedPtrField<BuffDTO>& dtos) const;

private:
    BuffSourceVO Convert(const BuffSourceDTO& dto) const;
    BuffTargetVO Convert(const BuffTargetDTO& dto) const;

    const IGameDefinitionDataProvider& _definitions;
};

} // namespace Zavrinto::Game
