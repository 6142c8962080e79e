#pragma once

#include "game/design/GameDefinition.h"

namespace Zavrinto::Game {

/// Something that a production slot can make.
struct RecipeDefinition : GameDefinition, IQuarterDefinitionComponent {
    const Game::ProcessDefinition* ProcessDefinition = nullptr;
    /// Null when the recipe needs no unlocking.
    const Game::ProcessDefinition* UnlockProcessDefinition = nullptr;
};

/// A kind of production slot.
struct ProductionSlotDefinition : GameDefinition {
    /// The recipes that it can run.
    const DefinitionSet* Productions = nullptr;
    int Shelves = 0;
    int QueueSize = 0;
    ProductionSlotTypeEnumDTO StateType{};
    bool AutoUnlocked = false;
    bool CollectAllAtOnce = false;
    /// Not read from the data.
    std::vector<const ConstructionDefinition*> QueueUnlockConstructions;
};

/// The production slots of a quarter.
struct ProductiveComponentDefinition : GameDefinition, IQuarterDefinitionComponent {
    int UnlockedSlotsNumber = 0;
    int SlotsNumber = 0;
    bool AutoConstruct = false;
    const ProductionSlotDefinition* Slot = nullptr;
    /// Not read from the data.
    std::vector<const ConstructionDefinition*> SlotUnlockConstructions;
};

} // namespace Zavrinto::Game
