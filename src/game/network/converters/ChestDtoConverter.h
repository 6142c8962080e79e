/*
 * Declares the converter that turns chest messages into value objects, with the help of the
 * resource converter and the parser of definition references.
 */
#pragma once

#include "game/features/chest/ChestVO.h"

#include <google/protobuf/repeated_ptr_field.h>

// These are used by reference only, so declarations are enough and includers are spared the
// generated header.
class ChestDTO;
class ChestPreviewDTO;
class ChestsAvailablePush;

namespace Zavrinto::Game {

class GeneralDefinitionParser;
class IGameDefinitionDataProvider;
class ResourceDtoConverter;

/// Reads the server's chests.
class ChestDtoConverter {
public:
    ChestDtoConverter(const IGameDefinitionDataProvider& definitions, const ResourceDtoConverter& resources,
                      const GeneralDefinitionParser& references)
        : _definitions(definitions), _resources(resources), _references(references)
    {}

    // Throws WireFormatError if the definition, the contents or the opening time is absent; it
    // does not return null.
    ChestPtr Convert(const ChestDTO& dto) const;
    // Keeps the order of the message, and throws if one of the chests does.
    std::vector<ChestPtr> Convert(const google::protobuf::RepeatedPtrField<ChestDTO>& dtos) const;
    /// An unknown id leaves a null in the list.
    ChestPreviewVO Convert(const ChestPreviewDTO& dto) const;
    /// Null when it holds none.
    ChestPtr ConvertFirstChestFromChestsAvailablePush(const ChestsAvailablePush& push) const;

private:
    // The three are held by reference, so they must outlive the converter.
    const IGameDefinitionDataProvider& _definitions;
    const ResourceDtoConverter& _resources;
    const GeneralDefinitionParser& _references;
};

} // namespace Zavrinto::Game
