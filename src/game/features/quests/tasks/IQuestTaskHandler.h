#pragma once

#include "engine/container/Lifecycle.h"
#include "game/design/definitions/QuestTaskDefinition.h"

namespace Zavrinto::Game {

/// Knows one kind of task: where it starts, what moves it, and its target where that is worked out.
/// A task of another kind throws.
class IQuestTaskHandler : public Engine::IInitializable {
public:
    virtual Modules::IdleNumber GetInitialValue(const QuestlineDefinition& questline,
                                                const QuestTaskDefinition& task) const = 0;
    virtual std::optional<Modules::IdleNumber> GetCalculatedTargetValue(const QuestlineDefinition& questline,
                                                                        const QuestTaskDefinition& task) const = 0;
    virtual QuestTaskKind GetQuestTaskDefinitionType() const = 0;
};

} // namespace Zavrinto::Game
