#pragma once

#include "game/features/quests/QuestlineVO.h"

#include <google/protobuf/repeated_ptr_field.h>

class QuestlineDTO;
class TaskProgressionDTO;

namespace Zavrinto::Game {

class GeneralDefinitionParser;
class QuestlineDefinitionParser;

/// Reads the player's quest lines and task progress. An entry that leads to no definition is logged and left out.
class QuestlineDtoConverter {
public:
    QuestlineDtoConverter(const QuestlineDefinitionParser& definitionParser, const GeneralDefinitionParser& references)
        : _definitionParser(definitionParser), _references(references)
    {}

    /// Also parses the definition that each of them carries.
    std::vector<QuestlinePtr> Convert(const google::protobuf::RepeatedPtrField<QuestlineDTO>& dtos) const;
    std::vector<TaskProgressionPtr> Convert(const google::protobuf::RepeatedPtrField<TaskProgressionDTO>& dtos) const;

private:
    TaskProgressionPtr Convert(const TaskProgressionDTO& dto) const;

    const QuestlineDefinitionParser& _definitionParser;
    const GeneralDefinitionParser& _references;
};

} // namespace Zavrinto::Game
